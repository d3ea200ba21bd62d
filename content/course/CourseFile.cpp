// Reading and checking course files. Every bad value is reported with the file, its line and
// what was expected; the first one found stops the read.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "content/course/Course.h"
#include "content/course/CoursePath.h"
#include "content/course/HexColour.h"
#include "content/course/JsonLines.h"
#include "content/course/PlacedKinds.h"

namespace rb {

namespace {

using nlohmann::json;

// Farthest any coordinate or distance of a course may be (cm).
constexpr float kFar = 1e6f;

// Checks parsed JSON values and converts them to course types. A JSON value does not know where it
// stood in the text, so a pointer such as "/track/points/2" travels beside it and is turned into a
// line when a check fails. The reader keeps references to the file name and the line table, so
// both must outlive it.
class Reader {
 public:
  Reader(const std::string& file, const JsonLines& lines) : file_(file), lines_(lines) {}

  // Throws, so the code after a failed check may use the value without an else. The noreturn mark
  // also lets value-returning functions such as color and readWalls end in a call to it.
  [[noreturn]] void fail(const std::string& pointer, const std::string& message) const {
    throw CourseError(file_ + ":" + std::to_string(lines_.lineOf(pointer)) + ": " + display(pointer) + ": " + message);
  }
  int line(const std::string& pointer) const { return lines_.lineOf(pointer); }

  // Stops on a misspelt field, which would otherwise be ignored and leave its default in force
  // without a word.
  void onlyKeys(const json& object, const std::string& pointer, std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : object.items()) {
      bool known = false;
      for (std::string_view k : keys) known |= k == key;
      if (!known) {
        std::string list;
        for (std::string_view k : keys) list += (list.empty() ? "" : ", ") + std::string(k);
        fail(pointer + "/" + key, "unknown field (expected one of: " + list + ")");
      }
    }
  }

  // The pointer is the parent's. A missing key is reported at the parent, since it has no place of
  // its own in the text; a value of the wrong type is reported at the key.
  const json& object(const json& parent, const std::string& pointer, const char* key) const {
    if (!parent.contains(key)) fail(pointer, std::string("missing \"") + key + "\"");
    const json& value = parent.at(key);
    if (!value.is_object()) fail(pointer + "/" + key, "expected an object, got " + value.dump());
    return value;
  }

  // Both bounds are inclusive. The comparison is made in double, before narrowing, so a value too
  // large for a float is refused and not converted.
  float number(const json& value, const std::string& pointer, float min, float max) const {
    if (!value.is_number())
      fail(pointer, "expected a number from " + fmt(min) + " to " + fmt(max) + ", got " + value.dump());
    const double v = value.get<double>();
    if (v < min || v > max) fail(pointer, "expected a number from " + fmt(min) + " to " + fmt(max) + ", got " + value.dump());
    return static_cast<float>(v);
  }
  // For optional fields: the fallback is returned as it is, without a check against min and max,
  // so callers must pass one that makes sense.
  float number(const json& parent, const std::string& pointer, const char* key, float fallback, float min,
               float max) const {
    return parent.contains(key) ? number(parent.at(key), pointer + "/" + key, min, max) : fallback;
  }

  glm::vec3 vec3(const json& value, const std::string& pointer) const {
    if (!value.is_array() || value.size() != 3 || !value[0].is_number() || !value[1].is_number() || !value[2].is_number())
      fail(pointer, "expected three numbers [x, y, z], got " + value.dump());
    // Written as a negated <= so that a NaN, for which the comparison is false, would be refused
    // too.
    for (int i = 0; i < 3; ++i)
      if (!(std::abs(value[i].get<double>()) <= kFar))
        fail(pointer, "expected coordinates from -" + fmt(kFar) + " to " + fmt(kFar) + ", got " +
                          value.dump());
    return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
  }

  // A value that is not a string and a string that parseHexColour turns down both fall through to
  // the same message.
  glm::vec3 color(const json& value, const std::string& pointer) const {
    if (value.is_string())
      if (const auto colour = parseHexColour(value.get<std::string>())) return *colour;
    fail(pointer, "expected a colour \"#rrggbb\", got " + value.dump());
  }

  // The type is tested first because get<std::string>() on another type throws the JSON library's
  // own exception, which carries no line of the file.
  std::string text(const json& value, const std::string& pointer) const {
    if (!value.is_string() || value.get<std::string>().empty()) fail(pointer, "expected a text, got " + value.dump());
    return value.get<std::string>();
  }

