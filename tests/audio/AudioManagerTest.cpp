// The AudioManager of a real menu or race scene (the game's sound set and generated clips) on
// the null back end.
#include "tests/support/TempFolder.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "audio/AudioManager.h"
#include "audio/SceneAudio.h"
#include "audio/SceneSounds.h"
#include "audio/StoredVolumes.h"
#include "platform/audio/ClipLibrary.h"
#include "store/RecordStoreScene.h"
#include "store/RecordStoreServices.h"
#include "store/SavingManager.h"
#include "tests/audio/AudioFixture.h"

namespace rb::test {
namespace {


// Runs the AudioManager that installSceneAudio puts into menu and race scenes, with stored volumes
// coming from a real record store in a temporary folder. Tests call operations directly or by
// name, step the engine in frames of 10 ms, and read the result from the sources or from the list
// of clips NullAudio was asked to play. Volumes have to be stored before the scene is loaded,
// because the manager applies them at its start. The pages_demo scene has no manager, which makes
// it useful for storing volumes and for building a bare one.
class AudioManagerTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared below, whatever the order here: store needs
  // the folder and the engine, and clips needs the engine's log.
  AudioManagerTest() : store(engine, data.path()), clips(ClipLibrary::defaultFolder(), &engine.log()) {
    engine.services().provide<AudioBackend>(audio);
    engine.addHook(audio);
    installSceneAudio(engine, clips, SoundSet::load(SoundSet::defaultFile()));
    for (const char* name : {"start_game", "level_00", "level_03", "pages_demo"})
      engine.registerScene(name, [](Scene& s) {
        addRecordStore(s);
        s.createObject("ground");
      });
  }
  // Stored volumes as the options page leaves them, committed so the next scene reads them.
  void storeVolumes(const char* sound, const char* music) {
    engine.loadScene("pages_demo");  // any scene: the store has started
    SavingManager::setDecData(0, "vol_snd", sound);
    SavingManager::setDecData(0, "vol_msc", music);
    // ASSERT leaves only this helper when it fails; the calling test carries on with the failure
    // recorded.
    ASSERT_TRUE(SavingManager::saveData());
  }
  // The returned manager belongs to the scene just loaded, so the reference must not be used after
  // another load.
  AudioManager& load(const char* scene) {
    engine.loadScene(scene);
    // One frame lets the scene's components start before the manager is used.
    frames(1);
    AudioManager* m = AudioManager::Instance();
    // Throws because the ASSERT macros cannot be used in a function that returns a value.
    if (m == nullptr) throw std::runtime_error(std::string("no AudioManager in ") + scene);
    // A fixed seed makes the variant draws repeat from run to run. The list is cleared afterwards
    // so that sounds from the scene's start, such as menu music, are not counted.
    m->seedVariants(7);
    audio.clearPlayed();
    return *m;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(10'000);  // 10 ms
  }
  // Rounding matters because products such as 0.29 * 100 come out just under the whole number, and
  // a plain cast would lose a frame.
  void seconds(double s) { frames(static_cast<int>(std::lround(s * 100))); }
  // Gives an empty text when nothing was played, as back() on an empty list is undefined.
  std::string lastPlayed() const { return audio.played().empty() ? "" : audio.played().back().clip; }

  TempFolder data{"rb-audio-test"};
  NullAudio audio;
  Engine engine;
  RecordStoreServices store;
  ClipLibrary clips;
};

TEST_F(AudioManagerTest, EachOneShotOperationPlaysItsOwnSoundOnce) {
  AudioManager& m = load("start_game");
  const std::map<std::string, std::string> expected{
      {"playGeneric", "ui_generic"},       {"playSelect", "ui_select"},         {"playCancel", "ui_cancel"},
      {"playPresent", "present"},          {"playPresentShow", "present_show"}, {"playLevelMedal", "level_medal"},
      {"playNewStage", "new_stage"},       {"playNewLevel", "new_level"},       {"playLevelTime", "level_time"},
      {"playTaskYes", "task_yes"},         {"playTaskBut", "task_button"},      {"playUnlockArtifact", "unlock_artifact"},
      {"playUnlockEnemy", "unlock_enemy"}, {"playBuySmth", "buy"},              {"playCamSwitch", "camera_switch"},
      {"playColor", "new_color"},          {"playTimeChange", "time_change"},   {"playTimeLast", "time_last"},
      {"playTimeLeft", "time_left"},       {"playItemJump", "item_jump"},       {"playItemStar", "item_star"},
      {"playItemArtifact", "item_artifact"}};
  for (const auto& [operation, clip] : expected) {
    // Clearing before each call makes a size of 1 mean exactly one sound from this operation.
    audio.clearPlayed();
    m.call(operation);  // by name, as a button or the console does
    ASSERT_EQ(audio.played().size(), 1u) << operation;
    EXPECT_EQ(lastPlayed(), clip) << operation;
    EXPECT_FALSE(audio.played().back().oneShot) << operation << " plays its source from the start";
  }
}

TEST_F(AudioManagerTest, VariantsAreChosenUniformlyFromTheirList) {
  AudioManager& m = load("level_03");
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"playGold", {"gold_1", "gold_2", "gold_3"}},
      {"playPlBreak", {"ball_break_1", "ball_break_2"}},
      {"playRocksBreak", {"rock_break_1", "rock_break_2", "rock_break_3"}}};
  for (const auto& [operation, variants] : cases) {
    std::map<std::string, int> counts;
    const int draws = 600;
    for (int i = 0; i < draws; ++i) {
      audio.clearPlayed();
      m.call(operation);
      ASSERT_EQ(audio.played().size(), 1u);
      ++counts[lastPlayed()];
    }
    // Checked before the loop below, because counts[v] adds an entry for a variant that was never
    // drawn. The size also catches a clip that is not in the list.
    EXPECT_EQ(counts.size(), variants.size()) << operation;
    // With 600 draws the fair share is 300 for two variants and 200 for three, so a quarter allows
    // 75 or 50 either way.
    const double fair = static_cast<double>(draws) / static_cast<double>(variants.size());
    for (const auto& v : variants) EXPECT_NEAR(counts[v], fair, fair * 0.25) << operation << " " << v;
  }
}

