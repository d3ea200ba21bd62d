// The source tree's layering, read from the includes themselves: every include between two
// folders must be an edge of the table below, the table has no cycle, and the headers of the
// third-party back ends (windowing, GL, audio, physics, sockets) appear only in the back-end files
// that wrap them. A new dependency between folders is a decision: add it here, downward.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace rb::test {
namespace {

namespace fs = std::filesystem;

// Each folder (platform, race and content by their subfolders) and the folders it may include.
const std::map<std::string, std::set<std::string>>& allowedEdges() {
  // Keys are units as unitOf returns them. An edge holds for direct includes only and isn't
  // inherited: race/ghost lists race/ball itself, although race/flow, which it also lists, may
  // include race/ball. A folder that includes nothing still needs a row with an empty set, as
  // platform/gamesdb has, because the cycle check looks up each target. An allowed edge that no
  // include uses is not reported.
  static const std::map<std::string, std::set<std::string>> edges = {
      // The platform, bottom up.
      {"platform/core", {}},
      {"platform/anim", {"platform/core"}},
      {"platform/console", {"platform/core"}},
      {"platform/prefs", {"platform/core"}},
      {"platform/input", {"platform/core"}},
      {"platform/physics", {"platform/core"}},
      {"platform/net", {"platform/core"}},
      {"platform/render", {"platform/core", "platform/anim", "platform/prefs"}},
      {"platform/gamesdb", {}},
      {"platform/text", {"platform/core", "platform/render"}},
      {"platform/device", {"platform/core", "platform/prefs", "platform/text"}},
      {"platform/audio", {"platform/core", "platform/render"}},
      {"platform/rig", {"platform/core", "platform/anim", "platform/physics", "platform/render"}},
      {"platform/ui", {"platform/core", "platform/anim", "platform/input", "platform/physics", "platform/render"}},
      {"platform/gl", {"platform/core", "platform/render", "platform/text", "platform/ui"}},
      {"platform/verbs",
       {"platform/core", "platform/anim", "platform/console", "platform/physics", "platform/render", "platform/ui"}},
      {"platform/window",
       {"platform/core", "platform/console", "platform/gl", "platform/input", "platform/render", "platform/ui"}},
      // The game's services.
      {"store", {"platform/core", "platform/console", "platform/device", "platform/prefs", "platform/text"}},
      {"localization",
       {"store", "platform/core", "platform/anim", "platform/console", "platform/device", "platform/render",
        "platform/ui"}},
      {"services",
       {"localization", "platform/core", "platform/console", "platform/device", "platform/gamesdb", "platform/net",
        "platform/prefs", "platform/ui"}},
      // The game.
      {"effects", {"platform/core", "platform/anim", "platform/physics", "platform/render"}},
      {"audio", {"race/shared", "localization", "store", "platform/core", "platform/audio", "platform/console"}},
      {"pages", {"audio", "store", "platform/core", "platform/anim", "platform/render", "platform/ui"}},
      {"race/shared", {"platform/core"}},
      {"race/ball",
       {"race/shared", "audio", "services", "store", "platform/core", "platform/anim", "platform/audio",
        "platform/console", "platform/input", "platform/physics", "platform/render", "platform/rig", "platform/ui"}},
      {"race/flow",
       {"race/ball", "race/shared", "audio", "pages", "localization", "services", "store", "platform/core",
        "platform/anim", "platform/audio", "platform/console", "platform/input", "platform/physics",
        "platform/render", "platform/ui"}},
      {"race/ghost",
       {"race/flow", "race/ball", "race/shared", "localization", "store", "platform/core", "platform/console", "platform/input",
        "platform/physics", "platform/render"}},
      {"race/mission",
       {"race/flow", "race/ball", "race/shared", "audio", "store", "platform/core", "platform/audio",
        "platform/console", "platform/physics", "platform/render"}},
      {"race/enemy",
       {"race/flow", "race/ball", "race/shared", "audio", "localization", "store", "platform/core",
        "platform/audio", "platform/console", "platform/physics", "platform/render"}},
      {"race/hazards",
       {"race/ghost", "race/flow", "race/ball", "race/shared", "audio", "store", "platform/core", "platform/anim",
        "platform/audio", "platform/console", "platform/physics", "platform/render"}},
      {"progression",
       {"race/flow", "race/shared", "pages", "audio", "localization", "services", "store", "platform/core",
        "platform/anim", "platform/physics", "platform/render", "platform/ui"}},
      {"menu",
       {"progression", "race/flow", "race/shared", "pages", "audio", "effects", "localization", "services", "store",
        "platform/core", "platform/anim", "platform/console", "platform/device", "platform/input", "platform/prefs",
        "platform/render", "platform/ui"}},
      {"intro",
       {"menu", "race/shared", "effects", "store", "platform/core", "platform/anim", "platform/audio", "platform/render",
        "platform/rig"}},
      // The scenes the game is built from, and the application.
      {"content/course", {"platform/core", "platform/render"}},
      {"content/demo", {"platform/core", "platform/render", "platform/ui"}},
      {"content/scenery", {"effects", "platform/core", "platform/anim", "platform/render"}},
      {"content/ui", {"race/flow", "platform/core", "platform/anim", "platform/ui"}},
      {"content/intro",
       {"content/scenery", "content/ui", "intro", "race/hazards", "menu", "effects", "audio", "store", "platform/core",
        "platform/anim", "platform/audio", "platform/physics", "platform/render", "platform/rig", "platform/ui"}},
      {"content/menu",
       {"content/course", "content/scenery", "content/ui", "menu", "progression", "race/flow", "race/shared", "pages", "effects",
        "localization", "store", "platform/core", "platform/anim", "platform/physics", "platform/render", "platform/ui"}},
      {"content/finale",
       {"content/course", "content/ui", "race/ball", "race/flow", "audio", "store", "platform/core", "platform/anim",
        "platform/audio", "platform/render", "platform/rig", "platform/ui"}},
      {"content",
       {"content/course", "content/demo", "content/finale", "content/intro", "content/menu", "content/scenery", "content/ui",
        "race/ball", "race/flow", "race/ghost", "race/mission", "race/enemy", "race/hazards", "race/shared", "pages", "audio",
        "localization", "store", "platform/core", "platform/anim", "platform/audio", "platform/console", "platform/physics",
        "platform/render", "platform/ui"}},
      {"app",
       {"content", "menu", "race/ball", "race/flow", "race/ghost", "race/mission", "race/enemy", "race/hazards", "audio", "services", "localization", "store",
        "platform/audio", "platform/core", "platform/console", "platform/physics", "platform/render", "platform/ui",
        "platform/verbs", "platform/window"}},
  };
  return edges;
}

// Third-party and OS headers that only their back ends include, by the start of their name.
struct BackEndHeaders {
  // Compared with the start of the header's name as written between the angle brackets, so "GLES"
  // takes GLES2/gl2.h and GLES3/gl3.h alike.
  std::vector<std::string> prefixes;
  // Paths from the source root; an entry without the slash must equal the file's whole path.
  std::vector<std::string> files;  // the back-end files (a trailing '/' takes a whole folder)
};

const std::vector<BackEndHeaders>& backEnds() {
  // The SDL row spells out the full header name: a shorter "SDL2/" would also take SDL2/SDL_ttf.h,
  // which belongs to the next row and to another file. A system header that matches no row may be
  // included anywhere.
  static const std::vector<BackEndHeaders> table = {
      {{"SDL2/SDL.h", "SDL.h"},
       {"platform/input/SdlInput.cpp", "platform/input/InputMapping.cpp", "platform/window/GamePlatform.cpp",
        "platform/window/GlWindow.cpp"}},
      {{"SDL2/SDL_ttf.h", "SDL_ttf.h"}, {"platform/text/FontLibrary.cpp"}},
      {{"epoxy/", "GL/", "EGL/", "GLES"}, {"platform/gl/"}},
      {{"AL/"}, {"platform/audio/OpenAlAudio.cpp"}},
      {{"btBullet", "BulletCollision/", "BulletDynamics/", "LinearMath/", "bullet/"}, {"platform/physics/"}},
      {{"sqlite3"}, {"platform/gamesdb/"}},
      {{"sys/socket.h", "netdb.h", "arpa/inet.h", "netinet/"}, {"platform/net/"}},
  };
  return table;
}

// The top folders that readIncludes walks. A new one must be added here as well as to the edge
// table, or its files are not read.
const std::vector<std::string> kSourceFolders = {"app",      "audio", "content",     "effects", "intro",
                                                 "localization", "menu", "pages", "platform", "progression",
                                                 "race",     "services", "store"};

// The data folder lies directly in the source root. The macro must not end in a slash, since
// parent_path would then remove just that slash.
fs::path sourceRoot() { return fs::path(RB_SOURCE_DATA_DIR).parent_path(); }

// A file's folder unit: platform, race and content by their subfolder, the rest by the top one.
std::string unitOf(const std::string& path) {
  // In "platform/render/Camera.h" the slashes are at 8 and 15, which gives "platform/render".
  // Without any slash, first is npos and the whole text becomes top.
  const auto first = path.find('/');
  const std::string top = path.substr(0, first);
  const auto second = path.find('/', first + 1);
  // The second slash is required because a file can lie directly in such a folder:
  // "content/RaceScreen.cpp" has one slash and belongs to "content", a layer of its own above
  // content/menu and the other subfolders.
  if ((top == "platform" || top == "race" || top == "content") && second != std::string::npos)
    return path.substr(0, second);
  // Deeper folders don't count here: a file in a subfolder of menu is still "menu".
  return top;
}

// One include directive, with the header's name kept as written and not resolved to a file.
struct Include {
  std::string from;  // path of the including file, from the source root
  std::string header;
  // True for angle brackets. The layer checks look at the quoted includes, the back-end check at
  // the others.
  bool system = false;
};

std::vector<Include> readIncludes() {
  // Group 1 is the opening mark, group 2 the name. Blanks around the # are accepted. The match is
  // tied to the start of the line, so a directive behind // is ignored, while one inside an
  // inactive #if branch still counts.
  static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> found;
  const fs::path root = sourceRoot();
  for (const auto& folder : kSourceFolders) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      // The generic form has forward slashes on every system, which unitOf and the comparisons
      // with the tables rely on.
      const std::string from = fs::relative(entry.path(), root).generic_string();
      std::ifstream in(entry.path());
      for (std::string line; std::getline(in, line);) {
        std::smatch m;
        // The match points into line, so its parts are copied into the Include before the next
        // getline overwrites them.
        if (std::regex_search(line, m, includeLine)) found.push_back({from, m[2], m[1] == "<"});
      }
    }
  }
  return found;
}

