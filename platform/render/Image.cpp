#include "platform/render/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <filesystem>

namespace rb {

bool writePng(const Image& image, const std::string& path, std::string& error) {
  if (image.width <= 0 || image.height <= 0) {
    error = "empty image";
    return false;
  }
  std::error_code ec;
  const auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  stbi_flip_vertically_on_write(0);
  if (stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4) == 0) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

bool readPng(const std::string& path, Image& out) {
  int w = 0;
  int h = 0;
  int channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (data == nullptr) return false;
  out = Image(w, h);
  std::copy(data, data + out.pixels.size(), out.pixels.begin());
  stbi_image_free(data);
  return true;
}

}  // namespace rb
