#pragma once

// Icons of the buttons: four sources (an icon file, a PNG file, the icon the
// desktop shows for a file, an icon of a program library) and a default
// picture, drawn by DrawIcon in that order of preference.

#include <functional>
#include <optional>
#include <string>

#include "controls/core/Image.h"

namespace vindel::skin {

struct IconSources {
  int iconSize = 0;      // IconSizeA, pixels
  std::string icoPath;   // IconFromICO
  std::string pngPath;   // IconFromPNG
  std::string filePath;  // IconFromFile
  std::string dllPath;   // IconFromDLL
  int dllIconNumber = 0;
  std::optional<Image> icoPicture;   // loaded by IconFromICO
  std::optional<Image> iconDefault;  // the IconDefault picture

  bool anySourceSet() const {
    return !icoPath.empty() || !pngPath.empty() || !filePath.empty() || !dllPath.empty();
  }
};

// The source setters: each trims the path and stores it with the size.
// IconFromICO also loads the icon at size x size (none when unreadable).
void IconFromICO(IconSources& sources, const std::string& path, int size);
void IconFromPNG(IconSources& sources, const std::string& path, int size);
void IconFromFile(IconSources& sources, const std::string& path, int size);
void IconFromDLL(IconSources& sources, const std::string& path, int number, int size);

// The icon size the layout uses: the source size when a source is set, else
// the default picture's size (0 x 0 without one).
struct IconSize {
  int width = 0;
  int height = 0;
  bool operator==(const IconSize&) const = default;
};
IconSize LayoutIconSize(const IconSources& sources);

// Draws the first source that is set at (x, y). A PNG that cannot be loaded
// throws PictureError (the caller's redraw skips the icon); every other
// source that cannot be read draws nothing. A library icon has no meaning
// here and draws nothing. The size passed for a PNG may be changed by it
// (-1 becomes the picture's height).
void DrawIcon(Image& image, int x, int y, IconSources& sources, bool enabled);

// Where the desktop's icon for a file comes from: set by the widget layer
// (the icon theme needs the toolkit). Without it a file source draws nothing.
using FileIconLoader = std::function<std::optional<Image>(const std::string& path, int size)>;
void SetFileIconLoader(FileIconLoader loader);
const FileIconLoader& GetFileIconLoader();

// A picture drawn in the embossed disabled look: its shape in white one
// pixel down and right, then in the button-shadow grey.
void DrawDisabledPicture(Image& image, const Image& picture, int x, int y);

// The platform version of the check-mark placement, a fixed answer.
struct WindowsVersion {
  bool ntFamily = true;
  std::string minor = "0";
};
WindowsVersion GetWindowsVersion();

}  // namespace vindel::skin
