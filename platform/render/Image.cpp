/*
 * Converts between RGBA pixels in memory and PNG files through stb. Writing encodes the whole
 * picture first and touches the file only once that succeeds. Reading replaces the caller's image
 * only after a successful decode.
 */
#include "platform/render/Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/core/DataNames.h"
#include "platform/prefs/FileOps.h"

namespace rb {

bool writePng(const Image& image, const std::string& path, std::string& error) {
  if (image.width <= 0 || image.height <= 0) {
    error = "empty image";
    return false;
  }
  const auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) makePrivateFolder(parent);
  // stb keeps this flag globally, so it is set before each write: rows are stored top to bottom
  // and go out unflipped.
  stbi_flip_vertically_on_write(0);
  // Encoded in memory and written here, so a full disk or a failed write is an error (stb's own
  // file writer does not check its writes).
  std::string bytes;
  const auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  if (stbi_write_png_to_func(append, &bytes, image.width, image.height, 4, image.pixels.data(), image.width * 4) == 0) {
    error = "cannot encode " + path;
    return false;
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  const int written = FileOps::system().writeAll(fd, bytes);
  // Closing can report a late write error, so its result counts too; the write's own error wins in
  // the message.
  const int closed = ::close(fd) == 0 ? 0 : errno;
  if (written != 0 || closed != 0) {
    error = "cannot write " + path + ": " + std::strerror(written != 0 ? written : closed);
    return false;
  }
  return true;
}

bool readPng(const std::string& path, Image& out) {
  int w = 0;
  int h = 0;
  int channels = 0;
  // Asking for 4 channels makes stb expand grey or RGB files, so the buffer holds the w * h * 4
  // bytes copied below.
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (data == nullptr) return false;
  out = Image(w, h);
  std::copy(data, data + out.pixels.size(), out.pixels.begin());
  stbi_image_free(data);
  return true;
}

}  // namespace rb
