/*
 * Loads PNG and icon files, scales and fades pictures, and draws them onto Images. Files are read
 * whole: PNG bytes go through cairo, while icon files are parsed here, the entry nearest a wanted
 * size being decoded either as embedded PNG or as a bottom-up bitmap with palette and AND mask,
 * into premultiplied ARGB32. Two process-wide caches, one by path and one by path, scale, size and
 * flags, hold decoded and scaled pictures under a mutex, are checked against the file's size and
 * change time, and hand out clones. At a scale of 2 or more a picture in a sibling "2x/" folder is
 * preferred when it exists.
 */
#include "controls/core/Picture.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <sstream>
#include <vector>

namespace vindel::skin {
namespace {

// False when the file can't be opened or the stream went bad while reading; an empty file gives
// true and an empty string.
bool readFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return !in.bad();
}

bool isPng(std::string_view bytes) {
  return bytes.size() >= 8 && std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8) == 0;
}

// cairo pulls the bytes through the callback in chunks, pos marking how far it got; a request past
// the end reports a read error. Any exception while decoding, or a zero-sized surface, gives no
// picture.
std::optional<Image> decodePng(std::string_view bytes) {
  try {
    size_t pos = 0;
    auto surface = Cairo::ImageSurface::create_from_png_stream(
        [&bytes, &pos](unsigned char* data, unsigned int length) {
          if (pos + length > bytes.size()) return CAIRO_STATUS_READ_ERROR;
          std::memcpy(data, bytes.data() + pos, length);
          pos += length;
          return CAIRO_STATUS_SUCCESS;
        });
    if (surface->get_width() <= 0 || surface->get_height() <= 0) return std::nullopt;
    return Image(surface);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Little-endian reads; the caller keeps at + 1 (at + 3 for le32) inside b. The unsigned char casts
// keep bytes of 0x80 and above from sign-extending.
std::uint32_t le16(std::string_view b, size_t at) {
  return static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8);
}
std::uint32_t le32(std::string_view b, size_t at) { return le16(b, at) | (le16(b, at + 2) << 16); }

struct IconEntry {
  int width, height, bitCount;
  std::uint32_t size, offset;
};

// A device-independent bitmap of an icon: header, palette, colour rows and
// the AND mask, both bottom-up.
std::optional<Image> decodeDib(std::string_view b) {
  // Only uncompressed bitmaps with a header of at least 40 bytes, both sides from 1 to 1024 pixels
  // and 1, 4, 8, 24 or 32 bits per pixel are accepted.
  if (b.size() < 40) return std::nullopt;
  std::uint32_t headerSize = le32(b, 0);
  int width = static_cast<std::int32_t>(le32(b, 4));
  int height = static_cast<std::int32_t>(le32(b, 8)) / 2;  // colour rows + mask rows
  int bitCount = static_cast<int>(le16(b, 14));
  std::uint32_t compression = le32(b, 16);
  std::uint32_t coloursUsed = le32(b, 32);
  if (width <= 0 || height <= 0 || width > 1024 || height > 1024 || compression != 0 ||
      headerSize < 40 || headerSize > b.size()) {
    return std::nullopt;
  }
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24 && bitCount != 32) {
    return std::nullopt;
  }
  // Palette entries are 4 bytes each, and coloursUsed 0 means 2^bitCount of them (16 at 4 bits).
  // Rows are padded to 4 bytes: 20 pixels at 24 bits take (480 + 31) / 32 * 4 = 60 bytes, and
  // their mask rows 4. The colour rows must be complete; a short mask only sets hasMask to false.
  size_t paletteCount = bitCount <= 8 ? (coloursUsed ? coloursUsed : (1u << bitCount)) : 0;
  size_t palettePos = headerSize;
  size_t pixelPos = palettePos + paletteCount * 4;
  size_t rowBytes = ((static_cast<size_t>(width) * bitCount + 31) / 32) * 4;
  size_t maskRowBytes = ((static_cast<size_t>(width) + 31) / 32) * 4;
  size_t maskPos = pixelPos + rowBytes * height;
  if (pixelPos + rowBytes * height > b.size()) return std::nullopt;
  bool hasMask = maskPos + maskRowBytes * height <= b.size();

  Image image(width, height);
  image.flush();
  bool anyAlpha = false;
  // Rows are stored bottom-up, so output row y reads stored row height - 1 - y. This first pass
  // writes straight BGRA, opaque by default; a palette index beyond the palette or the data stays
  // opaque black.
  for (int y = 0; y < height; ++y) {
    const unsigned char* src =
        reinterpret_cast<const unsigned char*>(b.data()) + pixelPos + rowBytes * (height - 1 - y);
    std::uint32_t* out = image.row(y);
    for (int x = 0; x < width; ++x) {
      std::uint32_t bgra = 0xFF000000;
      if (bitCount == 32) {
        bgra = src[x * 4] | (src[x * 4 + 1] << 8) | (src[x * 4 + 2] << 16) |
               (static_cast<std::uint32_t>(src[x * 4 + 3]) << 24);
        if (bgra >> 24) anyAlpha = true;
      } else if (bitCount == 24) {
        bgra = 0xFF000000u | src[x * 3] | (src[x * 3 + 1] << 8) | (src[x * 3 + 2] << 16);
      } else {
        // Packed pixels take the high bits first: at 4 bits, x = 3 reads byte 1 with shift 8 - 4 *
        // 2 = 0, the low nibble.
        int perByte = 8 / bitCount;
        int byte = src[x / perByte];
        int shift = 8 - bitCount * (x % perByte + 1);
        size_t index = (byte >> shift) & ((1 << bitCount) - 1);
        if (index < paletteCount && palettePos + index * 4 + 3 < b.size()) {
          size_t p = palettePos + index * 4;
          bgra = 0xFF000000u | static_cast<unsigned char>(b[p]) |
                 (static_cast<unsigned char>(b[p + 1]) << 8) |
                 (static_cast<unsigned char>(b[p + 2]) << 16);
        }
      }
      out[x] = bgra;
    }
  }
  // Without an alpha channel the AND mask says which pixels are transparent.
  for (int y = 0; y < height; ++y) {
    std::uint32_t* out = image.row(y);
    const unsigned char* mask = hasMask ? reinterpret_cast<const unsigned char*>(b.data()) +
                                              maskPos + maskRowBytes * (height - 1 - y)
                                        : nullptr;
    for (int x = 0; x < width; ++x) {
      std::uint32_t p = out[x];
      std::uint32_t a;
      if (bitCount == 32 && anyAlpha) {
        a = p >> 24;
      } else {
        bool transparent = mask && ((mask[x / 8] >> (7 - x % 8)) & 1);
        a = transparent ? 0 : 255;
      }
      auto pm = [a](std::uint32_t c) { return (c * a + 127) / 255; };
      out[x] = (a << 24) | (pm((p >> 16) & 0xFF) << 16) | (pm((p >> 8) & 0xFF) << 8) | pm(p & 0xFF);
    }
  }
  // Tells cairo the surface data was changed by direct writes.
  image.markDirty();
  return image;
}

}  // namespace

