/*
 * Turns a track's control points into evenly cut cross-sections and answers position questions
 * from them. The constructor first builds a fine curve with running lengths, then picks the
 * distances to cut at, and interpolates one sample per cut. Those samples are sorted by distance,
 * which the binary search in at() relies on. surfacePoint() and project() both go through at(), so
 * they share one blended frame and are near inverses of each other.
 */
#include "content/course/CoursePath.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <glm/gtc/constants.hpp>

namespace rb {

namespace {

struct Dense {
  glm::vec3 position;
  float s;
  std::size_t segment;  // control point before it
  float t;              // 0..1 within that segment
};

glm::vec3 catmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

// Has zero slope at 0 and 1, so width and bank ease through each control point without a kink.
float smooth(float u) { return u * u * (3.0f - 2.0f * u); }

// Overlapping ramps add up. A ramp at 100 with length 40, height 20 and back 20 lifts by 5 at 120,
// by 20 at the lip (140), by 10 at 150 and by nothing from 160 on. With no back the lift drops
// from full height to zero just past the lip.
float rampLift(const std::vector<TrackRamp>& ramps, float s) {
  float lift = 0.0f;
  for (const TrackRamp& r : ramps) {
    if (s >= r.at && s <= r.at + r.length) {
      const float u = (s - r.at) / r.length;
      lift += r.height * u * u;  // steepest at the lip: a kicker
    } else if (r.back > 0 && s > r.at + r.length && s < r.at + r.length + r.back) {
      lift += r.height * (1.0f - smooth((s - r.at - r.length) / r.back));
    }
  }
  return lift;
}

std::vector<Dense> denseCurve(const TrackSpec& track, float& s) {
  const auto& pts = track.points;
  const std::size_t n = pts.size();
  if (n < 2) throw std::invalid_argument("a track needs at least two control points");
  // The curve needs a neighbour beyond each end, so the end points are mirrored: points at 0 and
  // 100 give one at -100. The index is signed because the first segment asks for -1.
  auto point = [&](long i) {
    if (i < 0) return 2.0f * pts[0].at - pts[1].at;
    if (static_cast<std::size_t>(i) >= n) return 2.0f * pts[n - 1].at - pts[n - 2].at;
    return pts[static_cast<std::size_t>(i)].at;
  };
  constexpr int kDense = 32;
  std::vector<Dense> dense;
  dense.reserve((n - 1) * kDense + 1);
  s = 0.0f;
  for (std::size_t seg = 0; seg + 1 < n; ++seg) {
    const long i = static_cast<long>(seg);
    for (int k = 0; k < kDense; ++k) {
      const float t = static_cast<float>(k) / kDense;
      const glm::vec3 p = catmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), t);
      if (!dense.empty()) s += glm::length(p - dense.back().position);
      dense.push_back({p, s, seg, t});
    }
  }
  // Each segment stops at t = 31/32, so the last control point is added here. It counts as the end
  // of segment n - 2, which keeps pts[seg + 1] in range for the constructor.
  s += glm::length(pts.back().at - dense.back().position);
  dense.push_back({pts.back().at, s, n - 2, 1.0f});
  return dense;
}

}  // namespace

float CoursePath::curveLength(const TrackSpec& track) {
  float s = 0.0f;
  denseCurve(track, s);
  return s;
}

