/*
 * Plays a sound through libcanberra, opened at run time with dlopen, so the program neither links
 * to it nor loads it until a sound is asked for. load resolves three functions and creates one
 * context. playSoundAsync keeps the result in a function-local static and plays through it, or
 * passes the path to a test recorder instead.
 */
#include "platform/Sound.h"

#include <canberra.h>
#include <dlfcn.h>

namespace vindel {
namespace {

std::function<void(const std::string&)>& recorder() {
  static std::function<void(const std::string&)> r;
  return r;
}

// The sound system is loaded on the first chime, not at start-up: most
// sessions never play one, and its libraries cost every start.
struct SoundSystem {
  decltype(&ca_context_play) play = nullptr;
  ca_context* context = nullptr;
};

SoundSystem load() {
  SoundSystem sound;
  // The handle is not closed anywhere, so the functions looked up in it stay valid for the whole
  // process.
  void* library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
  if (!library) return sound;
  auto create = reinterpret_cast<decltype(&ca_context_create)>(dlsym(library, "ca_context_create"));
  auto change = reinterpret_cast<decltype(&ca_context_change_props)>(
      dlsym(library, "ca_context_change_props"));
  sound.play = reinterpret_cast<decltype(&ca_context_play)>(dlsym(library, "ca_context_play"));
  // A missing symbol or a failed context leaves play null, which playSoundAsync reads as no sound
  // system.
  if (!create || !change || !sound.play || create(&sound.context) != CA_SUCCESS) {
    sound.play = nullptr;
    return sound;
  }
  // The name and id describe this program to the sound server for every sound the context plays.
  change(sound.context, CA_PROP_APPLICATION_NAME, "Vindel Internett", CA_PROP_APPLICATION_ID,
         "no.ekvilo.Vindel", nullptr);
  return sound;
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
  // Loaded once, on the first call without a recorder; a failed load is not retried.
  static const SoundSystem sound = load();
  if (!sound.play) return;
  // The 0 is the sound's id, and the property list ends with nullptr.
  sound.play(sound.context, 0, CA_PROP_MEDIA_FILENAME, path.c_str(), CA_PROP_EVENT_DESCRIPTION,
             "PopUp-vindu blokkert", nullptr);
}

}  // namespace vindel
