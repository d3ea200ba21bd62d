#pragma once
// The automatic quality check of a device that has never started the training: the menu
// measures its frame rate for a moment and lowers the lighting quality and the visibility step
// by step while the device is too slow. It only writes plain record 0; the next commit keeps it.
//
//   stage 1 (after 1.5 s):  below 56 fps with "quality" "2": "quality" "1", then stage 2;
//                           56 to 58 fps: "shadows" "1"; otherwise nothing.
//   stage 2 (0.5 s later):  below 50 fps and "shadows" not "0": "shadows" "0", then stage 3.
//   stage 3 (0.5 s later):  below 50 fps and "quality" "1": "quality" "0".
//
// A choice the player makes while the check runs wins: a stage that finds the settings other
// than the check left them stops it. The rate is 1 over the real duration of the last frame
// measured. Headless runs have a fixed
// frame interval; forceFrameTime makes a run measure a slow device.
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"
#include "store/RecordKeys.h"

namespace rb {

// What the menu asks of the quality check at its start.
class QualityChecker {
 public:
  virtual ~QualityChecker() = default;
  virtual void StartUpdate() = 0;
};

class QualityCheck : public Component, public SingleInstance<QualityCheck>, public QualityChecker {
  RB_COMPONENT(QualityCheck)

 public:
  static constexpr double kMeasureAfter = 1.0;
  static constexpr double kFirstStageAfter = 1.5;
  static constexpr double kNextStageAfter = 0.5;
  static constexpr float kSlowRate = 56.0f;
  static constexpr float kFairRate = 58.0f;
  static constexpr float kTooSlowRate = 50.0f;

  float fpsCount = 0.0f;

  QualityCheck();

  void StartUpdate() override;
  // The frame time measured from now on instead of the real one (seconds; 0: the real one).
  void forceFrameTime(float seconds) { forcedFrameSeconds_ = seconds; }
  // Whether a check is under way (measuring or waiting for a stage).
  bool running() const { return running_; }

  void awake() override;
  void update() override;

 private:
  void startMeasuring();
  void stopUpdating1();
  void stopUpdating2();
  void stopUpdating3();
  void measureAgain(const char* stage);
  void finish();
  // Whether the settings are still as the check found or left them.
  bool untouched() const;
  void remember();
  void store(PlainKey key, std::string_view value);
  // The menu camera and the settings buttons show the new value.
  static void showQuality();
  static void showVisibility();

  std::string quality_;
  std::string shadows_;
  float forcedFrameSeconds_ = 0.0f;
  bool measuring_ = false;
  bool running_ = false;
};

}  // namespace rb
