#include "content/CourseConsole.h"

#include <filesystem>
#include <iomanip>
#include <map>
#include <ostream>

#include "content/CourseBuilder.h"
#include "content/SceneCatalog.h"
#include "content/course/CourseScene.h"
#include "platform/core/DataRoot.h"
#include "platform/console/Console.h"
#include "platform/core/Engine.h"

namespace rb {

namespace {

std::filesystem::path courseFile(const std::string& name) {
  const std::filesystem::path file(name);
  std::error_code error;
  if (file.is_absolute() || std::filesystem::exists(file, error)) return file;
  return dataRoot().parent_path() / file;
}

}  // namespace

void registerCourseConsole(Console& console) {
  console.addVerb("course-scene", "course-scene NAME FILE", [](Console& c, const Console::Tokens& a) {
    if (a.size() != 2) throw ConsoleError("expected: course-scene NAME FILE");
    const std::filesystem::path file = courseFile(a[1]);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) throw ConsoleError("no course file " + file.string());
    c.engine().registerScene(a[0], [file, hooks = gameCourseHooks()](Scene& scene) {
      try {
        CourseBuilder(hooks).buildFromFile(scene, file);
      } catch (const CourseError& e) {
        scene.engine().log().error("the course " + scene.name() + " is unavailable: " + e.what());
      }
    });
    c.engine().loadScene(a[0]);
  });
  console.addPrinter("course", "course", [](Console& c, const Console::Tokens&) {
    Scene* scene = c.engine().scene();
    if (scene == nullptr) throw ConsoleError("no scene is loaded (use: scene NAME)");
    const CourseScene* course = CourseScene::of(*scene);
    if (course == nullptr) throw ConsoleError("scene " + scene->name() + " is not a course");
    const Course& data = course->course();
    std::ostream& out = c.out();
    out << "course " << data.name << " \"" << data.title << "\" from " << data.file << " (hash " << std::hex
        << std::setw(16) << std::setfill('0') << data.contentHash << std::dec << std::setfill(' ') << ")\n";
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
