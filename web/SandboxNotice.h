#pragma once

// Tells the user, once, that pages run without the sandbox because it cannot
// start on this system; the user may ask not to be told again.

#include <functional>
#include <string>

#include "common/core/Settings.h"

namespace vindel {

extern const char* const kSandboxNoticeText;

// Shows the notice over the program's first window when the main loop next
// has time, unless the user has switched it off. At most once per process.
void tellPagesRunWithoutSandbox(Settings settings = Settings());

// Tests answer in place of the user: the responder sees the text and returns
// whether "do not show again" was ticked. An empty function restores the
// real dialog.
using SandboxNoticeResponder = std::function<bool(const std::string& text)>;
void setSandboxNoticeResponderForTesting(SandboxNoticeResponder responder);
// Lets a test see the once-per-process notice again.
void resetSandboxNoticeForTesting();

}  // namespace vindel