const std::vector<Include>& includes() {
  // The tree is read once per process, on first use, and shared by the tests.
  static const std::vector<Include> all = readIncludes();
  return all;
}

TEST(IncludeLayers, ReadsTheWholeTree) {
  // Guards the checks below against an empty read (a moved source root).
  const auto& all = includes();
  EXPECT_GT(all.size(), 1000u);
  // A known file also proves that paths are built from the source root; with another base the
  // units would come out wrong even if the count were high enough.
  EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const Include& i) { return i.from == "app/main.cpp"; }));
}

TEST(IncludeLayers, EveryIncludeBetweenFoldersIsAnAllowedEdge) {
  const fs::path root = sourceRoot();
  const auto& allowed = allowedEdges();
  for (const auto& inc : includes()) {
    // Names not found from the source root, such as generated headers, have no layer and are
    // passed over here. The next test makes sure that each of them is at least a generated file.
    if (inc.system || !fs::exists(root / inc.header)) continue;
    const std::string from = unitOf(inc.from);
    const std::string to = unitOf(inc.header);
    // Includes within a unit are always fine, so no row lists itself; if one did, the cycle check
    // would fail on it.
    if (from == to) continue;
    const auto it = allowed.find(from);
    // A missing row ends the test at once, as there is nothing to compare with. A forbidden edge
    // only records a failure, so one run names all the offending includes up to that point.
    ASSERT_NE(it, allowed.end()) << "folder " << from << " (" << inc.from << ") is not in the layer table";
    EXPECT_TRUE(it->second.count(to) == 1)
        << inc.from << " includes " << inc.header << ": " << from << " -> " << to << " is not an allowed edge";
  }
}

