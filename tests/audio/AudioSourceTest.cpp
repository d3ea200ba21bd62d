// AudioSource on the null back end: what a player would hear, kept as state.
#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "tests/audio/AudioFixture.h"

namespace rb::test {
namespace {

// Drives AudioSource components through an engine and checks what reaches the null back end, with
// no sound card. A test adds sources to the fixture's scene, lets time pass with seconds() or
// frames(), and then reads either the source or `audio`, the back end they share. `audio` is asked
// by voice number, and 1 is the voice of the first source a test adds. The last test builds an
// engine of its own to see how a source behaves with no back end.
class AudioSourceTest : public AudioFixture, public ::testing::Test {
 protected:
  AudioSource& add(ClipRef clip, bool loop = false) {
    auto& s = scene().createObject("speaker").addComponent<AudioSource>(std::move(clip), loop);
    frames(1);  // started
    return s;
  }
};

TEST_F(AudioSourceTest, AClipPlaysForItsLengthOverPitch) {
  struct Case {
    float pitch;
    double stillPlayingAt, stoppedBy;
  };
  // A 0.5 s clip lasts 0.5 / pitch: 0.5 s at pitch 1, 0.25 s at 2 and 1.0 s at 0.5. The two times
  // of a case lie on either side of that end.
  for (const Case c : {Case{1.0f, 0.45, 0.55}, Case{2.0f, 0.2, 0.3}, Case{0.5f, 0.9, 1.1}}) {
    AudioSource& s = add(toneClip("beep", 0.5));
    s.setPitch(c.pitch);
    s.play();
    seconds(c.stillPlayingAt);
    EXPECT_TRUE(s.isPlaying()) << "pitch " << c.pitch;
    // seconds() moves on from the present moment, so only the difference is added: 0.45 and then
    // 0.10 reach 0.55.
    seconds(c.stoppedBy - c.stillPlayingAt);
    EXPECT_FALSE(s.isPlaying()) << "pitch " << c.pitch;
    scene().destroy(s.gameObject());
    frames(1);
  }
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseContinuesFromIt) {
  AudioSource& s = add(toneClip("loop", 1.0), true);
  s.unPause();  // nothing to resume yet
  EXPECT_FALSE(s.isPlaying());
  s.play();
  seconds(0.3);
  s.pause();
  EXPECT_TRUE(s.isPaused());
  const double held = audio.playhead(1);
  seconds(2.0);
  // Compared exactly, since a paused playhead must not drift at all.
  EXPECT_DOUBLE_EQ(audio.playhead(1), held);
  s.unPause();
  EXPECT_TRUE(s.isPlaying());
  seconds(2.05);  // a loop goes round and keeps playing
  EXPECT_TRUE(s.isPlaying());
  // With about 0.3 s held, 2.05 s more makes 2.35, which in a 1 s loop is 0.35.
  EXPECT_NEAR(audio.playhead(1), std::fmod(held + 2.05, 1.0), 0.011);
  s.play();  // play restarts from the beginning
  EXPECT_EQ(audio.playhead(1), 0.0);
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FALSE(s.isPaused());
}

TEST_F(AudioSourceTest, SettingsReachTheBackEndClampedAndTheListenerScalesEverything) {
  AudioSource& s = add(toneClip("hum", 1.0));
  s.setVolume(1.7f);
  EXPECT_EQ(audio.settings(1)->volume, 1.0f);
  s.setVolume(-0.2f);
  EXPECT_EQ(audio.settings(1)->volume, 0.0f);
  s.setVolume(0.4f);
  s.setPitch(0.0f);
  // Zero is raised to the smallest pitch, as length over pitch has no finite value at 0.
  EXPECT_EQ(audio.settings(1)->pitch, AudioBackend::kMinPitch);
  s.setLoop(true);
  EXPECT_TRUE(audio.settings(1)->loop);
  audio.setListenerVolume(3.0f);
  EXPECT_EQ(audio.listenerVolume(), 1.0f);

  s.gameObject().setWorldPosition({10, 0, -5});
  s.setSpatial(true);
  // Moved again once spatial, so the position expected below can only come from following the
  // object, not from the moment setSpatial was called.
  s.gameObject().setWorldPosition({20, 0, -5});
  frames(1);
  EXPECT_EQ(audio.settings(1)->position, glm::vec3(20, 0, -5));
}

TEST_F(AudioSourceTest, OneShotsOverlapAtAScaledVolumeAndFollowPauseAndStop) {
  AudioSource& s = add(toneClip("land", 0.3));
  s.setVolume(0.8f);
  s.playOneShot(s.clip(), 0.5f);
  s.playOneShot(s.clip(), 1.0f);
  EXPECT_EQ(audio.oneShotsPlaying(1), 2);
  EXPECT_FALSE(s.isPlaying());  // the source's own play state is untouched
  ASSERT_EQ(audio.played().size(), 2u);
  // Source volume times the shot's own scale: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(audio.played()[0].volume, 0.4f);
  EXPECT_TRUE(audio.played()[0].oneShot);

  s.pause();
  // More than three times the clip's 0.3 s, so shots that ran on through the pause would be gone.
  seconds(1.0);
  EXPECT_EQ(audio.oneShotsPlaying(1), 2);
  s.unPause();
  seconds(0.31);
  EXPECT_EQ(audio.oneShotsPlaying(1), 0);

  s.playOneShot(s.clip());
  s.stop();
  EXPECT_EQ(audio.oneShotsPlaying(1), 0);
}

TEST_F(AudioSourceTest, ChangingTheClipStopsItAndEndingTheSceneReleasesEveryVoice) {
  AudioSource& s = add(toneClip("a", 1.0));
  // Not made with add(), which runs a frame: playOnAwake has to be set before the source starts.
  scene().createObject("other").addComponent<AudioSource>(toneClip("b", 1.0)).playOnAwake = true;
  frames(1);
  EXPECT_EQ(audio.voiceCount(), 2u);
  EXPECT_EQ(audio.played().back().clip, "b");  // played on start
  s.play();
  s.setClip(toneClip("c", 1.0));
  EXPECT_FALSE(s.isPlaying());
  // A new clip does not start by itself; it needs its own play().
  s.play();
  EXPECT_EQ(audio.played().back().clip, "c");

  engine.registerScene("next", [](Scene& next) { next.createObject("quiet"); });
  engine.loadScene("next");
  EXPECT_EQ(audio.voiceCount(), 0u);
  EXPECT_TRUE(audio.played().empty());  // the journal starts again with each scene
}

TEST_F(AudioSourceTest, SwitchingASourceOffStopsIt) {
  AudioSource& looped = add(toneClip("hum", 1.0), true);
  looped.play();
  looped.setEnabled(false);
  EXPECT_FALSE(looped.isPlaying());
  looped.setEnabled(true);
  looped.play();
  looped.gameObject().setActive(false);
  EXPECT_FALSE(looped.isPlaying());
}

TEST_F(AudioSourceTest, TheListenerFollowsTheMainCamera) {
  GameObject& eye = scene().createObject("eye");
  eye.addComponent<Camera>();
  eye.setWorldPosition({5, 20, 100});
  frames(1);
  EXPECT_EQ(audio.listenerPose().position, glm::vec3(5, 20, 100));
  EXPECT_NEAR(glm::distance(audio.listenerPose().forward, glm::vec3(0, 0, -1)), 0.0f, 1e-6f);
  // A quarter turn about +y carries forward from -z to -x and leaves up alone, being the axis.
  eye.transform().rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));  // turn left
  frames(1);
  EXPECT_NEAR(glm::distance(audio.listenerPose().forward, glm::vec3(-1, 0, 0)), 0.0f, 1e-6f);
  EXPECT_NEAR(glm::distance(audio.listenerPose().up, glm::vec3(0, 1, 0)), 0.0f, 1e-6f);
}

TEST_F(AudioSourceTest, WithoutABackEndASourceKeepsItsSettingsAndStaysSilent) {
  Engine bare;
  bare.registerScene("s", [](Scene& s) { s.createObject("o").addComponent<AudioSource>(toneClip("x", 1.0)); });
  bare.loadScene("s");
  auto* s = bare.currentScene().find("o")->getComponent<AudioSource>();
  s->setVolume(0.3f);
  s->play();
  // play() without a back end does nothing audible and does not fail, while the volume is still
  // kept by the source.
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->volume(), 0.3f);
}

}  // namespace
}  // namespace rb::test
