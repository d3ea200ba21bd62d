#pragma once
// The world map's scene content, by level index: the details pages' panels, texts and buttons,
// the 3D map's path lines and medals, and the medal pictures. Filled by the scene builder; what
// is missing is skipped. MapsManager holds it, and its duties reach the parts through it.
#include <array>
#include <glm/glm.hpp>
#include <string>

namespace rb {

class Animator;
class GameObject;
class CanvSwitch;
class SpriteRenderer;
class UiButton;
class UiImage;
class UiText;

class WorldMapParts {
 public:
  static constexpr int kLevels = 20;

  // A medal's picture: a procedural sprite and its tint (the UI image and the map sprite).
  struct MedalSprite {
    std::string sprite;
    glm::vec4 color{1.0f};
  };

  template <class T>
  using PerLevel = std::array<T*, kLevels>;

  CanvSwitch* pages = nullptr;  // the menu's page switcher (found in the scene when not set)
  PerLevel<Animator> map_detail_time{};
  PerLevel<UiImage> map_detail_time_medal{};
  PerLevel<Animator> map_detail_time_text_anim{};
  PerLevel<UiText> map_detail_time_text{};  // from map_detail_time_text_anim's objects
  PerLevel<Animator> map_detail_artifact{};
  PerLevel<Animator> map_detail_enemy{};
  PerLevel<Animator> map_detail_spec{};
  PerLevel<UiText> map_detail_artifact_text{};
  PerLevel<UiText> map_detail_enemy_text{};
  PerLevel<UiText> map_detail_spec_text{};
  PerLevel<UiText> but_play_text{};
  PerLevel<Animator> but_play_text_anim{};  // from but_play_text's objects
  PerLevel<UiButton> but_leaders{};
  PerLevel<UiButton> but_enemy{};
  PerLevel<UiButton> but_spec{};
  PerLevel<GameObject> unavailable{};  // the note over the race buttons of a course that cannot be raced
  PerLevel<UiText> unavailable_text{};  // its reason
  PerLevel<Animator> world_line{};
  PerLevel<SpriteRenderer> world_medal{};
  std::array<MedalSprite, 4> medal_sprites{};  // by medal code: gold, silver, bronze, none
  // Levels whose course holds a special mission (the scene builder reads the courses; levels 0
  // and 19 never have one).
  std::array<bool, kLevels> missionOffered = racingLevels();

  static constexpr std::array<bool, kLevels> racingLevels() {
    std::array<bool, kLevels> levels{};
    for (int i = 1; i + 1 < kLevels; ++i) levels[static_cast<std::size_t>(i)] = true;
    return levels;
  }
  static bool validLevel(int level) { return level >= 0 && level < kLevels; }
  // The part of a level, nullptr for a level that does not exist or a part not set.
  template <class T>
  static T* at(const PerLevel<T>& parts, int level) {
    return validLevel(level) ? parts[static_cast<std::size_t>(level)] : nullptr;
  }

  // Fills the parts found on other parts' objects (the time texts, the play captions' fades).
  void findDerivedParts();
  // Both pictures of a level's medal (0 gold to 3 none).
  void showMedal(int level, int medal);
  // The path line to the next level (or stage) is drawn.
  void lineGo(int index);
  void stopLines();
};

}  // namespace rb
