#pragma once
// Static scenery below its object merged into batches when the scene starts (one draw call per
// material instead of one per piece); afterwards it does nothing.
#include <cstddef>

#include "platform/core/Component.h"

namespace rb {

class StaticCombine : public Component {
  RB_COMPONENT(StaticCombine)

 public:
  std::size_t batchCount() const { return batches_; }
  std::size_t mergedCount() const { return merged_; }

  void start() override;

 private:
  std::size_t batches_ = 0;
  std::size_t merged_ = 0;
};

}  // namespace rb
