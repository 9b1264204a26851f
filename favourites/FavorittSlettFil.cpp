/*
 * Asks a Yes/No question, with No as the default, before deleting the favourites file, and asks
 * nothing when no file is present.
 */
#include "favourites/FavorittSlettFil.h"

#include "favourites/core/FavouritesFile.h"
#include "platform/MessageBox.h"

namespace vindel {

void FavorittSlettFil() {
  const std::string path = favorittFilePath();
  if (!favorittFilTilStede(path)) return;
  MsgBoxRequest question{kSlettFilSporsmal, kSlettFilTittel, MsgButtons::YesNo, MsgIcon::Question,
                         MsgResult::No};
  if (MsgBox(question) == MsgResult::Yes) slettFavorittFil(path);
}

}  // namespace vindel
