#pragma once

#include <string>

namespace Gtk {
class Window;
}

namespace vindel {

// Opens a help topic in the program's help window. The path names a help
// file and topic the old way: "\help\fasthelp.chm::/favoritter.htm#leggtil"
// or "\help\help.chm" for the main help's start page.
void HtmlHelp(Gtk::Window* owner, const std::string& helpPath);

// The help paths the windows use.
namespace help {
inline constexpr const char* kMain = "\\help\\help.chm";
inline constexpr const char* kToolbar = "\\help\\fasthelp.chm::/Verktøylinjen.htm";
inline constexpr const char* kFavourites = "\\help\\fasthelp.chm::/favoritter.htm";
inline constexpr const char* kAddFavourite = "\\help\\fasthelp.chm::/favoritter.htm#leggtil";
inline constexpr const char* kStartPage = "\\help\\fasthelp.chm::/endre startside.htm";
inline constexpr const char* kSearchPage = "\\help\\fasthelp.chm::/endre søkeside.htm";
inline constexpr const char* kOptions = "\\help\\fasthelp.chm::/instillinger.htm";
inline constexpr const char* kCalendar = "\\help\\fasthelp.chm::/kalenderen.htm";
inline constexpr const char* kWhatsNew = "\\help\\fasthelp.chm::/hva_er_nytt.htm";
}  // namespace help

// Tests see which topics were asked for instead of opening windows.
void setHtmlHelpRecorderForTesting(void (*recorder)(const std::string& helpPath));

}  // namespace vindel
