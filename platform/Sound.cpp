#include "platform/Sound.h"

#include <canberra-gtk.h>

namespace vindel {
namespace {

std::function<void(const std::string&)>& recorder() {
  static std::function<void(const std::string&)> r;
  return r;
}

}  // namespace

void setSoundRecorderForTesting(std::function<void(const std::string&)> r) {
  recorder() = std::move(r);
}

void playSoundAsync(const std::string& path) {
  if (recorder()) {
    recorder()(path);
    return;
  }
  ca_context* context = ca_gtk_context_get();
  if (!context) return;
  ca_context_play(context, 0, CA_PROP_MEDIA_FILENAME, path.c_str(), CA_PROP_EVENT_DESCRIPTION,
                  "PopUp-vindu blokkert", nullptr);
}

}  // namespace vindel
