/*
 * Merges the object's static renderers once in start, keeps and logs the resulting counts, then
 * disables the component because no work is left for later frames.
 */
#include "effects/StaticCombine.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/StaticBatch.h"

namespace rb {

void StaticCombine::start() {
  const StaticBatchResult result = combineStatic(gameObject());
  batches_ = result.batches.size();
  merged_ = result.merged;
  log().info("StaticCombine " + gameObject().path() + ": " + std::to_string(merged_) + " renderers into " +
             std::to_string(batches_) + " batches");
  setEnabled(false);
}

}  // namespace rb
