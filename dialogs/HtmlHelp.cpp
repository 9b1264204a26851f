#include "dialogs/HtmlHelp.h"

#include "dialogs/frmHjelp.h"
#include "platform/core/HelpPath.h"

namespace vindel {
namespace {
void (*g_recorder)(const std::string&) = nullptr;
}

void setHtmlHelpRecorderForTesting(void (*recorder)(const std::string&)) { g_recorder = recorder; }

void HtmlHelp(Gtk::Window* owner, const std::string& helpPath) {
  if (g_recorder) {
    g_recorder(helpPath);
    return;
  }
  // A missing topic is the help window's business: it shows the engine's page.
  auto uri = helpTopicUri(helpPath);
  if (!uri) return;
  frmHjelp::instance().showTopic(*uri, owner);
}

}  // namespace vindel
