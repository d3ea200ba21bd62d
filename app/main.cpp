// ridgeball: the game, its headless runner and its console.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "app/BenchmarkRunner.h"
#include "app/CommandLine.h"
#include "app/DataDir.h"
#include "app/GameApp.h"
#include "app/HeadlessRunner.h"
#include "app/WindowRunner.h"
#include "platform/core/DataRoot.h"
#include "store/StoreTool.h"

namespace {

// A fresh data folder lives as long as the run.
struct ScopedFolder {
  std::filesystem::path path;
  ~ScopedFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

bool displayAvailable() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && x11[0] != '\0') || (wayland != nullptr && wayland[0] != '\0');
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (auto store = rb::storeToolArguments(args)) return rb::runStoreTool(*store, rb::defaultDataDir(), std::cout, std::cerr);
  rb::CommandLine options;
  try {
    options = rb::parseCommandLine(args);
  } catch (const std::invalid_argument& e) {
    std::cerr << "ridgeball: " << e.what() << '\n';
    return 2;
  }
  if (options.help) {
    std::cout << rb::commandLineHelp();
    return 0;
  }
  if (options.dataRoot) rb::useDataRoot(*options.dataRoot);
  if (options.version) {
    std::cout << "ridgeball " << RB_VERSION << '\n' << "data: " << rb::dataRoot().string() << '\n';
    return 0;
  }
  try {
    rb::requireGameData();
    if (options.benchmark && !displayAvailable()) {
      std::cerr << "ridgeball: --benchmark needs a display\n";
      return 1;
    }
    if (!options.headless && !displayAvailable()) {
      // Without a display the game still shows what it is: the bot races a course.
      const bool demo = !options.script && !options.seconds && !options.has("--autoplay");
      std::cerr << "ridgeball: no display found; running headless" << (demo ? ", playing a demo race" : "") << '\n';
      options.headless = true;
      if (demo) {
        options.extra.push_back("--autoplay");
        // The menu waits for a player; the demo races the first course instead.
        if (!options.scene) options.scene = "level_01";
        // The bot's times, cards and analytics are not the player's: it races in a folder of its own.
        if (!options.dataDir) options.freshDataDir = true;
      }
    }
    ScopedFolder fresh;
    std::filesystem::path dataDir;
    if (options.freshDataDir) {
      fresh.path = rb::makeFreshDataDir();
      dataDir = fresh.path;
    } else {
      dataDir = rb::prepareDataDir(options.dataDir);
    }
    rb::GameApp app(options, dataDir, std::cout);
    if (options.benchmark) return rb::runBenchmark(app, *options.benchmark, std::cout);
    return options.headless ? rb::runHeadless(app, std::cout) : rb::runWindowed(app, std::cout);
  } catch (const std::exception& e) {
    std::cerr << "ridgeball: " << e.what() << '\n';
    return 1;
  }
}
