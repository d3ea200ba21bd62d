/*
 * Adds two console verbs: one makes a scene be built from a course file, the other prints the
 * figures of the course now loaded. Running course-file loads the file once to test it, then
 * registers a builder that reads the file again whenever the scene is built. The printer works on
 * the engine's current scene, so a scene has to be loaded before it.
 */
#include "content/CourseConsole.h"

#include <filesystem>
#include <iomanip>
#include <map>
#include <ostream>

#include "content/CourseBuilder.h"
#include "content/SceneCatalog.h"
#include "content/course/CourseScene.h"
#include "platform/console/Console.h"
#include "platform/core/DataRoot.h"
#include "platform/core/Engine.h"

namespace rb {

namespace {

// Beside the running script first, then from the working folder, then from the folder above
// the game's data (the source tree's root in a build tree), so test courses under tests/ load
// from any build folder.
std::filesystem::path courseFile(const Console& console, const std::filesystem::path& file) {
  if (file.is_absolute()) return file;
  // With an error code, exists() answers false instead of throwing, so a folder that can't be read
  // just moves the search on.
  std::error_code error;
  if (!console.scriptName().empty()) {
    const auto besideScript = std::filesystem::path(console.scriptName()).parent_path() / file;
    if (std::filesystem::exists(besideScript, error)) return besideScript;
  }
  if (std::filesystem::exists(file, error)) return file;
  // Not tested for existence: a file found nowhere ends up as this path, and loading it reports
  // the failure.
  return dataRoot().parent_path() / file;
}

}  // namespace

void registerCourseConsole(Console& console) {
  console.addVerb("course-file", "course-file NAME FILE", [](Console& c, const Console::Tokens& a) {
    if (a.size() != 2) throw ConsoleError("expected: course-file NAME FILE");
    const std::filesystem::path file = courseFile(c, a[1]);
    try {
      loadCourse(file);  // a bad file is this line's error, not an empty scene later
    } catch (const CourseError& e) {
      throw ConsoleError(e.what());
    }
    // The builder runs long after this verb has returned, so it keeps its own copies of the path
    // and the hooks.
    c.engine().registerScene(a[0], [file, hooks = gameCourseHooks()](Scene& scene) {
      // The file can have changed since the check above, so a failure here is logged rather than
      // thrown into the scene load.
      try {
        CourseBuilder(hooks).buildFromFile(scene, file);
      } catch (const CourseError& e) {
        scene.engine().log().error("the course " + scene.name() + " is unavailable: " + e.what());
      }
    });
  });
  console.addPrinter("course", "course", [](Console& c, const Console::Tokens&) {
    Scene* scene = c.engine().scene();
    if (scene == nullptr) throw ConsoleError("no scene is loaded (use: scene NAME)");
    const CourseScene* course = CourseScene::of(*scene);
    if (course == nullptr) throw ConsoleError("scene " + scene->name() + " is not a course");
    const Course& data = course->course();
    std::ostream& out = c.out();
    // Hex and the zero fill stick to the stream, so both are put back before anything else is
    // printed.
    out << "course " << data.name << " \"" << data.title << "\" from " << data.file << " (hash " << std::hex
        << std::setw(16) << std::setfill('0') << data.contentHash << std::dec << std::setfill(' ') << ")\n";
    // The drop is the first cross-section's height minus the last one's: 1200 down to 300 prints
    // 900, and a track that climbs prints a negative number.
    out << std::fixed << std::setprecision(0) << "track " << course->path().length() << " long, "
        << course->path().samples().size() << " cross-sections, start at " << course->startDistance()
        << ", finish at " << course->finishDistance() << ", drop "
        << course->path().samples().front().centre.y - course->path().samples().back().centre.y << "\n";
    std::map<std::string, int> kinds;
    for (const PlacedObject& o : data.objects) ++kinds[o.kind];
    out << "objects:";
    for (const auto& [kind, count] : kinds) out << " " << kind << " " << count;
    out << "\n";
  });
}

}  // namespace rb
