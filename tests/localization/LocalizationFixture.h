/*
 * Gives each test an engine, an in-memory language record and a private folder of strings files.
 * SetUp points the process-wide LocalizationSupport at that folder and at the systemLanguage
 * member, then hands the record and the hook to the engine. A derived fixture calls this SetUp
 * first, writes its strings and registers its scenes, and tests then call load. TearDown resets
 * the shared state before it deletes the folder.
 */
#pragma once
// A headless engine whose scenes get the localization object, reading small strings files that
// each test writes into its own folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "localization/LangRecord.h"
#include "localization/LocalizationSetup.h"
#include "localization/LocalizationSupport.h"
#include "platform/core/Engine.h"

namespace rb::test {

class LocalizationFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    static int counter = 0;
    // Process id and counter together keep the folders of parallel runs and of successive tests
    // apart.
    folder = std::filesystem::temp_directory_path() /
             ("ridgeball-strings-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(folder);
    LocalizationSupport::resetProcessState();
    LocalizationSupport::setResourceFolder(folder);
    // Reads the member at each query, so a test may change systemLanguage at any time. The lambda
    // holds this, which is why TearDown must reset the source before the fixture is gone.
    LocalizationSupport::setSystemLanguageSource([this] { return systemLanguage; });
    engine.services().provide<LangRecordStore>(record);
    engine.addHook(hook);
  }
  void TearDown() override {
    LocalizationSupport::resetProcessState();
    // With an error code, a failed deletion does not throw out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  void writeFile(const std::string& name, const std::string& content) {
    std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << content;
  }
  // A strings file with one language element holding these entries.
  void writeStrings(const std::string& language, const std::string& entries) {
    writeFile(language + ".xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<strings><" + language + ">" + entries +
                                     "</" + language + "></strings>\n");
  }
  void load(const std::string& sceneName) {
    ASSERT_TRUE(engine.loadScene(sceneName));
    engine.frame(16'667);  // starts run on the first frame
  }
  Scene& scene() { return engine.currentScene(); }
  bool logged(const std::string& line) {
    const auto& lines = engine.log().lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  long loads() {
    const auto& lines = engine.log().lines();
    return std::count_if(lines.begin(), lines.end(),
                         [](const std::string& l) { return l.rfind("Localization Support: loaded", 0) == 0; });
  }

  std::filesystem::path folder;
  std::string systemLanguage = "English";
  MemoryLangRecordStore record;
  LocalizationHook hook;
  // Declared last and so destroyed first, while the record and hook it was given still exist.
  Engine engine;
};

}  // namespace rb::test
