/*
 * Keeps a button's icon sources and draws the first one that is set. The order tried is icon file,
 * PNG, the desktop's file icon, library icon, then the default picture. IconFromICO loads its
 * picture at scale 1 straight away, and DrawIcon reloads it when the target image's scale differs.
 * File icons come from a process-wide loader installed with SetFileIconLoader. Disabled pictures
 * get either the embossed two-shape look or, for file icons, halved colour channels.
 */
#include "controls/core/Icon.h"

#include <algorithm>

#include "controls/core/Colour.h"
#include "controls/core/Picture.h"

namespace vindel::skin {
namespace {

// Only spaces are trimmed. A path made of spaces alone becomes empty, which counts as an unset
// source.
std::string trim(const std::string& s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  size_t e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

FileIconLoader& loaderSlot() {
  // A function-local static, so the loader exists on first use and is shared by SetFileIconLoader
  // and GetFileIconLoader.
  static FileIconLoader loader;
  return loader;
}

void drawOver(Image& image, const Image& picture, int x, int y) {
  auto cr = image.context();
  picture.flush();
  cr->set_source(picture.surface(), x, y);
  cr->paint();
}

}  // namespace

// An icon file's picture at size x size logical pixels for a screen scale.
static std::optional<Image> loadIcon(const std::string& path, int size, int scale) {
  // The file is read at device size and rewrapped so that it reports a logical size. For example,
  // size 16 at scale 2 reads 32 by 32 pixels into a 16 by 16 Image of scale 2.
  std::optional<Image> pixels = LoadIconFile(path, size * scale);
  if (!pixels || scale == 1) return pixels;
  return Image::FromDevicePixels(*pixels, scale);
}

void IconFromICO(IconSources& sources, const std::string& path, int size) {
  sources.icoPath = trim(path);
  sources.iconSize = size;
  sources.icoPicture.reset();
  // An empty path or a non-positive size leaves no picture, while the path is still stored as the
  // source.
  if (!sources.icoPath.empty() && size > 0) {
    sources.icoPicture = loadIcon(sources.icoPath, size, 1);
  }
}

void IconFromPNG(IconSources& sources, const std::string& path, int size) {
  sources.pngPath = trim(path);
  sources.iconSize = size;
}

void IconFromFile(IconSources& sources, const std::string& path, int size) {
  sources.filePath = trim(path);
  sources.iconSize = size;
}

void IconFromDLL(IconSources& sources, const std::string& path, int number, int size) {
  sources.dllPath = trim(path);
  sources.dllIconNumber = number;
  sources.iconSize = size;
}

IconSize LayoutIconSize(const IconSources& sources) {
  // A set source reports a square of iconSize even when its picture cannot be loaded.
  if (sources.anySourceSet()) return {sources.iconSize, sources.iconSize};
  if (sources.iconDefault) return {sources.iconDefault->width(), sources.iconDefault->height()};
  return {};
}

void DrawDisabledPicture(Image& image, const Image& picture, int x, int y) {
  // The shape is every pixel at least half opaque.
  auto shape = [&picture](Colour colour) {
    Image out(picture.width(), picture.height(), picture.scale());
    picture.flush();
    out.flush();
    std::uint32_t p = ToPixel(colour);
    for (int py = 0; py < picture.deviceHeight(); ++py) {
      const std::uint32_t* src = picture.row(py);
      std::uint32_t* dst = out.row(py);
      // The test is on the stored alpha byte: 128 to 255 takes the colour, and anything lower
      // stays transparent.
      for (int px = 0; px < picture.deviceWidth(); ++px) dst[px] = (src[px] >> 24) >= 128 ? p : 0;
    }
    out.markDirty();
    return out;
  };
  // The highlight shape goes down first, one pixel down and to the right, and the shadow shape
  // covers it. Only a rim of highlight is left at the lower right.
  drawOver(image, shape(TranslateColor(kSysButtonHighlight)), x + 1, y + 1);
  drawOver(image, shape(TranslateColor(kSysButtonShadow)), x, y);
}

void DrawIcon(Image& image, int x, int y, IconSources& sources, bool enabled) {
  if (!sources.icoPath.empty()) {
    // Read again at the screen's scale, so that it is drawn sharp there.
    if (sources.icoPicture && sources.icoPicture->scale() != image.scale())
      sources.icoPicture = loadIcon(sources.icoPath, sources.iconSize, image.scale());
    if (!sources.icoPicture) return;
    if (enabled) {
      drawOver(image, *sources.icoPicture, x, y);
    } else {
      DrawDisabledPicture(image, *sources.icoPicture, x, y);
    }
    return;
  }
  if (!sources.pngPath.empty()) {
    DrawPicture(image, sources.pngPath, x, y, sources.iconSize, sources.iconSize, enabled, true);
    return;
  }
  if (!sources.filePath.empty()) {
    // Only sizes 16 and 32 are asked of the loader; any other size draws nothing.
    if (sources.iconSize != 16 && sources.iconSize != 32) return;
    const FileIconLoader& loader = GetFileIconLoader();
    if (!loader) return;
    std::optional<Image> icon = loader(sources.filePath, sources.iconSize * image.scale());
    if (!icon) return;
    if (image.scale() > 1) icon = Image::FromDevicePixels(*icon, image.scale());
    if (!enabled) {
      // Half way to black, as a dimmed list icon.
      icon->flush();
      for (int py = 0; py < icon->deviceHeight(); ++py) {
        std::uint32_t* row = icon->row(py);
        for (int px = 0; px < icon->deviceWidth(); ++px) {
          std::uint32_t p = row[px];
          // Each premultiplied channel is halved and alpha is kept. For example, 0xFF804020
          // becomes 0xFF402010.
          row[px] = (p & 0xFF000000u) | ((p >> 1) & 0x007F7F7Fu);
        }
      }
      icon->markDirty();
    }
    drawOver(image, *icon, x, y);
    return;
  }
  // A library source stops here, so the default picture is not drawn either.
  if (!sources.dllPath.empty()) return;
  if (sources.iconDefault) {
    if (enabled) {
      drawOver(image, *sources.iconDefault, x, y);
    } else {
      DrawDisabledPicture(image, *sources.iconDefault, x, y);
    }
  }
}

void SetFileIconLoader(FileIconLoader loader) { loaderSlot() = std::move(loader); }

const FileIconLoader& GetFileIconLoader() { return loaderSlot(); }

// Returns the struct defaults: ntFamily true, minor "0".
WindowsVersion GetWindowsVersion() { return {}; }

}  // namespace vindel::skin