// The three looping effects share one fade: -0.1 every 0.05 s of game time, then stop.
struct LoopCase {
  const char* start;
  const char* stop;
  const char* fade;
  // A pointer to member lets one table name the source while each test applies it to the manager
  // it has loaded.
  AudioSource* AudioManager::*source;
};
const LoopCase kLoops[] = {
    {"playItemSpeed", "stopItemSpeed", "stopItemSpeedInvoke", &AudioManager::item_speed},
    {"playItemProtected", "stopItemProtected", "stopItemProtectedInvoke", &AudioManager::item_protected},
    {"playWater", "stopWater", "stopWaterInvoke", &AudioManager::water_run}};

TEST_F(AudioManagerTest, ALoopFadesOutInTenStepsThenStops) {
  AudioManager& m = load("level_03");
  for (const LoopCase& c : kLoops) {
    AudioSource& s = *(m.*c.source);
    m.call(c.start);
    EXPECT_TRUE(s.isPlaying()) << c.start;
    EXPECT_TRUE(s.loop());
    seconds(3.0);  // a loop outlasts its clip
    EXPECT_TRUE(s.isPlaying()) << c.start;
    m.call(c.stop);
    frames(1);  // the first step runs at once
    EXPECT_NEAR(s.volume(), 0.9f, 1e-5) << c.stop;
    // Nine steps of 0.1 have run by now, which leaves 1.0 - 0.9 = 0.1 and the loop still sounding.
    seconds(0.40);  // steps at 0, 0.05, ..., 0.40: nine of ten
    EXPECT_NEAR(s.volume(), 0.1f, 1e-5) << c.stop;
    EXPECT_TRUE(s.isPlaying());
    seconds(0.05);
    // Compared exactly, unlike the steps before: repeated subtraction of 0.1 in floating point
    // need not land on zero.
    EXPECT_EQ(s.volume(), 0.0f) << c.stop;
    EXPECT_FALSE(s.isPlaying()) << c.stop;
    EXPECT_FALSE(m.isInvoking(c.fade)) << c.fade;
  }
}

