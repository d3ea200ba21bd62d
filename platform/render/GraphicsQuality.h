#pragma once
// The graphics quality presets 0 (low), 1 (medium) and 2 (high): shadow map size and reach,
// draw distance, particle budget, the 3D scene's resolution and how much of a course's scenery
// is built. One engine-wide service; the settings screens set the
// level and the renderer reads the preset every frame.
namespace rb {

struct QualityPreset {
  int shadowMapSize;      // texels per side; 0: no shadows
  float shadowDistance;   // world units from the camera that shadows cover
  int shadowFilterTaps;   // filtered lookups: 1 (2x2 texels) or 4 (soft)
  float drawDistance;     // far clip used by the renderer, world units
  float particleBudget;   // fraction of each emitter's rate that is emitted
  float renderScale;      // the 3D scene's resolution relative to the screen (the UI stays sharp)
  float sceneryDensity;   // fraction of a course's trees and rocks built with the scene
};

class GraphicsQuality {
 public:
  static constexpr int kLevels = 3;
  static QualityPreset presetFor(int level);

  int level() const { return level_; }
  // Out-of-range levels count as the nearest valid one.
  void setLevel(int level) { level_ = level < 0 ? 0 : level >= kLevels ? kLevels - 1 : level; }
  QualityPreset preset() const { return presetFor(level_); }

 private:
  int level_ = 2;
};

}  // namespace rb