  // A number written with a fraction, such as 8.0, is refused even if it is whole. The range is
  // tested as long long, so a value too large for int is caught before the conversion to int
  // below.
  int integer(const json& parent, const std::string& pointer, const char* key, int fallback, int min, int max) const {
    if (!parent.contains(key)) return fallback;
    const json& value = parent.at(key);
    if (!value.is_number_integer() || value.get<long long>() < min || value.get<long long>() > max)
      fail(pointer + "/" + key, "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                                    ", got " + value.dump());
    return value.get<int>();
  }

 private:
  // A stream drops trailing zeros, so 50 prints as "50", where std::to_string would give
  // "50.000000". Large bounds come out in exponent form: kFar reads "1e+06".
  static std::string fmt(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
  }
  // "/objects/3/kind" reads as objects[3].kind.
  static std::string display(const std::string& pointer) {
    if (pointer.empty()) return "(file)";
    std::string out;
    std::size_t start = 1;
    // A failed find is clamped to the end of the string, so the last token moves start one past
    // the size and ends the loop. For "/objects/3/kind" (15 characters) start goes 1, 9, 11, 16.
    while (start <= pointer.size()) {
      const std::size_t end = std::min(pointer.find('/', start), pointer.size());
      const std::string token = pointer.substr(start, end - start);
      // A token of digits alone is shown as a list index, and an object key made of digits looks
      // the same; this affects the message and nothing else.
      if (!token.empty() && token.find_first_not_of("0123456789") == std::string::npos) {
        out += "[" + token + "]";
      } else {
        out += (out.empty() ? "" : ".") + token;
      }
      start = end + 1;
    }
    return out;
  }

  const std::string& file_;
  const JsonLines& lines_;
};

// Bounds that keep any file that passes within memory and the physics' mesh limits: a
// course is a few kilobytes nesting four levels deep, 60 km of track at most, about 10,000
// triangles of surface for the longest one we ship.
constexpr std::size_t kMaxFileBytes = 4u << 20;
constexpr int kMaxNesting = 32;
// Bounds the track's control points and also the points of an enemy_path.
constexpr std::size_t kMaxPoints = 2000;
constexpr std::size_t kMaxStretches = 1000;  // gaps, ramps
// Applied twice in readCourse: to the entries in the file, then to the objects left after coin
// runs have been expanded.
constexpr std::size_t kMaxObjects = 5000;
constexpr std::size_t kMaxPalette = 64;
constexpr double kMaxTrackTriangles = 1'000'000;

// Called before a list is walked, so an oversized one is refused without reading its entries.
void checkCount(const Reader& r, const json& list, const std::string& pointer, std::size_t most) {
  if (list.size() > most)
    r.fail(pointer, "expected at most " + std::to_string(most) + " entries, got " + std::to_string(list.size()));
}

// The track's surface and walls, estimated from the curve's length before anything is built.
void checkTriangleBudget(const Reader& r, const TrackSpec& track) {
  // Needs a track that has passed readTrack, whose lower bound of 10 on step keeps this division
  // from blowing up. A track 6000 long with step 100, one gap and one ramp counts 60 + 1 + 2 + 10
  // = 73 sections.
  const double sections = CoursePath::curveLength(track) / track.step + 1.0 + 2.0 * static_cast<double>(track.gaps.size()) +
                          10.0 * static_cast<double>(track.ramps.size());
  // Two triangles per quad, over the lanes plus a fixed six per section. With 73 sections and 8
  // lanes that is 73 x 2 x 14 = 2044. Kept in double so that an absurd course gives a large number
  // to compare and not an integer overflow.
  const double triangles = sections * 2.0 * (track.lanes + 6);
  if (triangles > kMaxTrackTriangles)
    r.fail("/track", "the track would take about " + std::to_string(static_cast<long long>(triangles)) +
                         " triangles (at most " + std::to_string(static_cast<long long>(kMaxTrackTriangles)) +
                         "): make it shorter, or its step longer, or its lanes fewer");
}

// A value that is not a string matches none of the four names and ends in the same failure as an
// unknown one.
Walls readWalls(const Reader& r, const json& value, const std::string& pointer) {
  const std::string text = value.is_string() ? value.get<std::string>() : "";
  if (text == "both") return Walls::Both;
  if (text == "left") return Walls::Left;
  if (text == "right") return Walls::Right;
  if (text == "none") return Walls::None;
  r.fail(pointer, "expected \"both\", \"left\", \"right\" or \"none\", got " + value.dump());
}

// The track-wide values are read before the points, because the points inherit width and walls
// from them and are spaced by step.
TrackSpec readTrack(const Reader& r, const json& doc) {
  const std::string p = "/track";
  const json& t = r.object(doc, "", "track");
  r.onlyKeys(t, p, {"width", "wallHeight", "step", "lanes", "stripeEvery", "walls", "points", "gaps", "ramps"});
  TrackSpec track;
  // The fallbacks here come from TrackSpec's own initialisers, which keeps the defaults in one
  // place.
  track.width = r.number(t, p, "width", track.width, 50, 10000);
  track.wallHeight = r.number(t, p, "wallHeight", track.wallHeight, 0, 2000);
  track.step = r.number(t, p, "step", track.step, 10, 1000);
  track.lanes = r.integer(t, p, "lanes", track.lanes, 1, 64);
  track.stripeEvery = r.number(t, p, "stripeEvery", track.stripeEvery, 50, kFar);
  const Walls defaultWalls = t.contains("walls") ? readWalls(r, t.at("walls"), p + "/walls") : Walls::Both;
  if (!t.contains("points") || !t.at("points").is_array() || t.at("points").size() < 2)
    r.fail(t.contains("points") ? p + "/points" : p, "expected \"points\": a list of at least two control points");
  const json& points = t.at("points");
  checkCount(r, points, p + "/points", kMaxPoints);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::string pp = p + "/points/" + std::to_string(i);
    const json& pt = points[i];
    if (!pt.is_object()) r.fail(pp, "expected a control point {\"at\": [x, y, z], ...}, got " + pt.dump());
    r.onlyKeys(pt, pp, {"at", "width", "bank", "walls"});
    if (!pt.contains("at")) r.fail(pp, "missing \"at\": [x, y, z]");
    TrackPoint point;
    point.at = r.vec3(pt.at("at"), pp + "/at");
    // Width carries over from the point before: widths of 600, none, 800, none give 600, 600, 800,
    // 800. Bank does not carry over; a point that leaves it out is level again.
    point.width = r.number(pt, pp, "width", i == 0 ? track.width : track.points.back().width, 50, 10000);
    point.bank = r.number(pt, pp, "bank", 0.0f, -45, 45);
    // The track-wide walls reach the first point and last until a point names its own, which then
    // holds for the points after it.
    point.walls = pt.contains("walls") ? readWalls(r, pt.at("walls"), pp + "/walls")
                                       : (i == 0 ? defaultWalls : track.points.back().walls);
    if (i > 0) {
      const glm::vec3 d = point.at - track.points.back().at;
      // Equal z is refused as well, so z falls strictly from point to point.
      if (d.z >= 0) r.fail(pp + "/at", "expected the track to run along -z: this point's z must be below the previous one's");
      // This is the straight distance in all three axes. With step 100, a move of (30, 0, -90) is
      // about 94.9 long and is refused, although it does run along -z.
      if (glm::length(d) < track.step) r.fail(pp + "/at", "control points must be at least one step (" + std::to_string(static_cast<int>(track.step)) + ") apart");
    }
    track.points.push_back(point);
  }
  // The checks that gaps and ramps share. An absent list is fine and leaves the vector empty;
  // otherwise the callback gets each entry, known to be an object, together with its pointer for
  // messages.
  auto stretchList = [&](const char* key, auto&& read) {
    if (!t.contains(key)) return;
    const json& list = t.at(key);
    if (!list.is_array()) r.fail(p + "/" + key, "expected a list");
    checkCount(r, list, p + "/" + key, kMaxStretches);
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string ip = p + "/" + key + "/" + std::to_string(i);
      if (!list[i].is_object()) r.fail(ip, "expected an object, got " + list[i].dump());
      read(list[i], ip);
    }
  };
  stretchList("gaps", [&](const json& g, const std::string& gp) {
    r.onlyKeys(g, gp, {"at", "length"});
    if (!g.contains("at") || !g.contains("length")) r.fail(gp, "expected {\"at\": distance, \"length\": length}");
    track.gaps.push_back({r.number(g.at("at"), gp + "/at", 0, kFar), r.number(g.at("length"), gp + "/length", 1, 5000)});
  });
  stretchList("ramps", [&](const json& g, const std::string& gp) {
    r.onlyKeys(g, gp, {"at", "length", "height", "back"});
    if (!g.contains("at") || !g.contains("length") || !g.contains("height"))
      r.fail(gp, "expected {\"at\": distance, \"length\": length, \"height\": height}");
    TrackRamp ramp;
    ramp.at = r.number(g.at("at"), gp + "/at", 0, kFar);
    ramp.length = r.number(g.at("length"), gp + "/length", 20, 5000);
    ramp.height = r.number(g.at("height"), gp + "/height", 1, 1000);
    // Without "back" the fall is half the rise: a ramp 400 long falls over 200. A ramp that should
    // end sharply at its lip must say 0 explicitly.
    ramp.back = r.number(g, gp, "back", ramp.length * 0.5f, 0, 5000);
    track.ramps.push_back(ramp);
  });
  return track;
}

