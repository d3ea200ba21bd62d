// The rect layout in the 1280x720 reference canvas and how it adapts to other screens.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiCanvas.h"

namespace rb {
namespace {

struct Hud {
  Engine engine;
  GameObject* menu = nullptr;    // top right corner, 64x64, 24 from the right and 20 from the top
  GameObject* clock = nullptr;   // top centre
  GameObject* dialog = nullptr;  // centred 600x400 with a stretched body inset by 20
  GameObject* body = nullptr;
  Hud() {
    engine.registerScene("hud", [this](Scene& scene) {
      GameObject& canvas = scene.createObject("Canvas");
      canvas.addComponent<UiCanvas>();
      menu = &canvas.createChild("Menu");
      menu->addComponent<RectTransform>(glm::vec2(1.0f, 0.0f), glm::vec2(-24.0f, 20.0f), glm::vec2(64.0f, 64.0f), glm::vec2(1.0f, 0.0f));
      clock = &canvas.createChild("Clock");
      clock->addComponent<RectTransform>(glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, 18.0f), glm::vec2(250.0f, 78.0f), glm::vec2(0.5f, 0.0f));
      dialog = &canvas.createChild("Dialog");
      dialog->addComponent<RectTransform>(glm::vec2(0.5f), glm::vec2(0.0f), glm::vec2(600.0f, 400.0f));
      body = &dialog->createChild("Body");
      body->addComponent<RectTransform>().stretch(20.0f, 20.0f, 20.0f, 20.0f);
    });
    engine.loadScene("hud");
  }
};

TEST(UiLayout, ReferenceCanvasPlacesElementsInPixels) {
  Hud hud;
  const UiRect menu = ui::layoutRect(*hud.menu, 1280, 720);
  EXPECT_FLOAT_EQ(menu.x, 1280.0f - 24.0f - 64.0f);
  EXPECT_FLOAT_EQ(menu.y, 20.0f);
  EXPECT_FLOAT_EQ(menu.width, 64.0f);
  const UiRect body = ui::layoutRect(*hud.body, 1280, 720);
  EXPECT_FLOAT_EQ(body.x, 340.0f + 20.0f);
  EXPECT_FLOAT_EQ(body.y, 160.0f + 20.0f);
  EXPECT_FLOAT_EQ(body.width, 560.0f);
  EXPECT_FLOAT_EQ(body.height, 360.0f);
}

TEST(UiLayout, AdaptsToTheScreensAspectRatio) {
  struct Case {
    int width, height;
  };
  const Case screens[] = {{1280, 720}, {2560, 1440}, {1920, 1080}, {2560, 1080}, {1024, 768}, {720, 1280}, {800, 480}};
  for (const Case& s : screens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    Hud hud;
    const float scale = hud.menu->parent()->getComponent<UiCanvas>()->scaleFactor(s.width, s.height);
    // The scale sits between the width and height ratios: the UI neither overflows a narrow
    // screen by much nor shrinks to nothing on a wide one.
    const float byWidth = static_cast<float>(s.width) / 1280.0f;
    const float byHeight = static_cast<float>(s.height) / 720.0f;
    EXPECT_GE(scale, std::min(byWidth, byHeight) - 1e-4f);
    EXPECT_LE(scale, std::max(byWidth, byHeight) + 1e-4f);

    // Corner elements keep their margins (scaled) to their own corner.
    const UiRect menu = ui::layoutRect(*hud.menu, s.width, s.height);
    EXPECT_NEAR(menu.x + menu.width, static_cast<float>(s.width) - 24.0f * scale, 0.01f);
    EXPECT_NEAR(menu.y, 20.0f * scale, 0.01f);
    EXPECT_NEAR(menu.width, 64.0f * scale, 0.01f);
    // Centred elements stay centred.
    const UiRect clock = ui::layoutRect(*hud.clock, s.width, s.height);
    EXPECT_NEAR(clock.centre().x, static_cast<float>(s.width) * 0.5f, 0.01f);
    const UiRect dialog = ui::layoutRect(*hud.dialog, s.width, s.height);
    EXPECT_NEAR(dialog.centre().y, static_cast<float>(s.height) * 0.5f, 0.01f);
    // A stretched child follows its parent with scaled insets.
    const UiRect body = ui::layoutRect(*hud.body, s.width, s.height);
    EXPECT_NEAR(body.x - dialog.x, 20.0f * scale, 0.01f);
    EXPECT_NEAR(body.width, dialog.width - 40.0f * scale, 0.01f);
  }
}

TEST(UiLayout, MatchSettingPicksWidthOrHeight) {
  UiCanvas canvas;
  canvas.fitReference = false;
  canvas.matchWidthOrHeight = 0.0f;
  EXPECT_FLOAT_EQ(canvas.scaleFactor(2560, 720), 2.0f);
  canvas.matchWidthOrHeight = 1.0f;
  EXPECT_FLOAT_EQ(canvas.scaleFactor(2560, 720), 1.0f);
  canvas.matchWidthOrHeight = 0.5f;
  EXPECT_NEAR(canvas.scaleFactor(2560, 720), std::sqrt(2.0f), 1e-5f);
}

TEST(UiLayout, FittedCanvasKeepsTheReferenceOnScreen) {
  struct Case {
    int width, height;
    float scale;
  };
  const Case screens[] = {{1280, 720, 1.0f}, {800, 600, 0.625f}, {1024, 768, 0.8f}, {720, 1280, 0.5625f},
                          {2560, 1080, 1.5f}};
  UiCanvas canvas;
  for (const Case& s : screens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    const float scale = canvas.scaleFactor(s.width, s.height);
    EXPECT_NEAR(scale, s.scale, 1e-4f);
    EXPECT_LE(1280.0f * scale, static_cast<float>(s.width) + 0.01f);
    EXPECT_LE(720.0f * scale, static_cast<float>(s.height) + 0.01f);
  }
}

}  // namespace
}  // namespace rb
