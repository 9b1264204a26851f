#pragma once

// Readable failures for start-up messages.

#include <ostream>

#include "tray/core/StartupMessage.h"

namespace vindel::tray {

inline void PrintTo(const StartupMessage& m, std::ostream* os) {
  *os << "{" << (m.enabled ? "on" : "off") << ", \"" << m.lines[0] << "\", \"" << m.lines[1]
      << "\", \"" << m.lines[2] << "\"}";
}

}  // namespace vindel::tray
