#pragma once
// How the player's four balls look, wherever they are shown (the menu's ball models, the ball
// page, the race): from data/config/balls.json. A ball is named by its parameter record, 28 to
// 31; any other record (27, the fixed ball) looks like ball 1, the way the ball page shows it.
#include <array>
#include <filesystem>
#include <string>

#include <glm/glm.hpp>

namespace rb {

struct BallLook {
  int record = 0;
  std::string name;      // text id of the ball's name
  glm::vec3 color{1.0f};  // body colour, multiplied with the pattern
  std::string texture;   // the pattern: a procedural texture name
  glm::vec3 sparks{1.0f};  // the colour change's particle colour
  std::string ability;   // the ability button's icon (sprite name)
};

class BallLooks {
 public:
  static constexpr int kBalls = 4;
  static constexpr int kFirstRecord = 28;

  // Reads and checks the file; throws std::runtime_error naming what is wrong.
  static BallLooks load(const std::filesystem::path& file);
  static std::filesystem::path defaultFile();
  // The game's looks, read once per process from the data folder.
  static const BallLooks& game();

  // The look of the ball with this parameter record; ball 1's for any other.
  const BallLook& of(int record) const;
  // Ball 1 to 4 (1-based), as the ball page lists them.
  const BallLook& ball(int number) const { return looks_.at(static_cast<std::size_t>(number - 1)); }

 private:
  std::array<BallLook, kBalls> looks_{};
};

}  // namespace rb