// Gives a width x height picture at scale 1, left unpainted when either picture is empty, and a
// clone when the sizes already match. EXTEND_PAD repeats the edge pixels, so sampling past the
// source edge does not fade the borders.
Image ScalePicture(const Image& picture, int width, int height) {
  Image out(width, height);
  if (picture.empty() || width <= 0 || height <= 0) return out;
  if (picture.width() == width && picture.height() == height) return picture.clone();
  auto cr = out.context();
  cr->scale(static_cast<double>(width) / picture.width(),
            static_cast<double>(height) / picture.height());
  picture.flush();
  auto pattern = Cairo::SurfacePattern::create(picture.surface());
  pattern->set_filter(Cairo::FILTER_BEST);
  pattern->set_extend(Cairo::EXTEND_PAD);
  cr->set_source(pattern);
  cr->paint();
  return out;
}

// Kept beside gdk-pixbuf, which can't: pick by size, PNG entries, 1-bit palettes, 32-bit masks.
std::optional<Image> DecodeIcon(std::string_view bytes, int size) {
  // Six-byte header (0, type 1 or 2, count), then 16-byte directory entries. Entries whose data
  // would run past the end are dropped; comparing e.size with bytes.size() - e.offset keeps the
  // sum from overflowing.
  if (bytes.size() < 6 || le16(bytes, 0) != 0 || (le16(bytes, 2) != 1 && le16(bytes, 2) != 2)) {
    return std::nullopt;
  }
  size_t count = le16(bytes, 4);
  if (count == 0 || 6 + count * 16 > bytes.size()) return std::nullopt;
  std::vector<IconEntry> entries;
  for (size_t i = 0; i < count; ++i) {
    size_t at = 6 + i * 16;
    IconEntry e;
    e.width = static_cast<unsigned char>(bytes[at]);
    e.height = static_cast<unsigned char>(bytes[at + 1]);
    if (e.width == 0) e.width = 256;
    if (e.height == 0) e.height = 256;
    e.bitCount = static_cast<int>(le16(bytes, at + 6));
    e.size = le32(bytes, at + 8);
    e.offset = le32(bytes, at + 12);
    if (e.offset < bytes.size() && e.size <= bytes.size() - e.offset) entries.push_back(e);
  }
  if (entries.empty()) return std::nullopt;
  // The closest size wins; among equals the deepest colours.
  int want = size > 0 ? size : 1 << 30;
  std::stable_sort(entries.begin(), entries.end(), [want](const IconEntry& a, const IconEntry& b) {
    int da = std::abs(a.width - want), db = std::abs(b.width - want);
    if (da != db) return da < db;
    return a.bitCount > b.bitCount;
  });
  // An entry that fails to decode gives way to the next best. With a size asked for, the result is
  // scaled to a size x size square, whatever its shape.
  for (const IconEntry& e : entries) {
    std::string_view data = bytes.substr(e.offset, e.size);
    std::optional<Image> picture = isPng(data) ? decodePng(data) : decodeDib(data);
    if (!picture) continue;
    if (size <= 0) return picture;
    return ScalePicture(*picture, size, size);
  }
  return std::nullopt;
}

