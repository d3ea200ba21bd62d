#pragma once
// The game's fonts: DejaVu Sans (regular and bold), which covers English and Russian, opened
// with SDL2_ttf at the pixel sizes asked for. The font files are looked up at run time: the
// data folder's fonts/ copy first, then the standard Debian path.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Image.h"

namespace rb {

class FontLibrary {
 public:
  // extraDirs are searched before the system folders.
  explicit FontLibrary(std::vector<std::filesystem::path> extraDirs = {});
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary();

  // The path of a font file by name ("DejaVuSans.ttf"), or nothing when it is not installed.
  std::optional<std::filesystem::path> find(std::string_view fileName) const;
  bool available() const { return ready_; }

  // UTF-8 text as white-on-transparent RGBA (colour is applied when drawing), height about
  // pixelSize. An empty image when the text is empty or no font is available.
  Image render(std::string_view utf8, int pixelSize, bool bold);
  // The width and height render() would give, without drawing.
  bool measure(std::string_view utf8, int pixelSize, bool bold, int& width, int& height);

 private:
  struct Face;
  Face* face(int pixelSize, bool bold);

  std::vector<std::filesystem::path> dirs_;
  bool ready_ = false;
  bool initialised_ = false;
  std::map<std::pair<int, bool>, std::unique_ptr<Face>> faces_;
};

}  // namespace rb