TEST_F(AudioManagerTest, StartingALoopDuringItsFadeRestoresFullVolumeAndEndsTheFade) {
  AudioManager& m = load("level_03");
  for (const LoopCase& c : kLoops) {
    AudioSource& s = *(m.*c.source);
    m.call(c.start);
    m.call(c.stop);
    // Steps at 0, 0.05, 0.10, 0.15 and 0.20 bring the volume to about 0.5, well inside the fade.
    seconds(0.2);
    ASSERT_LT(s.volume(), 0.8f);
    m.call(c.start);
    // No frame has run since the call, so the volume is restored by the operation itself.
    EXPECT_EQ(s.volume(), 1.0f) << c.start;
    EXPECT_TRUE(s.isPlaying());
    // Longer than a complete fade, so a step still pending would show in the volume.
    seconds(1.0);
    EXPECT_EQ(s.volume(), 1.0f) << c.start << ": the fade went on";
    EXPECT_TRUE(s.isPlaying());
    m.call(c.stop);
    seconds(1.0);
    EXPECT_FALSE(s.isPlaying());
  }
}

TEST_F(AudioManagerTest, AFadeRunsOnGameTimeSoAFrozenGameHoldsIt) {
  AudioManager& m = load("level_03");
  m.playWater();
  m.stopWater();
  // Three steps have run, so the volume is near 0.7 when time is frozen.
  seconds(0.1);
  const float before = m.water_run->volume();
  // Frames go on being stepped at scale 0, but game time stands still and no fade step falls due.
  engine.time().setTimeScale(0.0);
  seconds(2.0);
  EXPECT_EQ(m.water_run->volume(), before);
  EXPECT_TRUE(m.water_run->isPlaying());
  engine.time().setTimeScale(1.0);
  // The seven steps left need 0.35 s, so half a second is enough to reach the stop.
  seconds(0.5);
  EXPECT_FALSE(m.water_run->isPlaying());
}

TEST_F(AudioManagerTest, AStopDuringAFadeDoesNotSpeedItUp) {
  AudioManager& m = load("level_03");
  m.playItemSpeed();
  m.stopItemSpeed();
  seconds(0.1);  // three steps
  m.stopItemSpeed();
  seconds(0.2);  // four more, one fade only
  EXPECT_TRUE(m.item_speed->isPlaying());
  // Seven steps leave 0.3. A fade restarted by the second stop would take its first step at once
  // and reach 0.2, and a second fade running beside the first would go lower still.
  EXPECT_NEAR(m.item_speed->volume(), 0.3f, 1e-5);
}

TEST_F(AudioManagerTest, PauseSoundHoldsTheAbilityLoopsAndLeavesWaterAndMusic) {
  AudioManager& m = load("level_03");
  m.playMusic();
  m.playWater();
  m.playItemSpeed();
  m.playItemProtected();
  m.playItemJump();
  m.pauseSound();
  // The jump sound is not a loop but is held as well, while water and music play on.
  for (AudioSource* s : {m.item_speed, m.item_protected, m.item_jump}) EXPECT_TRUE(s->isPaused()) << s->clip()->name;
  EXPECT_TRUE(m.water_run->isPlaying());
  EXPECT_TRUE(m.music->isPlaying());
  seconds(1.0);  // a paused jump sound does not run out
  m.unPauseSound();
  for (AudioSource* s : {m.item_speed, m.item_protected, m.item_jump}) EXPECT_TRUE(s->isPlaying()) << s->clip()->name;

  m.pauseMusic();
  EXPECT_TRUE(m.music->isPaused());
  m.unPauseMusic();
  EXPECT_TRUE(m.music->isPlaying());
}