CourseLook readLook(const Reader& r, const json& doc) {
  CourseLook look;
  if (!doc.contains("look")) return look;
  const std::string p = "/look";
  const json& l = r.object(doc, "", "look");
  r.onlyKeys(l, p, {"skyTop", "skyHorizon", "fog", "fogStart", "fogEnd", "ambient", "sunDirection", "sunColor", "palette"});
  if (l.contains("skyTop")) look.skyTop = r.color(l.at("skyTop"), p + "/skyTop");
  if (l.contains("skyHorizon")) look.skyHorizon = r.color(l.at("skyHorizon"), p + "/skyHorizon");
  if (l.contains("fog")) look.fogColor = r.color(l.at("fog"), p + "/fog");
  if (l.contains("fogStart")) look.fogStart = r.number(l.at("fogStart"), p + "/fogStart", 0, kFar);
  // The lower bound is the fogStart just read, so fogStart has to come first. With fogStart 5000 a
  // fogEnd of 4000 is refused; with no fogStart in the file the bound is 0.
  if (l.contains("fogEnd")) look.fogEnd = r.number(l.at("fogEnd"), p + "/fogEnd", look.fogStart.value_or(0.0f), kFar);
  if (l.contains("ambient")) look.ambient = r.color(l.at("ambient"), p + "/ambient");
  // The test for y < 0 also refuses [0, 0, 0], which has no direction at all.
  if (l.contains("sunDirection")) {
    look.sunDirection = r.vec3(l.at("sunDirection"), p + "/sunDirection");
    // A sun from below the horizon would light the course's undersides and nothing a player sees.
    if (look.sunDirection->y >= 0.0f) r.fail(p + "/sunDirection", "expected a sun that shines down (y < 0)");
  }
  if (l.contains("sunColor")) look.sunColor = r.color(l.at("sunColor"), p + "/sunColor");
  if (l.contains("palette")) {
    const json& palette = r.object(l, p, "palette");
    checkCount(r, palette, p + "/palette", kMaxPalette);
    // The names are kept unchecked. CourseLook::color looks them up by name, so one that no caller
    // asks for has no effect and raises no error.
    for (const auto& [key, value] : palette.items()) look.palette[key] = r.color(value, p + "/palette/" + key);
  }
  return look;
}

