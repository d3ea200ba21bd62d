#pragma once
// A headless engine with the platform on it, drawing through SDL's offscreen driver.
#include <filesystem>
#include <string>

#include "platform/core/Engine.h"
#include "platform/render/Image.h"
#include "platform/window/GamePlatform.h"

namespace rb {
class Scene;
struct RenderSettings;
}  // namespace rb

namespace rb::test {

struct OffscreenGame {
  Engine engine;
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("ridgeball-render-" + std::to_string(::getpid()));
  GamePlatform platform{engine, dir};

  OffscreenGame() { std::filesystem::create_directories(dir); }
  ~OffscreenGame() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(16'667);
  }
  // The current frame, drawn offscreen and read back through a PNG file.
  Image shot(const std::string& name = "shot.png") {
    std::string error;
    const auto path = (dir / name).string();
    if (!platform.screenshot(path, error)) throw std::runtime_error(error);
    Image image;
    if (!readPng(path, image)) throw std::runtime_error("not a PNG: " + path);
    return image;
  }
  // The current frame's mean colour, its three channels added (0..765).
  double brightness();
};

// A stage for lighting tests: no fog and no sky, so the background is black.
RenderSettings& blackStage(Scene& scene);
// The shadow tests' stage: a black stage, a camera at the origin looking down -z and a sun from
// behind it, a little from the side, casting shadows at full strength.
void sunlitStage(Scene& scene);

// How many distinct colours an image has (coarse, 5 bits a channel).
std::size_t distinctColours(const Image& image);
glm::vec3 meanColour(const Image& image, int x0, int y0, int x1, int y1);
double difference(const Image& a, const Image& b);  // mean absolute channel difference, 0..255

}  // namespace rb::test