TEST(IncludeLayers, TheQuotedIncludesNameFilesOfTheTree) {
  const fs::path root = sourceRoot();
  const fs::path generated = RB_GENERATED_DIR;
  for (const auto& inc : includes()) {
    if (inc.system) continue;
    // A quoted include names a file from the source root, or one the build generates.
    EXPECT_TRUE(fs::exists(root / inc.header) || fs::exists(generated / inc.header))
        << inc.from << " includes \"" << inc.header << "\", which is neither in the tree nor generated";
  }
}

// A depth-first walk: a cycle exists exactly when an edge leads back to a unit whose own edges are
// still being followed.
TEST(IncludeLayers, TheAllowedEdgesHaveNoCycle) {
  const auto& allowed = allowedEdges();
  // A unit not met yet gets 0 from operator[], which means unvisited.
  std::map<std::string, int> state;  // 1 on the path, 2 done
  std::vector<std::string> path;
  // A std::function, because the lambda has to call itself by name. It returns void, as the fatal
  // assertions inside it require.
  std::function<void(const std::string&)> visit = [&](const std::string& unit) {
    state[unit] = 1;
    path.push_back(unit);
    const auto it = allowed.find(unit);
    ASSERT_NE(it, allowed.end()) << unit << " is a target of an edge but has no row";
    for (const auto& below : it->second) {
      // The message prints the whole path from the starting unit, so it may begin with units
      // outside the cycle: with the path a, b, c and an edge from c to b it reads "a -> b -> c ->
      // b", and the cycle is b, c, b.
      if (state[below] == 1) {
        std::string cycle;
        for (const auto& p : path) cycle += p + " -> ";
        FAIL() << "cycle: " << cycle << below;
      }
      // Finished units are skipped, so a folder reached by many ways, like platform/core, is
      // expanded once and is not taken for a cycle.
      if (state[below] == 0) visit(below);
    }
    path.pop_back();
    // Set only after everything below has been visited; set earlier, an edge back to this unit
    // would go unnoticed.
    state[unit] = 2;
  };
  // Each row is tried as a start, since a unit that no other includes, such as app, can't be
  // reached from elsewhere.
  for (const auto& [unit, below] : allowed)
    if (state[unit] == 0) visit(unit);
}