// Reads the fields common to placed objects, then checks what the kind itself demands. Fields it
// does not know are not errors here, unlike in the other blocks: they are handed on in params. The
// track must have been read already, since its width limits the offset.
PlacedObject readObject(const Reader& r, const json& o, const std::string& p, const TrackSpec& track) {
  if (!o.is_object()) r.fail(p, "expected a placed object {\"kind\": ..., ...}, got " + o.dump());
  if (!o.contains("kind")) r.fail(p, "missing \"kind\"");
  PlacedObject placed;
  placed.kind = r.text(o.at("kind"), p + "/kind");
  placed.line = r.line(p);
  const KindSpec* spec = findKind(placed.kind);
  // Must stay ahead of the uses of spec below, which dereference it.
  if (spec == nullptr) r.fail(p + "/kind", "unknown kind \"" + placed.kind + "\" (expected one of: " + knownKindList() + ")");
  if (o.contains("id")) placed.id = r.text(o.at("id"), p + "/id");
  const bool byPosition = o.contains("at");
  const bool byTrack = o.contains("s");
  if (byPosition && byTrack) r.fail(p, "give either \"at\": [x, y, z] or \"s\" (distance along the track), not both");
  if (byPosition) placed.at = r.vec3(o.at("at"), p + "/at");
  // An enemy_path is exempt because its own "points" say where it runs.
  if (!byPosition && !byTrack && spec->kind != "enemy_path")
    r.fail(p, "missing its place: \"s\" (distance along the track) or \"at\": [x, y, z]");
  placed.s = r.number(o, p, "s", 0.0f, 0, kFar);
  placed.x = r.number(o, p, "x", 0.0f, -kFar, kFar);
  placed.y = r.number(o, p, "y", 0.0f, -kFar, kFar);
  placed.yaw = r.number(o, p, "yaw", 0.0f, -360, 360);
  // Applies to objects placed by "s", where x is an offset from the centre line. The track-wide
  // width is used, not the local one: 600 allows 2400 to either side.
  if (byTrack && std::abs(placed.x) > track.width * 4) r.fail(p + "/x", "expected an offset within a few track widths");
  if (o.contains("size")) {
    placed.size = r.vec3(o.at("size"), p + "/size");
    if (placed.size->x <= 0 || placed.size->y <= 0 || placed.size->z <= 0) r.fail(p + "/size", "expected sizes > 0");
  }
  if (o.contains("radius")) placed.radius = r.number(o.at("radius"), p + "/radius", 0.1f, 10000);
  // A kind may name one text field it cannot do without. If it also lists values, the text must be
  // one of them; with no list, any text that is not empty will do.
  if (!spec->param.empty()) {
    const std::string key(spec->param);
    if (!o.contains(key)) r.fail(p, "a " + placed.kind + " needs \"" + key + "\"");
    const std::string value = r.text(o.at(key), p + "/" + key);
    if (!spec->values.empty()) {
      bool ok = false;
      std::string list;
      // Runs through the whole list even after a match, because the same loop builds the text of
      // allowed values for the message.
      for (std::string_view v : spec->values) {
        ok |= v == value;
        list += (list.empty() ? "\"" : ", \"") + std::string(v) + "\"";
      }
      if (!ok) r.fail(p + "/" + key, "expected one of " + list + ", got \"" + value + "\"");
    }
  }
  // The list and its length are checked here; the points themselves stay as JSON in params.
  if (spec->kind == "enemy_path") {
    if (!o.contains("points") || !o.at("points").is_array() || o.at("points").size() < 2)
      r.fail(p, "an enemy_path needs \"points\": a list of at least two [s, x] or {\"at\": [x, y, z]} entries");
    checkCount(r, o.at("points"), p + "/points", kMaxPoints);
  }
  // Starts as an empty object, since a default JSON value is null. The names skipped below are the
  // fields already read above: a new common field has to join them, or it will turn up in params
  // as well. The kind's required field does stay in params.
  placed.params = json::object();
  for (const auto& [key, value] : o.items())
    if (key != "kind" && key != "id" && key != "at" && key != "s" && key != "x" && key != "y" && key != "yaw" &&
        key != "size" && key != "radius")
      placed.params[key] = value;
  return placed;
}

