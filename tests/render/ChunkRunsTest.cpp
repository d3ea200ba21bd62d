// The view draws a large mesh's chunks in runs of neighbours, nearest run first, so that the
// depth test turns away what lies behind before it is shaded.
#include <gtest/gtest.h>

#include "platform/gl/GlResources.h"

namespace rb {
namespace {

// Ten chunks of 30 indices in a row along x, 100 apart, each 10 in radius.
std::vector<GlMeshChunk> rowOfChunks() {
  std::vector<GlMeshChunk> chunks;
  for (int i = 0; i < 10; ++i) chunks.push_back({i * 30, 30, {static_cast<float>(i) * 100.0f, 0.0f, 0.0f}, 10.0f});
  return chunks;
}

std::vector<std::pair<GLsizei, GLsizei>> ranges(const std::vector<GlChunkRun>& runs) {
  std::vector<std::pair<GLsizei, GLsizei>> out;
  for (const GlChunkRun& run : runs) out.emplace_back(run.first, run.count);
  return out;
}

TEST(ChunkRuns, NeighboursJoinUpToTheRunLengthAndTheNearestRunComesFirst) {
  const auto all = [](const GlMeshChunk&) { return true; };
  ASSERT_EQ(kNearFirstRun, 6);
  // Runs start in index order: chunks 0 to 5, then 6 to 9.
  const auto fromStart = nearFirstRuns(rowOfChunks(), {-50.0f, 0.0f, 0.0f}, all);
  EXPECT_EQ(ranges(fromStart), (std::vector<std::pair<GLsizei, GLsizei>>{{0, 180}, {180, 120}}));
  // From beyond the last chunk the run of 6 to 9 comes first.
  const auto fromEnd = nearFirstRuns(rowOfChunks(), {950.0f, 0.0f, 0.0f}, all);
  EXPECT_EQ(ranges(fromEnd), (std::vector<std::pair<GLsizei, GLsizei>>{{180, 120}, {0, 180}}));
  EXPECT_FLOAT_EQ(fromEnd.front().distance, 950.0f - 900.0f - 10.0f) << "to the nearest chunk's bounds";
  EXPECT_FLOAT_EQ(fromEnd.back().distance, 950.0f - 500.0f - 10.0f);
}

TEST(ChunkRuns, ALeftOutChunkEndsARunAndIsNotDrawn) {
  const auto notThree = [](const GlMeshChunk& chunk) { return chunk.first != 90; };
  const auto runs = nearFirstRuns(rowOfChunks(), {350.0f, 0.0f, 500.0f}, notThree);
  GLsizei drawn = 0;
  for (const GlChunkRun& run : runs) drawn += run.count;
  EXPECT_EQ(drawn, 9 * 30);
  // Chunks 0..2 and 4..9: the eye stands over chunk 3, nearer chunk 4 than chunk 2.
  EXPECT_EQ(ranges(runs), (std::vector<std::pair<GLsizei, GLsizei>>{{120, 180}, {0, 90}}));
  EXPECT_TRUE(nearFirstRuns(rowOfChunks(), {}, [](const GlMeshChunk&) { return false; }).empty());
}

}  // namespace
}  // namespace rb