std::optional<Image> LoadIconFile(const std::string& path, int size) {
  std::string bytes;
  if (!readFile(path, bytes)) return std::nullopt;
  return DecodeIcon(bytes, size);
}

// "skins/a/b.png" becomes "skins/a/2x/b.png", and "b.png" becomes "2x/b.png"; the larger file is
// used only when it can be opened.
std::string PicturePathForScale(const std::string& path, int scale) {
  if (scale < 2) return path;
  const size_t slash = path.find_last_of('/');
  const std::string larger = slash == std::string::npos
                                 ? "2x/" + path
                                 : path.substr(0, slash + 1) + "2x/" + path.substr(slash + 1);
  std::ifstream probe(larger, std::ios::binary);
  return probe ? larger : path;
}

// The picture is loaded at scale 1 whichever file is chosen.
Image LoadPicture(const std::string& path, int scale) {
  return LoadPicture(PicturePathForScale(path, scale));
}

namespace {

// Pictures kept while their file stays the same (its size and change time),
// a copy for each caller.
template <typename Key>
class StampedPictures {
 public:
  // capacity_ bounds the map: when it is reached, keep empties the whole map before adding.
  explicit StampedPictures(std::size_t capacity) : capacity_(capacity) {}

  // A hit needs the same file size and change time, to the nanosecond; a stale entry stays until
  // keep overwrites it. The clone lets callers change their copy without touching the cached one.
  std::optional<Image> find(const Key& key, const struct stat& st) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = pictures_.find(key);
    if (it == pictures_.end() || it->second.size != st.st_size ||
        it->second.modified.tv_sec != st.st_mtim.tv_sec ||
        it->second.modified.tv_nsec != st.st_mtim.tv_nsec)
      return std::nullopt;
    return it->second.picture.clone();
  }

