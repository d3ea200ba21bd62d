// Real rendering through SDL's offscreen driver (EGL on llvmpipe): the demo course, screenshots,
// quality presets, post effects, the screen fade and UI text.
#include <gtest/gtest.h>

#include "Offscreen.h"
#include "content/SceneCatalog.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorCorrection.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ScreenFade.h"
#include "platform/render/Geometry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiText.h"

namespace rb {
namespace {

using test::OffscreenGame;

// Loads a scene by name into a game that draws offscreen, runs some frames, then takes shots and
// compares mean colours, colour counts or whole pictures. A shot draws the state as it stands when
// asked for, so most tests change a setting and shoot again with no frame between, which keeps
// animation out of the comparison. The pixel rectangles assume the screen size set here, with the
// middle at (320, 180). Tests that need known positions register the small probe scene instead of
// using the demo course.
class GlRendering : public ::testing::Test {
 protected:
  void SetUp() override {
    registerScenes(game.engine);
    game.platform.screen().width = 640;
    game.platform.screen().height = 360;
  }
  OffscreenGame game;
};

TEST_F(GlRendering, DemoCourseScreenshotIsAPictureOfTheScreenSize) {
  ASSERT_TRUE(game.engine.loadScene("render_demo"));
  game.frames(90);
  const Image image = game.shot();
  EXPECT_EQ(image.width, 640);
  EXPECT_EQ(image.height, 360);
  // A landscape, not a clear colour: many colours, a bright sky above a darker ground.
  EXPECT_GT(test::distinctColours(image), 400u);
  // Picture rows count from the top, so rows 0 to 20 are sky and 330 to 360 are the ground nearest
  // the camera.
  const glm::vec3 sky = test::meanColour(image, 280, 0, 360, 20);
  const glm::vec3 ground = test::meanColour(image, 0, 330, 640, 360);
  EXPECT_GT(sky.b, sky.r);
  EXPECT_GT(sky.b + sky.g + sky.r, ground.b + ground.g + ground.r);
  EXPECT_FALSE(game.engine.log().anyMatches("GL error")) << "every pass is valid GL";
}

TEST_F(GlRendering, AScreenshotThatCannotBeWrittenSaysWhy) {
  ASSERT_TRUE(game.engine.loadScene("render_demo"));
  game.frames(1);
  std::string error;
  // /dev/null is a device and not a directory, so no file can be made below it, whatever rights
  // the test runs with.
  EXPECT_FALSE(game.platform.screenshot("/dev/null/shot.png", error));
  EXPECT_NE(error.find("/dev/null/shot.png"), std::string::npos) << error;
}

TEST_F(GlRendering, ScreenshotFollowsTheScreenSize) {
  ASSERT_TRUE(game.engine.loadScene("render_demo"));
  game.frames(5);
  // The size changes after the last frame, so the shot has to use the size at the moment of the
  // call and not that of the frame before.
  game.platform.screen().width = 320;
  game.platform.screen().height = 240;
  const Image image = game.shot();
  EXPECT_EQ(image.width, 320);
  EXPECT_EQ(image.height, 240);
}

TEST_F(GlRendering, QualityPresetsAndColourCorrectionChangeThePicture) {
  ASSERT_TRUE(game.engine.loadScene("render_demo"));
  game.frames(120);
  game.platform.quality().setLevel(2);
  const Image high = game.shot("high.png");
  game.platform.quality().setLevel(0);
  const Image low = game.shot("low.png");
  // Without shadows and with a nearer horizon the same frame looks different.
  EXPECT_GT(test::difference(high, low), 0.5);
  game.platform.quality().setLevel(2);
  // Going back to the first preset is the control: it shows that the difference above came from
  // the preset and not from noise between two shots.
  EXPECT_LT(test::difference(high, game.shot("again.png")), 0.01) << "the same state draws the same picture";
  Camera* camera = Camera::main(game.engine.currentScene());
  ASSERT_NE(camera, nullptr);
  camera->gameObject().getComponent<ColorCorrection>()->setEnabled(false);
  EXPECT_GT(test::difference(high, game.shot("ungraded.png")), 0.5);
}

TEST_F(GlRendering, ScreenFadeCoversSceneAndHud) {
  ASSERT_TRUE(game.engine.loadScene("render_demo"));
  game.frames(60);
  auto* fade = game.engine.currentScene().findComponent<ScreenFade>();
  ASSERT_NE(fade, nullptr);
  fade->color = {1.0f, 0.0f, 0.0f};
  // No frame runs before the shot, so the fade has to reach full cover within this call.
  fade->fadeTo(1.0f, 0.0f);
  const Image red = game.shot();
  // One pixel of scene or HUD showing through would make a second colour.
  EXPECT_EQ(test::distinctColours(red), 1u);
  EXPECT_GT(red.at(10, 10)[0], 250);
  EXPECT_LT(red.at(630, 350)[1], 5);
}

// A bare scene: one lit box in front of the camera and a UI text.
void buildProbe(Scene& scene) {
  RenderSettings::of(scene).fog = false;
  RenderSettings::of(scene).skybox = nullptr;
  // With no fog, no skybox and black here, whatever the box and text leave free stays black. The
  // tests' limits near zero depend on that.
  RenderSettings::of(scene).fogColor = {0.0f, 0.0f, 0.0f};
  GameObject& camera = scene.createObject("Camera");
  camera.addComponent<Camera>();
  GameObject& sun = scene.createObject("Sun");
  // The light travels away from the camera and downwards, so it falls on the box face that the
  // camera sees. quatLookAt needs a unit vector, hence the normalize.
  sun.transform().rotation = glm::quatLookAt(glm::normalize(glm::vec3(0.2f, -0.5f, -1.0f)), glm::vec3(0, 1, 0));
  sun.addComponent<Light>();
  GameObject& box = scene.createObject("Box");
  box.transform().position = {0.0f, 0.0f, -50.0f};
  Material m;
  m.color = {0.2f, 0.8f, 0.2f, 1.0f};
  box.addComponent<MeshRenderer>(geometry::box({20.0f, 20.0f, 20.0f}), m);
  GameObject& canvas = scene.createObject("Canvas");
  canvas.addComponent<UiCanvas>();
  GameObject& label = canvas.createChild("Label");
  label.addComponent<UiText>("", 60.0f);
}

TEST_F(GlRendering, MeshAlphaAndUiTextShowWhereTheyShould) {
  game.engine.registerScene("probe", buildProbe);
  ASSERT_TRUE(game.engine.loadScene("probe"));
  game.frames(2);
  const Image opaque = game.shot("opaque.png");
  const glm::vec3 centre = test::meanColour(opaque, 300, 160, 340, 200);
  EXPECT_GT(centre.g, 60.0f) << "the box is drawn, lit and green";
  // The material's green is four times its red (0.8 to 0.2); asking for only twice leaves room for
  // lighting and grading.
  EXPECT_GT(centre.g, centre.r * 2.0f);
  EXPECT_LT(test::meanColour(opaque, 0, 0, 40, 40).g, 5.0f) << "nothing around it";

  auto* box = game.engine.currentScene().find("Box")->getComponent<MeshRenderer>();
  box->setAnimatedProperty("_Alpha", 0.0f);
  EXPECT_LT(test::meanColour(game.shot("gone.png"), 300, 160, 340, 200).g, 5.0f) << "alpha 0 hides it";
  box->setAnimatedProperty("_Alpha", 0.5f);
  const float half = test::meanColour(game.shot("half.png"), 300, 160, 340, 200).g;
  EXPECT_GT(half, 10.0f);
  // Half alpha over black must land between hidden and opaque: if the opaque green were 160, this
  // would have to lie between 10 and 120.
  EXPECT_LT(half, centre.g * 0.75f);
  // The box is hidden again because its own red would count in the text measurements below.
  box->setAnimatedProperty("_Alpha", 0.0f);

  // Cyrillic text draws glyphs: the middle of the screen gets light pixels, and two different
  // letters are different pictures (a missing glyph would draw the same box for both).
  auto* text = game.engine.currentScene().find("Canvas/Label")->getComponent<UiText>();
  text->text = "Ж";
  const Image zhe = game.shot("zhe.png");
  text->text = "Д";
  const Image de = game.shot("de.png");
  // The rectangle holds 3600 pixels, so a mean of 8 takes about 113 fully white ones: a real
  // letter, not a few stray dots.
  EXPECT_GT(test::meanColour(zhe, 290, 150, 350, 210).r, 8.0f);
  EXPECT_GT(test::difference(zhe, de), 0.05);
}

// The closing credits: a canvas marked over the screen fade stays readable while a fade-out that
// stops short of black only dims the world behind it; an ordinary canvas goes under the fade.
TEST_F(GlRendering, ACanvasOverTheFadeStaysReadableOverADimmedView) {
  game.engine.registerScene("probe", [](Scene& scene) {
    buildProbe(scene);
    scene.createObject("Fade").addComponent<ScreenFade>().outAlpha = 0.5f;
  });
  ASSERT_TRUE(game.engine.loadScene("probe"));
  game.frames(2);
  Scene& scene = game.engine.currentScene();
  const float boxClear = test::meanColour(game.shot(), 300, 160, 340, 200).g;
  auto* fade = scene.findComponent<ScreenFade>();
  fade->fadeOut(0.0f);
  // fadeOut stops at outAlpha, not at full cover, and with a time of 0 it is there before any
  // frame runs.
  EXPECT_FLOAT_EQ(fade->alpha, 0.5f);
  const float boxDimmed = test::meanColour(game.shot(), 300, 160, 340, 200).g;
  EXPECT_GT(boxDimmed, boxClear * 0.3f) << "the view is dimmed, not black";
  // Half cover should leave about half the green. A clear value of 100 has to come out between 30
  // and 70, which rules out both no fade and a black one.
  EXPECT_LT(boxDimmed, boxClear * 0.7f);

  // With the box gone, the red measured in the middle comes from the letter alone.
  scene.find("Box")->getComponent<MeshRenderer>()->setAnimatedProperty("_Alpha", 0.0f);
  scene.find("Canvas/Label")->getComponent<UiText>()->text = "Ж";
  const float textUnder = test::meanColour(game.shot(), 290, 150, 350, 210).r;
  scene.find("Canvas")->getComponent<UiCanvas>()->overScreenFade = true;
  const float textOver = test::meanColour(game.shot(), 290, 150, 350, 210).r;
  // Under a half fade the letter keeps about half its light, so lifting it over the fade should
  // nearly double the mean; 1.5 leaves a margin.
  EXPECT_GT(textOver, textUnder * 1.5f) << "over the fade the text is not dimmed";
  fade->fadeIn(0.0f);
  // With the fade gone the letter must look as it did over the fade, which shows that the canvas
  // had escaped the dimming entirely.
  EXPECT_NEAR(textOver, test::meanColour(game.shot(), 290, 150, 350, 210).r, 1.0f);
}

TEST_F(GlRendering, OverlayCamerasDrawTheirLayersOverTheWorld) {
  game.engine.registerScene("probe", [](Scene& scene) {
    buildProbe(scene);
    // The two masks share no layer: this one clears bit 5 and the button camera's has bit 5 alone,
    // so neither camera draws what belongs to the other.
    scene.find("Camera")->getComponent<Camera>()->cullingMask = ~(1u << 5);
    // A race-button camera far away, with a red button right in front of it on layer 5.
    GameObject& buttons = scene.createObject("ButtonCamera");
    buttons.transform().position = {0.0f, 5000.0f, 0.0f};
    auto& cam = buttons.addComponent<Camera>();
    cam.cullingMask = 1u << 5;
    cam.depth = 1;
    GameObject& button = buttons.createChild("Button");
    button.setLayer(5);
    // The position is relative to the button camera, so the button stands at (0, 5000, -20) in the
    // world, in the middle of that camera's view.
    button.transform().position = {0.0f, 0.0f, -20.0f};
    auto& sprite = button.addComponent<SpriteRenderer>();
    sprite.color = {1.0f, 0.0f, 0.0f, 1.0f};
    sprite.size = {8.0f, 8.0f};
  });
  ASSERT_TRUE(game.engine.loadScene("probe"));
  game.frames(2);
  const glm::vec3 centre = test::meanColour(game.shot("both.png"), 310, 170, 330, 190);
  EXPECT_GT(centre.r, 200.0f) << "the button is drawn over the green box";
  EXPECT_LT(centre.g, 30.0f);
  // Only the camera is switched off. The button object stays active, so its absence from the next
  // shot is due to the cameras and not to the button.
  game.engine.currentScene().find("ButtonCamera")->getComponent<Camera>()->setEnabled(false);
  const glm::vec3 world = test::meanColour(game.shot("world.png"), 310, 170, 330, 190);
  EXPECT_GT(world.g, 60.0f) << "without its camera the button is not drawn by the main one";
  EXPECT_LT(world.r, world.g);
}

}  // namespace
}  // namespace rb
