/*
 * Reduces a run's frame times to a few figures and paints runs as stacked histogram bands. Both
 * work from the raw milliseconds: the summary sorts its own copy and reads ranks from it, while
 * the picture counts frames per bucket and scales each band by its own frame count, so runs of
 * different length compare.
 */
#include "platform/render/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace rb {

namespace {

constexpr int kBarWidth = 8;
constexpr int kBandHeight = 120;
constexpr int kGap = 8;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// The value at a rank (1-based, nearest rank) of sorted values.
double atRank(const std::vector<double>& sorted, double fraction) {
  // Needs at least one value, which the caller's early return ensures. With 10 values, 0.5 gives
  // rank 5 (index 4) and 0.99 gives 9.9, rounded up to rank 10 (index 9).
  const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

void fill(Image& image, int x0, int y0, int x1, int y1, const std::uint8_t (&rgb)[3]) {
  // The far edges x1 and y1 are exclusive, and the rectangle is clipped to the image.
  for (int y = std::max(y0, 0); y < std::min(y1, image.height); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, image.width); ++x) {
      std::uint8_t* p = image.at(x, y);
      p[0] = rgb[0];
      p[1] = rgb[1];
      p[2] = rgb[2];
      p[3] = 255;
    }
}

}  // namespace

FrameTimeSummary summarizeFrameTimes(std::vector<double> millis) {
  FrameTimeSummary summary;
  summary.frames = millis.size();
  if (millis.empty()) return summary;
  std::sort(millis.begin(), millis.end());
  summary.median = atRank(millis, 0.5);
  summary.p99 = atRank(millis, 0.99);
  summary.worst = millis.back();
  return summary;
}

Image frameTimeHistogram(const std::vector<FrameTimeRun>& runs) {
  const int buckets = static_cast<int>(kHistogramRangeMs / kHistogramBucketMs);
  // No runs still gives one blank band rather than an image of no height.
  const int bands = std::max<int>(static_cast<int>(runs.size()), 1);
  Image image(buckets * kBarWidth, bands * (kBandHeight + kGap));
  fill(image, 0, 0, image.width, image.height, {24, 24, 28});
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const int top = static_cast<int>(r) * (kBandHeight + kGap);
    std::vector<std::size_t> counts(static_cast<std::size_t>(buckets), 0);
    for (double ms : runs[r].millis) {
      const int bucket = std::clamp(static_cast<int>(ms / kHistogramBucketMs), 0, buckets - 1);
      ++counts[static_cast<std::size_t>(bucket)];
    }
    // At least 1, so a run without frames divides by one and draws no bars.
    const double frames = std::max<double>(static_cast<double>(runs[r].millis.size()), 1.0);
    for (int b = 0; b < buckets; ++b) {
      const double share = static_cast<double>(counts[static_cast<std::size_t>(b)]) / frames;
      // Square root so a tail of a few frames still shows beside the peak.
      const int height = static_cast<int>(std::lround(std::sqrt(share) * kBandHeight));
      // Bars grow up from the band's bottom and stop a pixel short of the next. A bucket with 1%
      // of the frames has root 0.1 and stands 12 pixels high.
      fill(image, b * kBarWidth, top + kBandHeight - height, (b + 1) * kBarWidth - 1, top + kBandHeight,
           {120, 190, 255});
    }
    // 16.67 ms is 33.3 buckets of 8 pixels, so the line starts at x = 266.
    const int budget = static_cast<int>(kFrameBudgetMs / kHistogramBucketMs * kBarWidth);
    fill(image, budget, top, budget + 2, top + kBandHeight, {230, 60, 50});
  }
  return image;
}

}  // namespace rb