// The object kinds that belong to a mission, and what a mission_item becomes in each kind.
bool isMissionKind(std::string_view kind) {
  return kind == "spec_bomb" || kind == "spec_teleport" || kind == "spec_energy_pickup" || kind == "spec_laserBoom";
}

// The numbers are positions in missionKindNames. For teleport (1) and reactive (3) the item keeps
// its name, so applyMission does not count it as a mission kind.
std::string missionItemKind(int missionKind) {
  switch (missionKind) {
    case 0: return "spec_bomb";
    case 2: return "spec_energy_pickup";
    case 4: return "spec_laserBoom";
    default: return "mission_item";
  }
}

// {"min": a, "max": b} or [a, b]: a range of radii.
void readRange(const Reader& r, const json& m, const std::string& p, const char* key, float& lo, float& hi) {
  // Leaving the range out keeps the values the caller already holds, which are CourseMission's
  // defaults.
  if (!m.contains(key)) return;
  const json& v = m.at(key);
  const std::string pp = p + "/" + key;
  if (!v.is_array() || v.size() != 2) r.fail(pp, "expected a range [min, max], got " + v.dump());
  lo = r.number(v[0], pp + "/0", 1, 10000);
  // The minimum just read is the lower bound of the maximum, so lo <= hi holds afterwards. [200,
  // 150] fails on its second entry, while [200, 200] passes.
  hi = r.number(v[1], pp + "/1", lo, 10000);
}

// Shared by two callers that treat a failure differently: readCourse lets the CourseError out,
// while readCourseMission turns it into no mission.
std::optional<CourseMission> readMission(const Reader& r, const json& doc) {
  if (!doc.contains("mission")) return std::nullopt;
  const std::string p = "/mission";
  const json& m = r.object(doc, "", "mission");
  r.onlyKeys(m, p, {"kind", "goal", "laser", "laser2"});
  if (!m.contains("kind")) r.fail(p, "missing \"kind\" (one of bomb, teleport, collect, reactive, laserBoom)");
  CourseMission mission;
  const json& kind = m.at("kind");
  const auto& names = missionKindNames();
  const auto it = kind.is_string() ? std::find(names.begin(), names.end(), kind.get<std::string>()) : names.end();
  if (it == names.end()) r.fail(p + "/kind", "expected one of bomb, teleport, collect, reactive, laserBoom, got " + kind.dump());
  // The position in the name list is the mission's number, so "collect" gives 2. Reordering the
  // names would break missionItemKind and applyMission, which test those numbers.
  mission.kind = static_cast<int>(it - names.begin());
  // The race counter shows the goal with three digits.
  mission.goal = r.integer(m, p, "goal", mission.goal, 100, 999);
  readRange(r, m, p, "laser", mission.laserMin, mission.laserMax);
  readRange(r, m, p, "laser2", mission.laserMin2, mission.laserMax2);
  return mission;
}

