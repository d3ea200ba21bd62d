/*
 * Maps a quality level to its fixed preset; a level other than 0 or 1 gets the high one.
 */
#include "platform/render/GraphicsQuality.h"

namespace rb {

QualityPreset GraphicsQuality::presetFor(int level) {
  switch (level) {
    case 0: return {0, 0.0f, 1, 6000.0f, 0.35f, 0.75f, 0.5f};
    case 1: return {1024, 1500.0f, 1, 10000.0f, 0.7f, 1.0f, 0.75f};
    default: return {2048, 2500.0f, 4, 16000.0f, 1.0f, 1.0f, 1.0f};
  }
}

}  // namespace rb
