#pragma once

namespace vindel {

// The start-up removal of the favourites file: asks, and deletes on "Yes".
// Nothing is asked when there is no file. The caller ends the program.
void FavorittSlettFil();

}  // namespace vindel