// A teleport gate's target: "to": [s, x] (on the track, a ball radius up) or {"at": [x, y, z]}.
void checkTeleportTarget(const Reader& r, const json& o, const std::string& p) {
  // The object passed in is the placed object's params, where readObject has put "to" as a field
  // that is not common to all kinds.
  const json* to = o.contains("to") ? &o.at("to") : nullptr;
  const bool trackPoint = to != nullptr && to->is_array() && to->size() == 2 && (*to)[0].is_number() && (*to)[1].is_number();
  const bool position = to != nullptr && to->is_object() && to->contains("at");
  if (!trackPoint && !position)
    r.fail(o.contains("to") ? p + "/to" : p, "a teleport gate needs \"to\": [s, x] or {\"at\": [x, y, z]}");
  // The results of this call and the next are dropped: they are made for the failure they raise.
  // The target itself stays as JSON in params.
  if (trackPoint) r.number((*to)[0], p + "/to/0", 0, kFar);
  if (position) r.vec3(to->at("at"), p + "/to/at");
}

// A run of coins: `count` coins `every` units apart from "s", their offset running from "x" to
// "toX" (a line) plus "bulge" x sin(pi t) (an arc that swells to the side and back).
void readGoldRun(const Reader& r, const json& o, const std::string& p, const TrackSpec& track,
                 std::vector<PlacedObject>& out) {
  // A run has a fixed set of fields, so unknown ones are refused. Its coins are built directly,
  // without readObject, and therefore have no id.
  r.onlyKeys(o, p, {"kind", "s", "count", "every", "x", "toX", "bulge", "y", "magnet", "item"});
  // "item": what the run lays instead of coins (the collect mission's energy pickups).
  std::string item = "gold";
  if (o.contains("item")) {
    item = r.text(o.at("item"), p + "/item");
    if (item != "gold" && item != "spec_energy_pickup")
      r.fail(p + "/item", "expected \"gold\" or \"spec_energy_pickup\", got \"" + item + "\"");
  }
  if (!o.contains("s")) r.fail(p, "a gold_run needs \"s\" (where its first coin lies)");
  if (!o.contains("count")) r.fail(p, "a gold_run needs \"count\" (how many coins)");
  const float s = r.number(o, p, "s", 0.0f, 0, kFar);
  const int count = r.integer(o, p, "count", 1, 1, 500);
  const float every = r.number(o, p, "every", 150.0f, 1, kFar);
  const float fromX = r.number(o, p, "x", 0.0f, -kFar, kFar);
  // Falls back to the starting offset, so a run without "toX" stays parallel to the centre line.
  const float toX = r.number(o, p, "toX", fromX, -kFar, kFar);
  const float bulge = r.number(o, p, "bulge", 0.0f, -kFar, kFar);
  const float y = r.number(o, p, "y", 12.0f, -kFar, kFar);
  for (int i = 0; i < count; ++i) {
    // A single coin would divide 0 by 0, so it is given t = 0 and lies at "x".
    const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
    PlacedObject coin;
    coin.kind = item;
    // Every coin carries the line of the run, the one entry in the file it comes from.
    coin.line = r.line(p);
    coin.s = s + every * static_cast<float>(i);
    // With x 0, toX 100, bulge 50 and five coins, t goes 0, 0.25, 0.5, 0.75, 1 and the offsets are
    // 0, 60, 100, 110, 100. Rounding keeps them whole.
    coin.x = std::round(fromX + (toX - fromX) * t + bulge * std::sin(3.14159265f * t));
    coin.y = y;
    // Tested per coin and not just at the ends, because the bulge can push the middle of a run
    // further out than either of them.
    if (std::abs(coin.x) > track.width * 4) r.fail(p, "its coins leave the track by a few track widths");
    coin.params = json::object();
    if (o.contains("magnet")) coin.params["magnet"] = o.at("magnet");
    out.push_back(std::move(coin));
  }
}

