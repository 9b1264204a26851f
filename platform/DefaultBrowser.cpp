#include "platform/DefaultBrowser.h"

#include <gio/gdesktopappinfo.h>
#include <glib/gstdio.h>

#include <stdlib.h>

#include <memory>
#include <vector>

#include "platform/core/ProgramFolder.h"

namespace vindel {
namespace {

// The entry an installed program brings, and the one a program folder
// elsewhere gets among the user's applications.
constexpr const char* kInstalledId = "no.ekvilo.Vindel.desktop";
constexpr const char* kFolderId = "vindel-mappe.desktop";

struct AppInfoUnref {
  void operator()(GAppInfo* info) const { g_object_unref(info); }
};
using AppInfoPtr = std::unique_ptr<GAppInfo, AppInfoUnref>;

// The desktop entry of this very program: one whose command is the program
// in this program folder.
bool isThisProgram(GAppInfo* info) {
  if (!info) return false;
  // The command's first word, as the desktop would read it (a path with a
  // blank comes in quotes).
  const char* command = g_app_info_get_commandline(info);
  gchar** argv = nullptr;
  if (!command || !g_shell_parse_argv(command, nullptr, &argv, nullptr)) return false;
  gchar* resolved = g_find_program_in_path(argv[0]);
  std::string path = resolved ? resolved : argv[0];
  g_free(resolved);
  g_strfreev(argv);
  char* real = realpath(path.c_str(), nullptr);
  char* ours = realpath((programFolder() + "/vindel").c_str(), nullptr);
  const bool same = real && ours && std::string(real) == ours;
  free(real);
  free(ours);
  return same;
}

// By its id; a file put there since the desktop's list of applications was
// read is looked for where the list comes from.
AppInfoPtr entryById(const char* id) {
  if (GDesktopAppInfo* known = g_desktop_app_info_new(id)) return AppInfoPtr(G_APP_INFO(known));
  std::vector<std::string> dirs{g_get_user_data_dir()};
  for (const gchar* const* dir = g_get_system_data_dirs(); *dir; ++dir) dirs.emplace_back(*dir);
  for (const std::string& dir : dirs) {
    const std::string file = dir + "/applications/" + id;
    if (GDesktopAppInfo* found = g_desktop_app_info_new_from_filename(file.c_str()))
      return AppInfoPtr(G_APP_INFO(found));
  }
  return nullptr;
}

// The program folder's own entry (it names the folder's absolute path),
// copied where the desktop looks for applications.
AppInfoPtr registerFolderEntry(std::string& error) {
  const std::string source = programPath("\\vindel.desktop");
  gchar* contents = nullptr;
  gsize length = 0;
  if (!g_file_get_contents(source.c_str(), &contents, &length, nullptr)) {
    error = "Fant ikke " + source + ".";
    return nullptr;
  }
  const std::string folder = std::string(g_get_user_data_dir()) + "/applications";
  g_mkdir_with_parents(folder.c_str(), 0700);
  const std::string target = folder + "/" + kFolderId;
  GError* failure = nullptr;
  const bool written =
      g_file_set_contents(target.c_str(), contents, static_cast<gssize>(length), &failure);
  g_free(contents);
  if (!written) {
    error = failure ? failure->message : target;
    if (failure) g_error_free(failure);
    return nullptr;
  }
  auto entry = AppInfoPtr(G_APP_INFO(g_desktop_app_info_new_from_filename(target.c_str())));
  if (!entry) error = "Kunne ikke lese " + target + ".";
  return entry;
}

}  // namespace

bool isDefaultBrowser() {
  for (const char* type : kBrowserContentTypes) {
    AppInfoPtr current(g_app_info_get_default_for_type(type, FALSE));
    if (!isThisProgram(current.get())) return false;
  }
  return true;
}

std::string makeDefaultBrowser() {
  std::string error;
  AppInfoPtr entry = entryById(kInstalledId);
  if (!isThisProgram(entry.get())) entry = registerFolderEntry(error);
  if (!entry) return error;
  for (const char* type : kBrowserContentTypes) {
    GError* failure = nullptr;
    if (!g_app_info_set_as_default_for_type(entry.get(), type, &failure)) {
      error = failure ? failure->message : type;
      if (failure) g_error_free(failure);
      return error;
    }
  }
  return {};
}

}  // namespace vindel
