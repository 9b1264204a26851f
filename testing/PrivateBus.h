#pragma once

#include <glib.h>

#include <string>

#include "testing/TempDir.h"

namespace vindel::testing {

// A session bus daemon of the test's own, with nothing to start on demand.
class PrivateBus {
 public:
  PrivateBus();
  ~PrivateBus();
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  const std::string& address() const { return address_; }

 private:
  TempDir folder_;
  GPid pid_ = 0;
  std::string address_;
};

}  // namespace vindel::testing