// The mission's objects need the course's mission; a mission_item takes the look and behaviour
// of its mission's object, and a mission_zone with "to" in a teleport mission is a gate.
void applyMission(const Reader& r, PlacedObject& o, const std::string& p, const std::optional<CourseMission>& mission) {
  // The two renamings come before the isMissionKind test, so that the new kind goes through the
  // checks below. A mission_item in a course with no mission keeps its name and passes.
  if (mission && o.kind == "mission_item") o.kind = missionItemKind(mission->kind);
  if (mission && mission->kind == 1 && o.kind == "mission_zone" && o.params.contains("to")) o.kind = "spec_teleport";
  if (!isMissionKind(o.kind)) return;
  if (!mission) r.fail(p, "a " + o.kind + " belongs to a special mission: the course needs a \"mission\" block");
  // Covers gates written as spec_teleport and zones renamed just above. For the zones it is so far
  // known that "to" exists, not that it has a usable form.
  if (o.kind == "spec_teleport") checkTeleportTarget(r, o.params, p);
}

// The order counts: the triangle budget divides by a step that readTrack has checked, objects are
// measured against the track's width, and applyMission needs the mission before the first object
// is read.
Course readCourse(const json& doc, std::string_view text, const std::string& file) {
  const JsonLines lines(text);
  const Reader r(file, lines);
  if (!doc.is_object()) r.fail("", "expected a course object {\"format\": 1, ...}");
  r.onlyKeys(doc, "", {"format", "name", "title", "comment", "track", "look", "terrain", "scenery", "objects", "mission"});
  if (!doc.contains("format") || doc.at("format") != 1) r.fail(doc.contains("format") ? "/format" : "", "expected \"format\": 1");
  Course course;
  course.file = file;
  course.contentHash = 1469598103934665603ull;  // FNV-1a
  // Hashes the raw text, so a change in spacing or in a comment field changes the result too. The
  // loop variable is unsigned char because a negative char would be sign-extended and alter the
  // upper bits; the multiplication wraps modulo 2^64 by design.
  for (unsigned char c : text) course.contentHash = (course.contentHash ^ c) * 1099511628211ull;
  if (!doc.contains("name")) r.fail("", "missing \"name\" (the scene name, e.g. \"level_01\")");
  course.name = r.text(doc.at("name"), "/name");
  course.title = doc.contains("title") ? r.text(doc.at("title"), "/title") : course.name;
  course.track = readTrack(r, doc);
  checkTriangleBudget(r, course.track);
  course.look = readLook(r, doc);
  course.mission = readMission(r, doc);
  if (doc.contains("terrain")) {
    const json& t = r.object(doc, "", "terrain");
    r.onlyKeys(t, "/terrain", {"width", "drop", "hills", "solid"});
    course.terrain.width = r.number(t, "/terrain", "width", course.terrain.width, 0, 50000);
    course.terrain.drop = r.number(t, "/terrain", "drop", course.terrain.drop, 0, 5000);
    course.terrain.hills = r.number(t, "/terrain", "hills", course.terrain.hills, 0, 20000);
    if (t.contains("solid")) {
      if (!t.at("solid").is_boolean()) r.fail("/terrain/solid", "expected true or false, got " + t.at("solid").dump());
      course.terrain.solid = t.at("solid").get<bool>();
    }
  }
  if (doc.contains("scenery")) {
    const json& s = r.object(doc, "", "scenery");
    r.onlyKeys(s, "/scenery", {"trees", "rocks", "mountains", "seed"});
    course.scenery.trees = r.integer(s, "/scenery", "trees", 0, 0, 5000);
    course.scenery.rocks = r.integer(s, "/scenery", "rocks", 0, 0, 5000);
    course.scenery.mountains = r.integer(s, "/scenery", "mountains", 0, 0, 200);
    // The upper bound 1 << 30 fits an int and the lower one is 0, so the cast to unsigned keeps
    // the value.
    course.scenery.seed = static_cast<unsigned>(r.integer(s, "/scenery", "seed", 1, 0, 1 << 30));
  }
  if (doc.contains("objects")) {
    const json& objects = doc.at("objects");
    if (!objects.is_array()) r.fail("/objects", "expected a list of placed objects");
    checkCount(r, objects, "/objects", kMaxObjects);
    for (std::size_t i = 0; i < objects.size(); ++i) {
      const std::string pointer = "/objects/" + std::to_string(i);
      // Remembers where this entry's objects begin, since one gold_run adds many. With three
      // objects placed and a run of five, applyMission below gets indices 3 to 7.
      const std::size_t first = course.objects.size();
      // value() throws on anything but an object, hence the test before it; other entries go to
      // readObject, which reports them with their line. The JSON default lets a "kind" that is not
      // a string compare unequal without throwing.
      if (objects[i].is_object() && objects[i].value("kind", json()) == "gold_run")
        readGoldRun(r, objects[i], pointer, course.track, course.objects);
      else
        course.objects.push_back(readObject(r, objects[i], pointer, course.track));
      for (std::size_t k = first; k < course.objects.size(); ++k) applyMission(r, course.objects[k], pointer, course.mission);
    }
    // Coin runs expand into many objects: the bound holds for what the scene will build.
    if (course.objects.size() > kMaxObjects)
      r.fail("/objects", "places " + std::to_string(course.objects.size()) + " objects (at most " +
                             std::to_string(kMaxObjects) + ")");
  }
  int gates = 0;
  int finishes = 0;
  for (const PlacedObject& o : course.objects) {
    // Each comparison adds 0 or 1. Counting after the loop above means the kinds are the final
    // ones.
    gates += o.kind == "start_gate";
    finishes += o.kind == "finish_line";
  }
  // "objects" is optional when read, but a course without it has no gate and stops here.
  if (gates != 1) r.fail("/objects", "expected exactly one start_gate, found " + std::to_string(gates));
  if (finishes != 1) r.fail("/objects", "expected exactly one finish_line, found " + std::to_string(finishes));
  return course;
}

}  // namespace

