#pragma once
// Frame times of a benchmark run: the figures it prints (median, 99th percentile, worst) and a
// histogram picture of each run, so a slow tail shows at a glance beside the median.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/render/Image.h"

namespace rb {

struct FrameTimeSummary {
  std::size_t frames = 0;
  double median = 0.0;  // milliseconds
  double p99 = 0.0;     // the frame time 99% of frames stay at or under (nearest rank)
  double worst = 0.0;
};

FrameTimeSummary summarizeFrameTimes(std::vector<double> millis);

struct FrameTimeRun {
  std::string label;           // "quality 2"
  std::vector<double> millis;  // one per frame
};

// One band per run, stacked top to bottom: a bar per kHistogramBucketMs of frame time up to
// kHistogramRangeMs (longer frames fall in the last bar), each as tall as the share of frames in
// it, and a red line at the 60 fps frame budget.
inline constexpr double kHistogramBucketMs = 0.5;
inline constexpr double kHistogramRangeMs = 50.0;
Image frameTimeHistogram(const std::vector<FrameTimeRun>& runs);

}  // namespace rb