TEST_F(AudioManagerTest, TheSceneStartsWithTheStoredVolumesAndTrainingMusicIsQuieter) {
  struct Case {
    const char* scene;
    const char* sound;
    const char* music;
    float listener, musicVolume;
  };
  // In level_00 a stored music volume of 0.3 or 1 gives 0.25, while 0 stays silent. The sound
  // volume is applied there unchanged.
  const Case cases[] = {
      {"start_game", "0.6", "0.3", 0.6f, 0.3f}, {"level_03", "1", "0.85", 1.0f, 0.85f},
      {"level_03", "0", "0", 0.0f, 0.0f},       {"level_00", "0.5", "0", 0.5f, 0.0f},
      {"level_00", "0.5", "0.3", 0.5f, 0.25f},  {"level_00", "0.5", "1", 0.5f, 0.25f}};
  for (const Case& c : cases) {
    // Has to come before load, because the new scene reads the stored values when it starts.
    storeVolumes(c.sound, c.music);
    AudioManager& m = load(c.scene);
    EXPECT_FLOAT_EQ(audio.listenerVolume(), c.listener) << c.scene << " vol_snd " << c.sound;
    EXPECT_FLOAT_EQ(m.music->volume(), c.musicVolume) << c.scene << " vol_msc " << c.music;
    EXPECT_FALSE(m.enabled()) << "no per-frame work";
  }
}

TEST_F(AudioManagerTest, TheVolumeOperationsApplyWhatTheRecordHoldsNow) {
  AudioManager& m = load("start_game");
  SavingManager::setDecData(0, "vol_snd", "0.35");
  SavingManager::setDecData(0, "vol_msc", "0.45");
  // Changing the record alone has no effect until the operation is called. Nothing was stored when
  // the scene started, so the volume is still full.
  EXPECT_FLOAT_EQ(audio.listenerVolume(), 1.0f);
  // The new values have not been saved, so the operation works from the record in memory.
  m.call("changeVolumeSound");
  EXPECT_FLOAT_EQ(audio.listenerVolume(), 0.35f);
  m.call("changeVolumeMusic");
  EXPECT_FLOAT_EQ(m.music->volume(), 0.45f);
  // The listener volume scales every source but leaves their own volumes alone.
  EXPECT_FLOAT_EQ(m.sounds[AudioManager::kSelect]->volume(), 1.0f);
}

TEST_F(AudioManagerTest, VolumeTextIsReadWithADotAndClampedAndNonsenseCountsAsFull) {
  struct Case {
    const char* text;
    bool ok;
    float value;
  };
  // Numbers outside 0 to 1 are accepted and clamped, so 1.5 gives 1 and -0.2 gives 0. Text that is
  // not a number is refused and gives full volume; "nan" belongs to that group.
  for (const Case& c : {Case{"0.5", true, 0.5f}, Case{"1", true, 1.0f}, Case{"0", true, 0.0f},
                        Case{"0.125", true, 0.125f}, Case{"1.5", true, 1.0f}, Case{"-0.2", true, 0.0f},
                        Case{"0,5", false, 1.0f}, Case{"", false, 1.0f}, Case{"loud", false, 1.0f},
                        Case{"nan", false, 1.0f}}) {
    // Starts as the opposite of the expected answer, so the check fails if parseVolume leaves it
    // untouched.
    bool ok = !c.ok;
    EXPECT_FLOAT_EQ(parseVolume(c.text, ok), c.value) << '"' << c.text << '"';
    EXPECT_EQ(ok, c.ok) << '"' << c.text << '"';
  }
  AudioManager& m = load("start_game");
  // The same rule through the manager: full volume, with a log entry naming the setting.
  SavingManager::setDecData(0, "vol_msc", "loud");
  m.changeVolumeMusic();
  EXPECT_FLOAT_EQ(m.music->volume(), 1.0f);
  EXPECT_TRUE(engine.log().anyMatches("vol_msc.*not a volume"));
}

