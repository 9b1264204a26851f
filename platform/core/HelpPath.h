#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vindel {

// The help calls name a help file and a topic the old way:
//   "\help\help.chm"                          the main help, its start page
//   "\help\fasthelp.chm::/favoritter.htm#leggtil"   a topic and an anchor
// The help files are folders of HTML topics in the program folder: the file
// "\help\X.chm" is the folder help/X/, whose start page is index.htm.

struct HelpPath {
  std::string file;    // "\help\fasthelp.chm"
  std::string topic;   // "favoritter.htm", or "" for the start page
  std::string anchor;  // "leggtil", or ""
};

// Splits a help path into file, topic and anchor. The topic follows "::"
// (a "/" after it is optional); the anchor follows the first "#" of the
// topic. Nothing when the path names no ".chm" file (any letter case), or
// when the file or topic would lead out of its folder ("..") or holds a zero
// byte.
std::optional<HelpPath> parseHelpPath(std::string_view path);

// The topic file in the program folder, each part matched without regard to
// letter case (programPath); the start page "index.htm" when no topic is
// given. Nothing for a path parseHelpPath refuses.
std::optional<std::string> helpTopicFile(std::string_view path);

// The same as a file:// URI with the anchor, for the help window's web view:
// "file:///.../help/fasthelp/favoritter.htm#leggtil".
std::optional<std::string> helpTopicUri(std::string_view path);

inline constexpr char kHelpStartPage[] = "index.htm";

}  // namespace vindel
