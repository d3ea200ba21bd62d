// Sound costs that touch the frame budgets: building a scene's AudioManager with a fresh clip
// library (what the first menu frame pays: every clip read from disk), and a race frame with
// the looping effects starting and fading.
#include <benchmark/benchmark.h>

#include "audio/AudioManager.h"
#include "audio/SceneAudio.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/NullAudio.h"
#include "platform/core/Engine.h"

namespace rb {
namespace {

void BM_MenuAudioFirstBuild(benchmark::State& state) {
  const SoundSet set = SoundSet::load(SoundSet::defaultFile());
  for (auto _ : state) {
    NullAudio audio;
    Engine engine;
    engine.services().provide<AudioBackend>(audio);
    ClipLibrary clips(ClipLibrary::defaultFolder());
    installSceneAudio(engine, clips, set);
    engine.registerScene("start_game", [](Scene&) {});
    engine.loadScene("start_game");
    engine.frame(16'667);
    benchmark::DoNotOptimize(AudioManager::Instance());
  }
}
BENCHMARK(BM_MenuAudioFirstBuild)->Unit(benchmark::kMillisecond);

void BM_RaceFrameWithFadingLoops(benchmark::State& state) {
  NullAudio audio;
  Engine engine;
  engine.services().provide<AudioBackend>(audio);
  engine.addHook(audio);
  ClipLibrary clips(ClipLibrary::defaultFolder());
  installSceneAudio(engine, clips, SoundSet::load(SoundSet::defaultFile()));
  engine.registerScene("level_03", [](Scene&) {});
  engine.loadScene("level_03");
  engine.frame(16'667);
  AudioManager& m = *AudioManager::Instance();
  m.playMusic();
  int frame = 0;
  for (auto _ : state) {
    if (frame % 60 == 0) {
      m.playItemSpeed();
      m.playWater();
      m.playGold();
    } else if (frame % 60 == 30) {
      m.stopItemSpeed();
      m.stopWater();
    }
    engine.frame(16'667);
    ++frame;
  }
}
BENCHMARK(BM_RaceFrameWithFadingLoops)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace rb