  // Stores a clone, so later changes to the caller's picture do not reach the cache.
  void keep(const Key& key, const struct stat& st, const Image& picture) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (pictures_.size() >= capacity_) pictures_.clear();
    pictures_[key] = Stamped{st.st_size, st.st_mtim, picture.clone()};
  }

 private:
  struct Stamped {
    off_t size;
    struct timespec modified;
    Image picture;
  };
  std::size_t capacity_;
  std::mutex mutex_;
  std::map<Key, Stamped> pictures_;
};

// Pictures are decoded once: every look a button composes, and every window,
// takes a copy of the decoded picture while its file stays the same.
StampedPictures<std::string>& decodedPictures() {
  // A function-local static, built on first use; C++ makes that first construction happen once
  // even with several threads.
  static StampedPictures<std::string> pictures(128);
  return pictures;
}

// Only regular files are cached; a failed stat or any other kind of file bypasses both caches.
bool regularFile(const std::string& path, struct stat& st) {
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

// Throws PictureError when the file can't be read or decoded. Bytes without the PNG signature are
// decoded as an icon with size 0, that is its widest entry unscaled. The stamp kept is the stat
// taken before reading.
Image LoadPicture(const std::string& path) {
  struct stat st {};
  const bool regular = regularFile(path, st);
  if (regular)
    if (std::optional<Image> known = decodedPictures().find(path, st)) return std::move(*known);
  std::string bytes;
  if (!readFile(path, bytes)) throw PictureError(path);
  std::optional<Image> picture = isPng(bytes) ? decodePng(bytes) : DecodeIcon(bytes, 0);
  if (!picture) throw PictureError(path);
  if (regular) decodedPictures().keep(path, st, *picture);
  return std::move(*picture);
}

// Each channel is un-premultiplied and premultiplied again with the new alpha, so every visible
// pixel ends with the same alpha. Channel 100 at alpha 128 becomes (25500 + 64) / 128 = 199, and
// at alpha 90 (199 * 90 + 127) / 255 = 70. It works on device pixels, so any scale is handled
// alike.
void SetPictureAlpha(Image& picture, int alpha) {
  picture.flush();
  const std::uint32_t a = static_cast<std::uint32_t>(std::clamp(alpha, 0, 255));
  for (int y = 0; y < picture.deviceHeight(); ++y) {
    std::uint32_t* row = picture.row(y);
    for (int x = 0; x < picture.deviceWidth(); ++x) {
      std::uint32_t p = row[x];
      std::uint32_t pa = p >> 24;
      // Fully transparent pixels (premultiplied to 0) keep the shape.
      if (pa == 0) continue;
      auto ch = [&](int shift) {
        std::uint32_t c = std::min(255u, (((p >> shift) & 0xFF) * 255 + pa / 2) / pa);
        return ((c * a + 127) / 255) << shift;
      };
      row[x] = (a << 24) | ch(16) | ch(8) | ch(0);
    }
  }
  picture.markDirty();
}

namespace {

// The size a picture is drawn at in a box: the box, or with keepAspect the
// largest of the picture's shape in it.
std::pair<double, double> drawnSize(const Image& source, int width, int height, bool keepAspect) {
  // Source 200 x 100 in a 50 x 50 box: ratio 2, and 50 / 50 < 2, so 50 x 25. The drawn size starts
  // at the box's top-left corner.
  if (!keepAspect) return {width, height};
  const double ratio = static_cast<double>(source.width()) / source.height();
  if (static_cast<double>(width) / height < ratio) return {width, width / ratio};
  return {height * ratio, height};
}

// Buttons compose each of their looks from the same few pictures, again at
// every resize and refresh: each picture is scaled once per drawn size while
// its file stays the same. Only whole-pixel sizes are kept, where drawing
// the scaled copy gives the very pixels of scaling in place.
struct ScaledKey {
  std::string file;
  int scale, width, height;
  bool enabled, keepAspect;
  auto operator<=>(const ScaledKey&) const = default;
};

StampedPictures<ScaledKey>& scaledPictures() {
  static StampedPictures<ScaledKey> pictures(256);
  return pictures;
}

// The picture scaled into a picture of its own drawn size; none where that
// size is not whole pixels.
std::optional<Image> scaledWhole(const Image& source, const ScaledKey& key) {
  // 200 x 100 into 50 x 50 with keepAspect gives 50 x 25, which is kept; into 45 x 45 it gives 45
  // x 22.5, so nothing is kept and the caller draws in place. The copy is made at key.scale, so it
  // has the target's device resolution.
  const auto [dw, dh] = drawnSize(source, key.width, key.height, key.keepAspect);
  if (source.empty() || dw != std::floor(dw) || dh != std::floor(dh) || dw < 1 || dh < 1)
    return std::nullopt;
  int w = static_cast<int>(dw), h = static_cast<int>(dh);
  Image scaled(w, h, key.scale);
  DrawPicture(scaled, source, 0, 0, w, h, key.enabled, false);
  return scaled;
}

// The picture is placed at (x, y) in logical pixels without scaling, since it already has its
// drawn size.
void paintAt(Image& image, const Image& picture, int x, int y) {
  auto cr = image.context();
  cr->set_source(picture.surface(), x, y);
  cr->paint();
}

}  // namespace

// A width or height of -1 takes the source's own size and writes it back through the references. A
// disabled picture is drawn from a clone faded to alpha 90. The clip to the drawn area keeps
// EXTEND_PAD from painting past it, and the scale uses the source's size, which the faded clone
// shares.
void DrawPicture(Image& image, const Image& source, double x, double y, int& width, int& height,
                 bool enabled, bool keepAspect) {
  if (width == -1 || height == -1) {
    width = source.width();
    height = source.height();
  }
  if (source.empty() || width <= 0 || height <= 0) return;
  const Image* picture = &source;
  Image faded;
  if (!enabled) {
    faded = source.clone();
    SetPictureAlpha(faded, 90);
    picture = &faded;
  }
  const auto [dw, dh] = drawnSize(source, width, height, keepAspect);
  auto cr = image.context();
  cr->rectangle(x, y, dw, dh);
  cr->clip();
  cr->translate(x, y);
  cr->scale(dw / source.width(), dh / source.height());
  picture->flush();
  auto pattern = Cairo::SurfacePattern::create(picture->surface());
  pattern->set_filter(Cairo::FILTER_BEST);
  pattern->set_extend(Cairo::EXTEND_PAD);
  cr->set_source(pattern);
  cr->paint();
}

void DrawPicture(Image& image, const std::string& path, int x, int y, int& width, int& height,
                 bool enabled, bool keepAspect) {
  // The larger picture only where the caller's size does not come from it.
  if (width == -1 || height == -1) {
    DrawPicture(image, LoadPicture(path), x, y, width, height, enabled, keepAspect);
    return;
  }
  // key.file is the "2x/" picture when there is one, so each scale has its own entries.
  const ScaledKey key{
      PicturePathForScale(path, image.scale()), image.scale(), width, height, enabled, keepAspect};
  struct stat st {};
  // Sizes of zero or less skip the cache.
  const bool regular = width > 0 && height > 0 && regularFile(key.file, st);
  if (regular) {
    if (const std::optional<Image> scaled = scaledPictures().find(key, st)) {
      paintAt(image, *scaled, x, y);
      return;
    }
  }
  // May throw PictureError. Width and height are not written back in this path.
  const Image picture = LoadPicture(key.file);
  if (regular) {
    if (const std::optional<Image> scaled = scaledWhole(picture, key)) {
      scaledPictures().keep(key, st, *scaled);
      paintAt(image, *scaled, x, y);
      return;
    }
  }
  // Non-whole drawn sizes, and files that are not cached, are drawn by scaling in place.
  DrawPicture(image, picture, x, y, width, height, enabled, keepAspect);
}

}  // namespace vindel::skin