// The static list is built on the first call and lives until the program ends, so callers may keep
// the reference.
const std::vector<std::string>& missionKindNames() {
  static const std::vector<std::string> names = {"bomb", "teleport", "collect", "reactive", "laserBoom"};
  return names;
}

// Parses the whole text but checks the mission block alone, so a course with a mistake in its
// track or objects can still show its mission.
std::optional<CourseMission> readCourseMission(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  const std::string content = text.str();
  if (content.size() > kMaxFileBytes) return std::nullopt;
  try {
    const json doc = json::parse(content);
    if (!doc.is_object()) return std::nullopt;
    const JsonLines lines(content);
    const std::string name = file.string();
    // A mission that fails its checks throws a CourseError, which the catch below swallows along
    // with JSON parse errors.
    return readMission(Reader(name, lines), doc);
  } catch (const std::exception&) {
    return std::nullopt;  // the race scene's own load says what is wrong with it
  }
}

// The palette's transparent comparator (std::less<>) lets find take the string_view without
// building a std::string.
glm::vec3 CourseLook::color(std::string_view name, glm::vec3 fallback) const {
  auto it = palette.find(name);
  return it == palette.end() ? fallback : it->second;
}

// The cheap checks on the raw text, size and nesting, come before the parser builds its tree. JSON
// exceptions are rethrown as CourseError, so callers have one type to catch for a bad file.
Course parseCourse(std::string_view text, const std::string& file) {
  if (text.size() > kMaxFileBytes)
    throw CourseError(file + ": the file is " + std::to_string(text.size()) + " bytes, more than a course can be (" +
                      std::to_string(kMaxFileBytes) + ")");
  if (const auto nesting = JsonLines::nesting(text); nesting.depth > kMaxNesting)
    throw CourseError(file + ":" + std::to_string(JsonLines::lineAt(text, nesting.at)) + ": nested " +
                      std::to_string(nesting.depth) + " levels deep (at most " + std::to_string(kMaxNesting) + ")");
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    // The library counts bytes from 1, while lineAt takes an offset from 0: byte 1 becomes offset
    // 0, and a byte of 0 is kept from wrapping around. This handler must stand before the next
    // one, because parse_error derives from json::exception.
    throw CourseError(file + ":" + std::to_string(JsonLines::lineAt(text, e.byte > 0 ? e.byte - 1 : 0)) +
                      ": not valid JSON: " + e.what());
  } catch (const json::exception& e) {
    // A number too large for any type, and the like.
    throw CourseError(file + ": not a usable JSON text: " + e.what());
  }
  try {
    // A CourseError from the reader passes through untouched, as it is not a json::exception; the
    // handler below is for type mismatches that the reader's own checks did not meet.
    return readCourse(doc, text, file);
  } catch (const json::exception& e) {
    throw CourseError(file + ": a value of the wrong kind: " + e.what());
  }
}

Course loadCourse(const std::filesystem::path& file) {
  // Binary mode keeps the bytes as they are on disk, so the content hash does not depend on a
  // platform's line-end translation.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw CourseError(file.string() + ": cannot open the course file");
  std::error_code ec;
  // Refuses an oversized file before loading it. If the size cannot be had, ec is set instead of
  // an exception being thrown, and the same limit in parseCourse then applies to the text that was
  // read.
  if (const auto size = std::filesystem::file_size(file, ec); !ec && size > kMaxFileBytes)
    throw CourseError(file.string() + ": the file is " + std::to_string(size) + " bytes, more than a course can be (" +
                      std::to_string(kMaxFileBytes) + ")");
  std::ostringstream text;
  text << in.rdbuf();
  return parseCourse(text.str(), file.string());
}

}  // namespace rb
