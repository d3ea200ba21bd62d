// The local rewarded video in a running engine scene: how each show ends, when and how often
// its result arrives, and what happens when the scene goes while the video plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/LocalizationSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "services/AdsVideoOverlay.h"
#include "services/LocalRewardedAds.h"

namespace rb {
namespace {

// What a menu does: asks for a video with a handler bound to itself.
class VideoClient : public Component {
  RB_COMPONENT(VideoClient)

 public:
  // A result together with the frame it arrived in, so that a test can tell a later frame from a
  // call made inside show() or a tap.
  struct Heard {
    std::string result;
    long long frame;
  };
  std::vector<Heard> heard;
  long long shownAt = -1;

  // shownAt is noted before show(), so a handler called from inside show() would record the same
  // frame and fail the tests that ask for a later one. The handler holds this and must not be
  // called once the component is gone.
  void watch(RewardedAds& ads, std::string_view placement = LocalRewardedAds::kPlacement) {
    shownAt = time().frameCount();
    ads.show(placement, [this](std::string_view result) { heard.push_back({std::string(result), time().frameCount()}); });
  }
};

class MenuButton : public Component {
  RB_COMPONENT(MenuButton)
};

// A menu scene with a full-screen button on a canvas of order 100 and a client that asks for
// videos, plus an empty-handed "race" scene to change to. The service is initialized last, so a
// test can call watch at once.
struct VideoFixture {
  static constexpr double kSeconds = 5.0;
  LocalRewardedAds ads{kSeconds};  // outlives the engine, as in the game
  Engine engine;
  VideoClient* client = nullptr;
  UiButton* menuButton = nullptr;