// "platform/gl/" takes each file below that folder but not platform/window/GlWindow.cpp, which has
// to be listed by its full path. Entries must not be empty, because back() reads their last
// character.
bool isBackEndFile(const BackEndHeaders& backEnd, const std::string& file) {
  return std::any_of(backEnd.files.begin(), backEnd.files.end(), [&](const std::string& allowed) {
    return allowed.back() == '/' ? file.rfind(allowed, 0) == 0 : file == allowed;
  });
}

TEST(IncludeLayers, BackEndHeadersOnlyInTheirBackEnds) {
  for (const auto& inc : includes()) {
    // Quoted includes need no check here: a third-party header in quotes already fails the test
    // that wants quoted names in the tree or generated.
    if (!inc.system) continue;
    for (const auto& backEnd : backEnds()) {
      // rfind with position 0 can match only at the very start, so it works as a starts-with test.
      const bool isBackEndHeader = std::any_of(backEnd.prefixes.begin(), backEnd.prefixes.end(),
                                               [&](const std::string& p) { return inc.header.rfind(p, 0) == 0; });
      if (isBackEndHeader) {
        // The file is held against the row that matched, not against all back ends: an AL/ header
        // inside platform/gl/ fails too.
        EXPECT_TRUE(isBackEndFile(backEnd, inc.from))
            << inc.from << " includes <" << inc.header << ">, a back-end header outside its back end";
      }
    }
  }
}

TEST(IncludeLayers, TheUnitOfAFileIsItsLayerFolder) {
  struct Case {
    const char* path;
    const char* unit;
  };
  // Covers the three outcomes of unitOf: a subfolder of a split folder, a file lying directly in
  // one, and folders that are not split.
  const Case cases[] = {
      {"platform/render/Camera.h", "platform/render"}, {"race/ball/player_control.h", "race/ball"},
      {"content/menu/MenuScene.h", "content/menu"},    {"content/RaceScreen.cpp", "content"},
      {"menu/MenuGame.h", "menu"},                     {"pages/MenuHost.h", "pages"},
  };
  for (const auto& c : cases) EXPECT_EQ(unitOf(c.path), c.unit) << c.path;
}

}  // namespace
}  // namespace rb::test
