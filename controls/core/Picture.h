#pragma once

// Pictures from files: PNG (through cairo) and ICO (read here), and the
// drawing of a picture onto a control's image.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "controls/core/Image.h"

namespace vindel::skin {

// A picture that could not be loaded; what() is the message for the user.
class PictureError : public std::runtime_error {
 public:
  explicit PictureError(const std::string& path)
      : std::runtime_error("Feil ved lasting av bilde " + path), path_(path) {}
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Loads a PNG or ICO file (an icon file at its largest size). Throws
// PictureError when the file cannot be read or decoded.
Image LoadPicture(const std::string& path);
// The same for a screen scale: at 2 and above, the twice as large picture
// the folder keeps beside it ("2x/<name>") when there is one.
Image LoadPicture(const std::string& path, int scale);
std::string PicturePathForScale(const std::string& path, int scale);

// Reads the picture of an icon file closest to size x size and scales it to
// exactly that size; none when the file is not a readable icon.
std::optional<Image> LoadIconFile(const std::string& path, int size);
// The same from bytes already read.
std::optional<Image> DecodeIcon(std::string_view bytes, int size);

// Scales a picture to width x height with a high-quality filter.
Image ScalePicture(const Image& picture, int width, int height);

// Draws the picture of a file at (x, y). A width or height of -1 takes the
// picture's own width and then its height (a caller passing one variable for
// both ends up with the picture's height in it). With keepAspect the picture
// keeps its proportions inside width x height, placed at (x, y), not
// centred. A disabled picture is drawn with alpha 90 wherever it is not
// fully transparent. Throws PictureError when the file cannot be loaded.
void DrawPicture(Image& image, const std::string& path, int x, int y, int& width, int& height,
                 bool enabled, bool keepAspect);
// The same with a picture already loaded.
void DrawPicture(Image& image, const Image& picture, double x, double y, int& width, int& height,
                 bool enabled, bool keepAspect);

// Sets the alpha of every pixel that is not fully transparent.
void SetPictureAlpha(Image& picture, int alpha);

}  // namespace vindel::skin
