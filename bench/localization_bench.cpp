// The cost of the strings files: reading a whole language (every scene load does it once), a
// lookup, and a language switch that refreshes a page full of texts.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "localization/LangManager.h"
#include "localization/LangText.h"
#include "localization/LocalizationSetup.h"
#include "localization/LocalizationSupport.h"
#include "localization/StringsFile.h"
#include "localization/TextIds.h"
#include "platform/core/Engine.h"
#include "platform/ui/UiText.h"

namespace rb {
namespace {

std::string russianFile() {
  std::ifstream in(std::string(RB_SOURCE_DATA_DIR) + "/strings/Russian.xml", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void BM_ParseRussian(benchmark::State& state) {
  const std::string xml = russianFile();
  for (auto _ : state) {
    StringsFileResult result = parseStringsFile(xml, "Russian");
    benchmark::DoNotOptimize(result.table.strings.size());
  }
}
BENCHMARK(BM_ParseRussian);

void BM_GetString(benchmark::State& state) {
  LocalizationSupport::resetProcessState();
  LocalizationSupport::LoadStrings();
  const std::vector<std::string> ids = textIdsInUse();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LocalizationSupport::GetString(ids[i++ % ids.size()]));
  }
}
BENCHMARK(BM_GetString);

// English to Russian and back on a scene of N localized texts: two file reads and 2N refreshes.
void BM_SwitchLanguage(benchmark::State& state) {
  LocalizationSupport::resetProcessState();
  LocalizationHook hook;
  Engine engine;
  engine.addHook(hook);
  const auto count = static_cast<int>(state.range(0));
  engine.registerScene("texts", [count](Scene& scene) {
    GameObject& canvas = scene.createObject("Canvas");
    const std::vector<std::string> ids = textIdsInUse();
    for (int i = 0; i < count; ++i) {
      GameObject& text = canvas.createChild("t" + std::to_string(i));
      const std::string& id = ids[static_cast<std::size_t>(i) % ids.size()];
      text.addComponent<UiText>(id);
      if (i % 2 == 0) text.addComponent<LangText>(id);
    }
  });
  engine.loadScene("texts");
  engine.frame(16'667);
  for (auto _ : state) {
    LangManager::setLanguageIn(engine.currentScene(), "Russian", false);
    LangManager::setLanguageIn(engine.currentScene(), "English", false);
  }
  LocalizationSupport::resetProcessState();
}
BENCHMARK(BM_SwitchLanguage)->Arg(50)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rb
