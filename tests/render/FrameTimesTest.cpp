// The benchmark's figures and picture: median, 99th percentile (nearest rank) and worst frame of
// a run whatever the order the frames came in, and a histogram whose bars stand where the frames
// fell.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/FrameTimes.h"

namespace rb {
namespace {

TEST(FrameTimesTest, MedianP99AndWorstByNearestRankWhateverTheOrder) {
  std::vector<double> hundred;
  for (int i = 100; i >= 1; --i) hundred.push_back(i);  // 100 frames, slowest first
  std::vector<double> withSpike(199, 10.0);
  withSpike.push_back(80.0);
  struct Case {
    const char* name;
    std::vector<double> millis;
    FrameTimeSummary expected;
  };
  const std::vector<Case> cases = {
      {"no frames", {}, {0, 0.0, 0.0, 0.0}},
      {"one frame", {7.0}, {1, 7.0, 7.0, 7.0}},
      {"1 to 100 ms", hundred, {100, 50.0, 99.0, 100.0}},
      {"one spike in 200 is above the 99th percentile", withSpike, {200, 10.0, 10.0, 80.0}},
      {"three", {3.0, 1.0, 2.0}, {3, 2.0, 3.0, 3.0}},
  };
  for (const Case& c : cases) {
    const FrameTimeSummary s = summarizeFrameTimes(c.millis);
    EXPECT_EQ(s.frames, c.expected.frames) << c.name;
    EXPECT_DOUBLE_EQ(s.median, c.expected.median) << c.name;
    EXPECT_DOUBLE_EQ(s.p99, c.expected.p99) << c.name;
    EXPECT_DOUBLE_EQ(s.worst, c.expected.worst) << c.name;
  }
}

TEST(FrameTimesTest, EachRunIsABandWhoseBarsStandWhereItsFramesFell) {
  const std::vector<FrameTimeRun> runs = {{"steady", std::vector<double>(50, 10.2)},
                                          {"slow", std::vector<double>(50, 400.0)}};
  const Image picture = frameTimeHistogram(runs);
  const int buckets = static_cast<int>(kHistogramRangeMs / kHistogramBucketMs);
  ASSERT_GT(picture.width, 0);
  const int barWidth = picture.width / buckets;
  const int bandHeight = picture.height / 2;
  auto lit = [&](int bucket, int band) {
    // A pixel near the bottom of the band, in the middle of the bar.
    const std::uint8_t* p = picture.at(bucket * barWidth + barWidth / 2, band * bandHeight + bandHeight * 3 / 4);
    return p[2] > 200;  // the bars are light blue; the background and the budget line are not
  };
  const int steadyBucket = static_cast<int>(10.2 / kHistogramBucketMs);
  EXPECT_TRUE(lit(steadyBucket, 0));
  EXPECT_FALSE(lit(steadyBucket - 1, 0));
  EXPECT_FALSE(lit(steadyBucket + 1, 0));
  EXPECT_TRUE(lit(buckets - 1, 1)) << "frames beyond the range fall in the last bar";
  EXPECT_FALSE(lit(steadyBucket, 1));
}

}  // namespace
}  // namespace rb