TEST_F(AudioManagerTest, MuteMusicHalvesTheCurrentVolume) {
  storeVolumes("1", "0.8");
  AudioManager& m = load("level_03");
  ASSERT_FLOAT_EQ(m.music->volume(), 0.8f);
  m.muteMusic();
  EXPECT_FLOAT_EQ(m.music->volume(), 0.4f);
  // A second call halves again, from 0.4 to 0.2, as the operation works on the source's present
  // volume and not on the stored one.
  m.muteMusic();
  EXPECT_FLOAT_EQ(m.music->volume(), 0.2f);
}

TEST_F(AudioManagerTest, MenuMusicStartsWithTheSceneRaceMusicWaitsForTheRace) {
  AudioManager& menu = load("start_game");
  EXPECT_EQ(menu.music->clip()->name, "music_menu");
  EXPECT_TRUE(menu.music->isPlaying());
  EXPECT_TRUE(menu.music->loop());
  EXPECT_EQ(menu.music->gameObject().tag(), "music");
  AudioManager& race = load("level_03");
  EXPECT_EQ(race.music->clip()->name, "music_race");
  EXPECT_FALSE(race.music->isPlaying());
  race.playMusic();
  EXPECT_TRUE(race.music->isPlaying());
  engine.loadScene("pages_demo");
  // Leaving for a scene without a manager must clear Instance, or callers would reach one from the
  // scene that has gone.
  EXPECT_EQ(AudioManager::Instance(), nullptr);
}

TEST_F(AudioManagerTest, SceneSoundsComeFromTheSoundSetByTheirUse) {
  SoundSet set = SoundSet::load(SoundSet::defaultFile());
  engine.services().provide(set);
  engine.services().provide(clips);
  engine.loadScene("pages_demo");
  GameObject& ball = engine.currentScene().createObject("ball");
  AudioSource& rolling = addSceneSound(ball, "ball_rolling", true);
  ASSERT_NE(rolling.clip(), nullptr);
  EXPECT_EQ(rolling.clip()->name, "ball_roll");
  EXPECT_TRUE(rolling.loop());
  // The index counts from 0, so 1 is the second clip of the list.
  EXPECT_EQ(sceneClip(engine, "block_open", 1)->name, "block_open_2");
  // An index past the end gives nullptr, as an unknown use does below, so callers have to check
  // the result.
  EXPECT_EQ(sceneClip(engine, "block_open", 2), nullptr);
  EXPECT_EQ(sceneClip(engine, "kazoo"), nullptr);
  EXPECT_TRUE(engine.log().anyMatches("no scene sound \"kazoo\""));
}

TEST_F(AudioManagerTest, AManagerWithoutSourcesDoesNothingForEveryOperation) {
  engine.loadScene("pages_demo");
  // Added directly to an object, the manager has none of the sources that scene setup would have
  // given it.
  auto& bare = engine.currentScene().createObject("bare").addComponent<AudioManager>();
  frames(1);
  for (const char* op : {"playGeneric", "playSelect", "playBuySmth", "playCamSwitch", "playColor", "playTimeLeft",
                         "playItemJump", "playGold", "playPlBreak", "playRocksBreak", "playItemSpeed", "stopItemSpeed",
                         "playItemProtected", "stopItemProtected", "playWater", "stopWater", "playMusic", "muteMusic",
                         "pauseMusic", "unPauseMusic", "pauseSound", "unPauseSound", "changeVolumeMusic"})
    EXPECT_NO_THROW(bare.call(op)) << op;
  // Gives a fade that was started by mistake time to run and show itself.
  seconds(1.0);
  EXPECT_TRUE(audio.played().empty());
  // A stop without a source must not leave a repeating fade behind.
  EXPECT_FALSE(bare.isInvoking(AudioManager::kSpeedFade));
}

}  // namespace
}  // namespace rb::test
