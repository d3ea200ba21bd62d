#pragma once
// The menu camera: it glides to named poses ("title", "load", "color", "main", "present",
// "stage0" to "stage7", "lvl00" to "lvl19", ...) that the menu's builders register, and fades the
// view out before a scene change.
//
// The glide runs on real time (menus move while a popup freezes the game): an ease-in-out from
// where the camera is to the new pose over glideSeconds. An unknown pose name is logged once and
// leaves the camera where it is. Scene set-up: camera (the main camera's object, driven here),
// screenColorTrans (its screen fade), colorCorrection and bloomEffect (switched by the lighting
// quality).
//
// The graphics settings of plain record 0 apply when the camera starts and again whenever a
// setter or the quality check asks: "quality" "2" colour correction and bloom, "1" bloom only,
// anything else neither; "shadows" "0" to "2" is the renderer's quality preset, anything else
// the lowest.
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace rb {

class Bloom;
class ColorCorrection;
class GameObject;
class ScreenFade;

// What the setters and the quality check ask of a camera that shows the graphics settings.
class GraphicsSettingsView {
 public:
  virtual ~GraphicsSettingsView() = default;
  virtual void updateQuality() = 0;
  virtual void updateVision() = 0;
};

class CameraFollowMenu : public Component, public SingleInstance<CameraFollowMenu>, public GraphicsSettingsView {
  RB_COMPONENT(CameraFollowMenu)

 public:
  // A pose: where the camera stands and the point it looks at, in world units.
  struct Pose {
    glm::vec3 position{0.0f};
    glm::vec3 target{0.0f, 0.0f, -1.0f};
  };

  static constexpr float kFadeInSeconds = 0.5f;
  static constexpr float kSecondsPerDamping = 0.5f;  // setCamDamp(v): a glide takes v x this

  GameObject* camera = nullptr;
  ScreenFade* screenColorTrans = nullptr;
  ColorCorrection* colorCorrection = nullptr;
  Bloom* bloomEffect = nullptr;
  float glideSeconds = 1.4f;
  std::string startPose = "title";  // taken at once when the scene starts

  CameraFollowMenu();

  void addPose(std::string name, glm::vec3 position, glm::vec3 target);
  bool hasPose(std::string_view name) const;
  void setMenuAnim(std::string_view pose);
  // Jumps to a pose without a glide.
  void snapTo(std::string_view pose);
  void setCamDamp(float value);
  void fadeOut(float seconds);
  void fadeIn();
  void updateQuality() override;
  void updateVision() override;

  // The pose last asked for ("" before any), and whether the camera is still on its way.
  const std::string& currentPose() const { return current_; }
  bool gliding() const { return t_ < 1.0f; }
  const Pose& viewNow() const { return now_; }

  void awake() override;
  void start() override;
  void lateUpdate() override;

 private:
  const Pose* find(std::string_view name);
  void apply();

  std::map<std::string, Pose, std::less<>> poses_;
  std::set<std::string, std::less<>> reported_;
  std::string current_;
  Pose from_;
  Pose to_;
  Pose now_;
  float t_ = 1.0f;
};

}  // namespace rb
