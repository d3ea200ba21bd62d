// The platform through the console and the frame: injected presses, keys and tilt reach the
// Input service at the next frame; touches reach UI buttons; tap and expect text by path.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/console/Console.h"
#include "platform/verbs/RuntimeVerbs.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/UiText.h"
#include "platform/window/GamePlatform.h"
#include "platform/window/WindowSize.h"

namespace rb {
namespace {

// Drives the platform through console commands and direct calls on Input, then reads the outcome
// from the Input service, this tap counter and the console's pass and fail totals. Presses, keys,
// tilt and touches only wait until a frames command runs the engine, while the tap command needs
// none. Tests that use a scene build their own Game, so counts start at zero in each. Window size
// parsing is checked on its own, without an engine.
class Tally : public Component {
  RB_COMPONENT(Tally)

 public:
  int taps = 0;
  Tally() { bind("count", [this] { ++taps; }); }
};

// The engine is declared first because the platform and the console are constructed from it, and
// members are destroyed in reverse order, so it also outlives them.
struct Game {
  Engine engine;
  UiInput uiInput;
  GamePlatform platform{engine, std::filesystem::temp_directory_path()};
  std::ostringstream out;
  Console console{engine, out};
  Tally* tally = nullptr;

  Game() {
    engine.services().provide(uiInput);
    registerRuntimeVerbs(console);
    registerPlatformVerbs(console, platform);
    engine.registerScene("hud", [this](Scene& scene) {
      GameObject& canvas = scene.createObject("Canvas");
      canvas.addComponent<UiCanvas>();
      tally = &canvas.addComponent<Tally>();
      GameObject& button = canvas.createChild("Go");
      button.addComponent<RectTransform>(glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(200.0f, 100.0f));
      button.addComponent<UiImage>();
      button.addComponent<UiButton>().onClick(*tally, "count");
      button.createChild("Label").addComponent<UiText>("Поехали");
      scene.createObject("Sign").addComponent<TextMesh>("FINISH");
    });
    // The scene and the verbs must be registered before this runs. Loading the scene also sets
    // tally, which is null until then.
    console.execute("scene hud");
  }
};

TEST(PlatformVerbs, PressReleaseKeyAndTiltReachTheInputServiceAtTheNextFrame) {
  Game g;
  Input& in = g.platform.input();
  g.console.execute("press left");
  EXPECT_FALSE(in.held(InputButton::Left)) << "nothing changes inside a frame";
  g.console.execute("frames 1");
  EXPECT_TRUE(in.held(InputButton::Left));
  EXPECT_TRUE(in.pressed(InputButton::Left));
  g.console.execute("release left");
  // Unlike press, key is a whole stroke: after a single frame the button reads as both pressed and
  // released.
  g.console.execute("key ability");
  g.console.execute("key back");
  g.console.execute("tilt -0.25");
  g.console.execute("frames 1");
  EXPECT_FALSE(in.held(InputButton::Left));
  EXPECT_TRUE(in.released(InputButton::Left));
  EXPECT_TRUE(in.pressed(InputButton::Ability));
  EXPECT_TRUE(in.released(InputButton::Ability));
  EXPECT_TRUE(in.backPressed());
  EXPECT_FLOAT_EQ(in.acceleration().x, -0.25f);
  g.console.execute("tilt off");
  g.console.execute("frames 1");
  EXPECT_FLOAT_EQ(in.acceleration().x, 0.0f);
  EXPECT_THROW(g.console.execute("press jump"), ConsoleError);
  EXPECT_THROW(g.console.execute("tilt left"), ConsoleError);
}

TEST(PlatformVerbs, TouchesThroughTheFrameTapButtonsUnlessUiInputIsOff) {
  Game g;
  Input& in = g.platform.input();
  // Both calls are made before any frame runs, yet the down and the up are delivered in separate
  // frames, so the tap needs two.
  in.touchDown(1, {640, 360});
  in.touchUp(1, {640, 360});
  g.console.execute("frames 2");  // Began, then Ended
  EXPECT_EQ(g.tally->taps, 1);
  g.uiInput.enabled = false;
  in.touchDown(1, {640, 360});
  in.touchUp(1, {640, 360});
  g.console.execute("frames 2");
  EXPECT_EQ(g.tally->taps, 1);
}

TEST(PlatformVerbs, TapAndExpectTextFindTheirObjectsByPath) {
  Game g;
  g.console.execute("tap Canvas/Go");
  EXPECT_EQ(g.tally->taps, 1);
  g.engine.currentScene().find("Canvas/Go")->getComponent<UiButton>()->interactable = false;
  g.console.execute("tap Canvas/Go");
  EXPECT_EQ(g.tally->taps, 1) << "a button that is not usable ignores the tap";
  EXPECT_THROW(g.console.execute("tap Canvas/Nothing"), ConsoleError);
  EXPECT_THROW(g.console.execute("tap Sign"), ConsoleError);
  // Other tappable things take the taps that are theirs.
  std::string tapped;
  // The sign has no button, so tapping it threw above. A handler that returns true claims the
  // object; false leaves it unclaimed.
  g.platform.addTapHandler([&](GameObject& o) {
    if (o.name() != "Sign") return false;
    tapped = o.path();
    return true;
  });
  g.console.execute("tap Sign");
  EXPECT_EQ(tapped, "Sign");

  // The sign reads FINISH, so the pattern matches and START does not; a mismatch is counted rather
  // than thrown. These lines add two passes and one failure to the earlier pass and failure of the
  // button taps, giving 3 and 2. The tap claimed by the handler adds to neither total.
  g.console.execute("expect text Canvas/Go/Label == \"Поехали\"");
  g.console.execute("expect text Sign ~ \"^FIN\"");
  g.console.execute("expect text Sign == \"START\"");
  // A tap counts like an expectation: the first passed, the one on the unusable button failed.
  EXPECT_EQ(g.console.passed(), 3);
  EXPECT_EQ(g.console.failed(), 2);
  EXPECT_THROW(g.console.execute("expect text Canvas == \"x\""), ConsoleError) << "no text there";
}

TEST(PlatformVerbs, WindowSizesParseOnlyWhenSane) {
  const std::pair<const char*, std::optional<std::pair<int, int>>> cases[] = {
      {"1280x720", std::pair{1280, 720}}, {"1920X1080", std::pair{1920, 1080}}, {"64x64", std::pair{64, 64}},
      {"1280", std::nullopt},             {"x720", std::nullopt},               {"1280x", std::nullopt},
      {"-5x100", std::nullopt},           {"32x32", std::nullopt},              {"1280x720x3", std::nullopt},
      {"99999x100", std::nullopt},        {"12a0x720", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    const auto parsed = parseWindowSize(text);
    // This has to be an ASSERT: it leaves the test on a mismatch, so expected is known to hold a
    // value wherever parsed does and can be dereferenced below.
    ASSERT_EQ(parsed.has_value(), expected.has_value()) << text;
    if (parsed) {
      EXPECT_EQ(parsed->width, expected->first) << text;
      EXPECT_EQ(parsed->height, expected->second) << text;
    }
  }
}

}  // namespace
}  // namespace rb
