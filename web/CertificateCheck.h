#pragma once

// The engine at times gives up on a site whose certificate it refused with
// no more than "cancelled". This asks the site for its certificate again,
// through GIO with the same trust as the engine, to tell the user what is
// wrong with it.

#include <functional>
#include <string>

namespace vindel {

// Connects to the https address's server and calls `done` with the problems
// of its certificate (GTlsCertificateFlags; 0 when it is trusted or the
// server could not be reached).
void checkCertificate(const std::string& uri, std::function<void(unsigned problems)> done);

}  // namespace vindel
