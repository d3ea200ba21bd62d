#pragma once
// A course as read from its file: the track path, its look, its scenery and its placed objects.
// Lengths in world units (cm), angles in degrees. The track runs downhill along -z; +x is the
// player's left.
#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace rb {

// A bad course file: the message names the file, the line and what was expected.
class CourseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Walls { Both, Left, Right, None };

struct TrackPoint {
  glm::vec3 at{0.0f};
  float width = 0.0f;   // full width of the surface
  float bank = 0.0f;    // degrees; positive raises the left edge
  Walls walls = Walls::Both;  // on the stretch from this point to the next
};

struct TrackGap {
  float at = 0.0f;      // distance along the track where the surface stops
  float length = 0.0f;
};

struct TrackRamp {
  float at = 0.0f;      // distance along the track where the rise starts
  float length = 0.0f;  // the rise
  float height = 0.0f;  // at its lip
  float back = 0.0f;    // the fall back to the track after the lip (0 over a gap)
};

struct TrackSpec {
  float width = 600.0f;
  float wallHeight = 60.0f;
  float step = 100.0f;      // distance between cross-sections
  int lanes = 8;            // quads across
  float stripeEvery = 600.0f;
  std::vector<TrackPoint> points;
  std::vector<TrackGap> gaps;
  std::vector<TrackRamp> ramps;
};

// What the file says of the course's light; a value it leaves out keeps the race scene's own.
struct CourseLook {
  std::optional<glm::vec3> skyTop;
  std::optional<glm::vec3> skyHorizon;
  std::optional<glm::vec3> fogColor;
  std::optional<float> fogStart;
  std::optional<float> fogEnd;
  std::optional<glm::vec3> ambient;       // the light from the sky above
  std::optional<glm::vec3> sunDirection;  // the way the light travels (down: y < 0)
  std::optional<glm::vec3> sunColor;
  std::map<std::string, glm::vec3, std::less<>> palette;  // by name: "track", "grass", ...
  glm::vec3 color(std::string_view name, glm::vec3 fallback) const;
};

struct TerrainSpec {
  float width = 3000.0f;   // beside each wall
  float drop = 120.0f;     // below the track edge where the terrain starts
  float hills = 400.0f;    // how high it climbs at its far edge
  bool solid = false;      // give it colliders (otherwise a ball that leaves the track falls)
};

struct ScenerySpec {
  int trees = 0;
  int rocks = 0;
  int mountains = 0;
  unsigned seed = 1;
};

struct PlacedObject {
  std::string kind;
  std::string id;          // the object's name; kind_N when the file gives none
  std::optional<glm::vec3> at;  // absolute position, or:
  float s = 0.0f;          // distance along the track
  float x = 0.0f;          // offset to the left of the centre line
  float y = 0.0f;          // height above the track surface
  float yaw = 0.0f;        // degrees, about +y, relative to the track direction when placed by s
  std::optional<glm::vec3> size;
  std::optional<float> radius;
  nlohmann::json params;   // every other field, for the kind's behaviour
  int line = 0;            // where it is in the file
};

// The course's special mission (the file's "mission" block): its kind (0 bomb, 1 teleport,
// 2 collect, 3 reactive, 4 laserBoom), the collect goal and the arming radii of laser mines.
struct CourseMission {
  int kind = 0;
  int goal = 100;
  float laserMin = 150.0f;
  float laserMax = 250.0f;
  float laserMin2 = 250.0f;
  float laserMax2 = 400.0f;
};

// Its kind's name in course files: "bomb", "teleport", "collect", "reactive", "laserBoom".
const std::vector<std::string>& missionKindNames();

struct Course {
  std::string file;
  std::uint64_t contentHash = 0;  // of the file's bytes: tells a ghost of another version apart
  std::string name;
  std::string title;
  TrackSpec track;
  CourseLook look;
  TerrainSpec terrain;
  ScenerySpec scenery;
  std::vector<PlacedObject> objects;
  std::optional<CourseMission> mission;
};

// Reads and checks a course file; throws CourseError.
Course loadCourse(const std::filesystem::path& file);
// The same from text, named as `file` in messages.
Course parseCourse(std::string_view text, const std::string& file);
// Only the mission of a course file, for screens that list the levels without building them;
// nothing when the file has none or cannot be read.
std::optional<CourseMission> readCourseMission(const std::filesystem::path& file);

}  // namespace rb