  VideoFixture() {
    ads.attach(engine);
    engine.addHook(ads);
    // Runs again at each load of "menu" and points menuButton and client at the new objects. After
    // a change to "race" both pointers are stale until "menu" is loaded again.
    engine.registerScene("menu", [this](Scene& scene) {
      GameObject& canvas = scene.createObject("MenuCanvas");
      canvas.addComponent<UiCanvas>().sortOrder = 100;
      GameObject& play = canvas.createChild("Play");
      play.addComponent<RectTransform>().stretch();
      play.addComponent<UiImage>().raycastTarget = true;
      menuButton = &play.addComponent<UiButton>();
      client = &scene.createObject("Client").addComponent<VideoClient>();
    });
    engine.registerScene("race", [](Scene& scene) { scene.createObject("Track"); });
    engine.loadScene("menu");
    ads.initialize("1234567");
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(16'667);
  }
  // Measures by the real clock, so it also ends when the time scale is 0. It runs whole frames and
  // may pass the end by part of one.
  void realSeconds(double s) {
    const Ticks end = engine.time().realTicks() + toTicks(s);
    while (engine.time().realTicks() < end) engine.frame(16'667);
  }
  // Looked up anew at each call; null when no video is on screen. skipButton and countdown
  // dereference their finds, so they may be called only while one is.
  GameObject* overlay() { return engine.currentScene().find("AdsOverlay"); }
  UiButton& skipButton() { return *engine.currentScene().find("AdsOverlay/Skip")->getComponent<UiButton>(); }
  std::string countdown() { return engine.currentScene().find("AdsOverlay/Countdown")->getComponent<UiText>()->text; }
  std::vector<std::string> results() const {
    std::vector<std::string> out;
    for (const auto& h : client->heard) out.push_back(h.result);
    return out;
  }
};

TEST(AdsVideo, GameIdMustBeSevenDigits) {
  struct Case {
    const char* id;
    bool accepted;
  };
  // The last id begins with a full-width digit: it looks like seven digits but takes more than
  // seven bytes. The others miss by length, by a letter or by a leading space.
  const Case cases[] = {{"1234567", true}, {"0000000", true},  {"123456", false},   {"12345678", false},
                        {"12a4567", false}, {"", false},       {" 1234567", false}, {"１234567", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    LocalRewardedAds ads;
    Engine engine;
    ads.attach(engine);
    ads.initialize(c.id);
    EXPECT_EQ(ads.isReady(LocalRewardedAds::kPlacement), c.accepted);
    // A refused id must be explained in the log, and an accepted one must not leave that message.
    EXPECT_EQ(engine.log().anyMatches("must be seven digits"), !c.accepted);
  }
  // A valid id is logged once however often the menu initializes.
  VideoFixture f;
  f.ads.initialize("1234567");
  f.ads.initialize("1234567");
  int logged = 0;
  for (const auto& line : f.engine.log().lines()) logged += line.find("initialized with game id 1234567") != std::string::npos;
  // The fixture has already initialized the service, so this is one line for three calls.
  EXPECT_EQ(logged, 1);
  EXPECT_FALSE(f.ads.isReady("interstitial"));
}

TEST(AdsVideo, CountdownRunsOnRealTimeAndFinishesOnceWhileTheGameIsFrozen) {
  VideoFixture f;
  // Stops game time, as a paused game would; a countdown run on game time would stay at 5.
  f.engine.time().setTimeScale(0.0);
  f.client->watch(f.ads);
  ASSERT_NE(f.overlay(), nullptr);
  EXPECT_TRUE(f.ads.showing());
  EXPECT_FALSE(f.ads.isReady(LocalRewardedAds::kPlacement));
  EXPECT_EQ(f.countdown(), "5");
  f.realSeconds(1.2);
  // The seconds left are rounded up: after 1.2 of 5 seconds 3.8 remain and "4" shows, and after
  // 3.2 seconds 1.8 remain and "2" shows. The next wait passes the end at 5.
  EXPECT_EQ(f.countdown(), "4");
  f.realSeconds(2.0);
  EXPECT_EQ(f.countdown(), "2");
  EXPECT_TRUE(f.client->heard.empty());
  f.realSeconds(2.0);
  ASSERT_EQ(f.results(), std::vector<std::string>{"finished"});
  EXPECT_GT(f.client->heard[0].frame, f.client->shownAt);
  EXPECT_EQ(f.overlay(), nullptr);
  EXPECT_EQ(f.engine.time().time(), 0.0);  // no game time passed: it all ran on real time
  // Waits longer than a whole video, so a second delivery would be noticed.
  f.realSeconds(6.0);
  EXPECT_EQ(f.results().size(), 1u);
  EXPECT_EQ(f.ads.lastResult(), "finished");
  EXPECT_TRUE(f.ads.isReady(LocalRewardedAds::kPlacement));
}

TEST(AdsVideo, TextsAreInThePlayersLanguage) {
  struct Case {
    Language language;
    const char* label;
    const char* skip;
  };
  const Case cases[] = {{Language::English, "Advertisement", "Skip"}, {Language::Russian, "Реклама", "Пропустить"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The language is state of the whole process, so each case starts from a reset and loads its
    // strings before the overlay is built.
    LocalizationSupport::resetProcessState();
    LocalizationSupport::setUseSystemLanguage(false);
    LocalizationSupport::setCurrentLanguage(c.language);
    LocalizationSupport::setStringsXMLPath(std::string(languageName(c.language)));
    ASSERT_TRUE(LocalizationSupport::LoadStrings());
    VideoFixture f;
    f.client->watch(f.ads);
    Scene& scene = f.engine.currentScene();
    EXPECT_EQ(scene.find("AdsOverlay/Label")->getComponent<UiText>()->text, c.label);
    EXPECT_EQ(scene.find("AdsOverlay/Skip/Label")->getComponent<UiText>()->text, c.skip);
    EXPECT_FALSE(scene.find("AdsOverlay/Video/Tagline")->getComponent<UiText>()->text.empty());
    EXPECT_EQ(scene.find("AdsOverlay/Video/Title")->getComponent<UiText>()->text, "Ridgeball");
  }
  // Keeps the Russian strings of the last case from reaching tests that run later in this process.
  LocalizationSupport::resetProcessState();
}

TEST(AdsVideo, SkipDeliversSkippedInALaterFrameAndOnlyOnce) {
  VideoFixture f;
  f.client->watch(f.ads);
  f.frames(3);
  ASSERT_TRUE(f.skipButton().tap());
  // Taken right after the tap, with no frame in between, so a greater frame number at delivery
  // proves that the result waited.
  const long long tappedAt = f.engine.time().frameCount();
  EXPECT_TRUE(f.client->heard.empty());  // never from inside the tap
  EXPECT_FALSE(f.skipButton().tap());    // gone from the screen at once
  f.frames(1);
  ASSERT_EQ(f.results(), std::vector<std::string>{"skipped"});
  EXPECT_GT(f.client->heard[0].frame, tappedAt);
  f.realSeconds(6.0);  // the countdown's end was cancelled with the skip
  EXPECT_EQ(f.results(), std::vector<std::string>{"skipped"});
  EXPECT_EQ(f.overlay(), nullptr);
}

TEST(AdsVideo, OverlayIsOnTopAndTakesEveryTouch) {
  VideoFixture f;
  const int w = 1280, h = 720;
  // The comparison for the check below: without a video the same point hits the menu button.
  EXPECT_EQ(UiEventSystem::hitTest(f.engine.currentScene(), {100.0f, 100.0f}, w, h), &f.menuButton->gameObject());
  f.client->watch(f.ads);
  ASSERT_GT(f.overlay()->getComponent<UiCanvas>()->sortOrder, 100);
  // A touch beside the skip button reaches the overlay, not the menu drawn under it.
  GameObject* hit = UiEventSystem::hitTest(f.engine.currentScene(), {100.0f, 100.0f}, w, h);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit, f.overlay());
  // A real touch on the skip button skips.
  const UiRect skip = ui::layoutRect(f.skipButton().gameObject(), w, h);
  UiEventSystem events;
  const glm::vec2 at = skip.centre();
  // A press and a release at the same point, handed over in two calls, make up the tap.
  events.process(f.engine.currentScene(), {Touch{0, at, at / glm::vec2(w, h), TouchPhase::Began}}, true, w, h);
  events.process(f.engine.currentScene(), {Touch{0, at, at / glm::vec2(w, h), TouchPhase::Ended}}, true, w, h);
  f.frames(2);
  EXPECT_EQ(f.results(), std::vector<std::string>{"skipped"});
}

// Each case asks through the second client. In the last one the first client's video is already on
// screen, so the second request has to fail without disturbing it.
TEST(AdsVideo, ShowsThatCannotPlayFailInALaterFrame) {
  struct Case {
    const char* name;
    bool initialize;
    const char* placement;
    bool alreadyPlaying;
  };
  const Case cases[] = {{"not initialized", false, "rewardedVideo", false},
                        {"unknown placement", true, "banner", false},
                        {"a video already plays", true, "rewardedVideo", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalRewardedAds ads;
    Engine engine;
    ads.attach(engine);
    engine.addHook(ads);
    VideoClient* first = nullptr;
    VideoClient* second = nullptr;
    engine.registerScene("menu", [&](Scene& scene) {
      first = &scene.createObject("A").addComponent<VideoClient>();
      second = &scene.createObject("B").addComponent<VideoClient>();
    });
    engine.loadScene("menu");
    if (c.initialize) ads.initialize("7654321");
    if (c.alreadyPlaying) first->watch(ads);
    second->watch(ads, c.placement);
    // Nothing may arrive from inside show(), even though the failure is already certain.
    EXPECT_TRUE(second->heard.empty());
    engine.frame(16'667);
    ASSERT_EQ(second->heard.size(), 1u);
    EXPECT_EQ(second->heard[0].result, "failed");
    EXPECT_GT(second->heard[0].frame, second->shownAt);
    EXPECT_EQ(ads.showing(), c.alreadyPlaying);  // the video on screen goes on
    // Further frames would reveal a failure delivered twice.
    for (int i = 0; i < 30; ++i) engine.frame(16'667);
    EXPECT_EQ(second->heard.size(), 1u);
  }
}

TEST(AdsVideo, SceneChangeDuringTheVideoDropsTheHandlerOfTheGoneScene) {
  // The handler belongs to a component of the ending scene: calling it would touch freed
  // memory (the sanitizer build fails on that), so the video fails without a call.
  VideoFixture f;
  f.client->watch(f.ads);
  // Well inside the five seconds, so the scene change meets a video that is still counting down.
  f.realSeconds(1.0);
  f.engine.loadScene("race");
  EXPECT_FALSE(f.ads.showing());
  EXPECT_TRUE(f.engine.log().anyMatches("rewardedVideo failed: its scene ended"));
  // Runs past the moment the video would have ended; a countdown still alive would leave a result
  // behind. The client went with its scene, so the checks ask the service instead.
  f.realSeconds(6.0);
  EXPECT_EQ(f.ads.lastResult(), "");
  EXPECT_EQ(f.ads.waitingResults(), 0u);
  // The service is free again for the next scene.
  EXPECT_TRUE(f.ads.isReady(LocalRewardedAds::kPlacement));
  // Builds a new client, and the fixture's pointer follows it; the old one must not be used here.
  f.engine.loadScene("menu");
  f.client->watch(f.ads);
  f.realSeconds(5.5);
  EXPECT_EQ(f.results(), std::vector<std::string>{"finished"});
}

// Unlike the test before, the video is already over here: the skip has queued its result, and the
// scene goes before the frame that would deliver it.
TEST(AdsVideo, ResultStillWaitingWhenTheSceneChangesIsDropped) {
  VideoFixture f;
  f.client->watch(f.ads);
  f.frames(2);
  ASSERT_TRUE(f.skipButton().tap());
  EXPECT_EQ(f.ads.waitingResults(), 1u);
  f.engine.loadScene("race");  // between frames: the client is gone before its result's frame
  f.frames(3);
  EXPECT_EQ(f.ads.waitingResults(), 0u);
  EXPECT_EQ(f.ads.lastResult(), "");
  EXPECT_TRUE(f.engine.log().anyMatches("result \"skipped\" dropped"));
}

TEST(AdsVideo, ClosingTheOverlayInItsSceneFails) {
  VideoFixture f;
  f.client->watch(f.ads);
  f.frames(2);
  // Removes the overlay from outside, without the skip button or the countdown, while its scene
  // and the client live on. The handler can therefore still be called, and hears "failed".
  f.engine.currentScene().destroy(*f.overlay());
  f.frames(1);  // destroyed at the end of this frame
  EXPECT_FALSE(f.ads.showing());
  f.frames(1);
  EXPECT_EQ(f.results(), std::vector<std::string>{"failed"});
  // Passes the original end of the countdown, which must not add a second result.
  f.realSeconds(6.0);
  EXPECT_EQ(f.results().size(), 1u);
}

TEST(AdsVideo, HandlerMayAskForTheNextVideo) {
  VideoFixture f;
  std::vector<std::string> seen;
  bool again = true;
  // A named std::function, captured by reference, so that the handler can pass itself to the next
  // show().
  std::function<void(std::string_view)> handler = [&](std::string_view result) {
    seen.emplace_back(result);
    if (again) {
      // Cleared before the new request, so the second result does not ask for a third video.
      again = false;
      // The service must count the old video as over before it calls the handler, or this request
      // would fail as one made while a video plays.
      EXPECT_TRUE(f.ads.isReady(LocalRewardedAds::kPlacement));
      f.ads.show(LocalRewardedAds::kPlacement, handler);
    }
  };
  f.ads.show(LocalRewardedAds::kPlacement, handler);
  f.frames(1);
  f.skipButton().tap();
  // Delivers "skipped", and within the same frame the handler starts the second video, which is
  // why the service is showing again below.
  f.frames(1);
  ASSERT_EQ(seen, std::vector<std::string>{"skipped"});
  EXPECT_TRUE(f.ads.showing());
  // Enough for the second video's full five seconds, this time without a skip.
  f.realSeconds(5.5);
  EXPECT_EQ(seen, (std::vector<std::string>{"skipped", "finished"}));
}

}  // namespace
}  // namespace rb