CoursePath::CoursePath(const TrackSpec& track) : gaps_(track.gaps) {
  const auto& pts = track.points;
  float s = 0.0f;
  const std::vector<Dense> dense = denseCurve(track, s);

  // Where to cut cross-sections: every step, and exactly at gap and ramp edges.
  std::vector<float> cuts;
  // The step must be above zero, or this loop never ends.
  for (float c = 0.0f; c < s; c += track.step) cuts.push_back(c);
  cuts.push_back(s);
  for (const TrackGap& g : track.gaps) cuts.insert(cuts.end(), {g.at, g.at + g.length});
  // Seven inner cuts let the samples follow the ramp's curved profile even when the step is longer
  // than the ramp.
  for (const TrackRamp& r : track.ramps)
    for (int k = 1; k < 8; ++k) cuts.push_back(r.at + r.length * static_cast<float>(k) / 8.0f);
  for (const TrackRamp& r : track.ramps) cuts.insert(cuts.end(), {r.at, r.at + r.length, r.at + r.length + r.back});
  std::erase_if(cuts, [&](float c) { return c < 0.0f || c > s; });
  std::sort(cuts.begin(), cuts.end());
  // Of cuts less than 1 apart the earlier stays. Keeping samples apart matters to project(), which
  // divides by the squared distance between neighbours.
  cuts.erase(std::unique(cuts.begin(), cuts.end(), [](float a, float b) { return b - a < 1.0f; }), cuts.end());

  // The cuts are sorted, so d only moves forward and one pass over the dense points serves them
  // all.
  std::size_t d = 0;
  for (float c : cuts) {
    while (d + 2 < dense.size() && dense[d + 1].s < c) ++d;
    const Dense& a = dense[d];
    const Dense& b = dense[d + 1];
    const float u = b.s > a.s ? std::clamp((c - a.s) / (b.s - a.s), 0.0f, 1.0f) : 0.0f;
    PathSample sample;
    sample.s = c;
    sample.centre = glm::mix(a.position, b.position, u);
    sample.forward = glm::normalize(b.position - a.position);
    const std::size_t seg = a.segment;
    // A point that opens the next segment has t = 0, but seen from this segment it is the end.
    // Halfway from 31/32 the result is 0.984; blending towards 0 would give 0.484 and a jump in
    // width and bank.
    const float t = glm::mix(a.t, b.segment == seg ? b.t : 1.0f, u);
    sample.width = glm::mix(pts[seg].width, pts[seg + 1].width, smooth(t));
    sample.bank = glm::mix(pts[seg].bank, pts[seg + 1].bank, smooth(t));
    sample.walls = pts[seg].walls;
    // The forward direction must not be vertical, as the cross product would then have no length
    // to normalize.
    const glm::vec3 flatLeft = glm::normalize(glm::cross(sample.forward, glm::vec3(0, 1, 0)));
    const glm::vec3 flatUp = glm::cross(flatLeft, sample.forward);
    const float bank = glm::radians(sample.bank);
    // A positive bank raises the left edge.
    sample.left = std::cos(bank) * flatLeft + std::sin(bank) * flatUp;
    sample.up = glm::normalize(glm::cross(sample.left, sample.forward));
    sample.lift = rampLift(track.ramps, c);
    sample.centre.y += sample.lift;
    samples_.push_back(sample);
  }
  // Testing the midpoint avoids the edges, which inGap() leaves out. With a gap from 100 to 130,
  // the sample at 100 has no surface ahead and the one at 130 has it again.
  for (std::size_t i = 0; i + 1 < samples_.size(); ++i)
    samples_[i].surfaceAhead = !inGap(0.5f * (samples_[i].s + samples_[i + 1].s));
  samples_.back().surfaceAhead = false;
}

bool CoursePath::inGap(float s) const {
  return std::any_of(gaps_.begin(), gaps_.end(), [&](const TrackGap& g) { return s > g.at && s < g.at + g.length; });
}

// Walls and surfaceAhead are not blended but come from the earlier sample, even when s falls
// exactly on the later one.
PathSample CoursePath::at(float s) const {
  s = std::clamp(s, 0.0f, length());
  auto it = std::lower_bound(samples_.begin(), samples_.end(), s, [](const PathSample& p, float v) { return p.s < v; });
  if (it == samples_.begin()) return samples_.front();
  if (it == samples_.end()) return samples_.back();
  const PathSample& b = *it;
  const PathSample& a = *(it - 1);
  const float u = b.s > a.s ? (s - a.s) / (b.s - a.s) : 0.0f;
  PathSample out = a;
  out.s = s;
  out.centre = glm::mix(a.centre, b.centre, u);
  out.forward = glm::normalize(glm::mix(a.forward, b.forward, u));
  out.left = glm::normalize(glm::mix(a.left, b.left, u));
  out.up = glm::normalize(glm::mix(a.up, b.up, u));
  out.width = glm::mix(a.width, b.width, u);
  out.bank = glm::mix(a.bank, b.bank, u);
  out.lift = glm::mix(a.lift, b.lift, u);
  return out;
}

glm::vec3 CoursePath::surfacePoint(float s, float x, float h) const {
  const PathSample p = at(s);
  return p.centre + p.left * x + p.up * h;
}

// Checks every stretch of the centre line, so the cost grows with the track's length. The offsets
// are then measured along the blended left and up of the nearest point.
CoursePath::Projection CoursePath::project(const glm::vec3& point) const {
  std::size_t best = 0;
  float bestDistance = INFINITY;
  for (std::size_t i = 0; i + 1 < samples_.size(); ++i) {
    const glm::vec3 a = samples_[i].centre;
    const glm::vec3 ab = samples_[i + 1].centre - a;
    const float u = std::clamp(glm::dot(point - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    const float distance = glm::length(point - (a + ab * u));
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  const PathSample& a = samples_[best];
  const PathSample& b = samples_[std::min(best + 1, samples_.size() - 1)];
  const glm::vec3 ab = b.centre - a.centre;
  const float len2 = glm::dot(ab, ab);
  const float u = len2 > 0 ? std::clamp(glm::dot(point - a.centre, ab) / len2, 0.0f, 1.0f) : 0.0f;
  const PathSample p = at(glm::mix(a.s, b.s, u));
  return {p.s, glm::dot(point - p.centre, p.left), glm::dot(point - p.centre, p.up)};
}

}  // namespace rb
