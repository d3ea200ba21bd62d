// How buttons and texts are drawn: a button that cannot be pressed looks it, and long texts wrap.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"

namespace rb {
namespace {

// Checks the colours a button and its caption are drawn with, and where long text breaks into
// lines. The look test loads a small scene, flips flags on the button and compares the colours
// returned with those passed in. The wrap tests hand wrapLines their own measuring function, so
// widths are plain arithmetic. Saturation is the gap between the largest and smallest colour
// channel, ignoring alpha: 0.46 for the teal below, 0 for a grey.
float saturation(glm::vec4 c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

TEST(ButtonLook, ADisabledButtonIsGreyedAndItsCaptionDimmed) {
  Engine engine;
  GameObject* button = nullptr;
  GameObject* caption = nullptr;
  GameObject* loose = nullptr;
  engine.registerScene("ui", [&](Scene& scene) {
    button = &scene.createObject("Button");
    button->addComponent<UiButton>();
    caption = &button->createChild("Label");
    caption->addComponent<UiText>("Rival");
    loose = &scene.createObject("Title");
    loose->addComponent<UiText>("Map");
  });
  engine.loadScene("ui");
  auto& b = *button->getComponent<UiButton>();
  const glm::vec4 teal{0.12f, 0.52f, 0.58f, 0.95f};
  const glm::vec4 white{1.0f};

  EXPECT_EQ(b.look(teal), teal);
  EXPECT_EQ(ui::captionLook(*caption, white), white);

  b.interactable = false;
  const glm::vec4 off = b.look(teal);
  EXPECT_LT(saturation(off), 0.01f) << "greyed";
  EXPECT_LT(off.a, teal.a);
  const glm::vec4 dim = ui::captionLook(*caption, white);
  EXPECT_LT(dim.a, 0.75f);
  EXPECT_LT(dim.r, 0.9f);
  EXPECT_EQ(ui::captionLook(*loose, white), white) << "a text outside any button keeps its colour";

  b.interactable = true;
  b.held = true;
  const glm::vec4 held = b.look(teal);
  EXPECT_LT(held.g, teal.g);
  EXPECT_GT(saturation(held), 0.2f) << "a held button keeps its colour, darker";
}

TEST(TextWrap, BreaksAtSpacesToTheBoxWidth) {
  const auto measure = [](std::string_view line) { return 10.0f * static_cast<float>(line.size()); };
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  // At 10 per character, "Hold the left" is 130 and breaks at 120, while "right button" is exactly
  // 120 and stays whole, so the limit is inclusive. A word wider than the box is not split, and a
  // width of 0 turns wrapping off.
  const Case cases[] = {
      {"Hold the left or right button", 120, {"Hold the", "left or", "right button"}},
      {"Hold the left or right button", 1000, {"Hold the left or right button"}},
      {"one\ntwo three", 60, {"one", "two", "three"}},
      {"unbreakable", 50, {"unbreakable"}},
      {"a b", 0, {"a b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ui::wrapLines(c.text, c.width, measure), c.lines);
  }
}

TEST(TextWrap, CountsCharactersNotBytesWhereTheMeasureDoes) {
  // Russian letters are two bytes in UTF-8; the break is still at a space, never inside a letter.
  const auto glyphs = [](std::string_view line) {
    float n = 0;
    // UTF-8 continuation bytes have the top bits 10, so they add nothing and each letter counts
    // once.
    for (unsigned char ch : line) n += (ch & 0xC0) != 0x80 ? 10.0f : 0.0f;
    return n;
  };
  const auto lines = ui::wrapLines("Удерживайте левую кнопку", 130, glyphs);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Удерживайте");
  EXPECT_EQ(lines[1], "левую кнопку");
}

}  // namespace
}  // namespace rb
