#pragma once
// An RGBA8 picture, rows top to bottom: screenshots and procedural textures.
#include <cstdint>
#include <string>
#include <vector>

namespace rb {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4

  Image() = default;
  Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0) {}
  std::uint8_t* at(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4]; }
  const std::uint8_t* at(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4]; }
};

// Writes a PNG; false (with the reason in error) when the file cannot be written.
bool writePng(const Image& image, const std::string& path, std::string& error);
// Reads a PNG (tests check screenshots with it); false when it is not one.
bool readPng(const std::string& path, Image& out);

}  // namespace rb
