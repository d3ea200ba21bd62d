// The results panel as a player reads it: at the reference size and at 800x600, no two of its
// texts and pictures share a pixel, all of them lie on the panel, the medal won is painted,
// and the buttons carry captions on coloured faces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "race/flow/GameScores.h"
#include "race/flow/RaceText.h"
#include "tests/flow/RaceFixture.h"

namespace rb::test {
namespace {

struct Placed {
  std::string name;
  UiRect rect;
};

bool intersect(const UiRect& a, const UiRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool inside(const UiRect& inner, const UiRect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// What a player reads: every shown text, and the pictures that stand on their own.
void collect(const GameObject& object, const std::string& path, int w, int h, std::vector<Placed>& out) {
  if (!object.activeSelf()) return;
  const bool picture = object.name() == "Medal" || object.name() == "Medal2" || object.name() == "GoldIcon" ||
                       object.name() == "EnemyIcon" || object.name() == "SpecIcon";
  // A text that shows the empty string ("empty", the mission lines of an ordinary race) is not read.
  const auto* text = object.getComponent<UiText>();
  const bool read = text != nullptr && !text->text.empty() && text->textId != "empty";
  if (read || picture)
    out.push_back({path, ui::layoutRect(object, w, h)});
  for (const auto& child : object.children()) collect(*child, path + "/" + child->name(), w, h, out);
}

class RaceResultsLayoutTest : public ::testing::Test, public RaceFixture {
 protected:
  GameObject& page() { return *engine.currentScene().find("RaceCanvas")->findChild("Results"); }
};

TEST_F(RaceResultsLayoutTest, RowsTotalsAndButtonsKeepApartOnThePanel) {
  race("all_stars") = "3";
  race("all_trees") = "1234";
  race("gold") = "117";
  profile("crtv4") = "1";  // the double-experience note shows too
  load();
  startRace();
  gameSeconds(41.0);
  GameScores::Instance()->setFinish();
  gameSeconds(0.8);
  ASSERT_EQ(GameScores::Instance()->medals_image->sprite, "medal_gold");

  struct Size {
    int w, h;
  };
  for (const Size size : {Size{1280, 720}, Size{800, 600}}) {
    SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
    std::vector<Placed> placed;
    for (const auto& child : page().children()) collect(*child, child->name(), size.w, size.h, placed);
    ASSERT_GE(placed.size(), 20u) << "title, time, best, five rows of two, totals, buttons";
    const UiRect panel = ui::layoutRect(*page().findChild("Panel"), size.w, size.h);
    const UiRect dim = ui::layoutRect(*page().findChild("Dim"), size.w, size.h);
    EXPECT_EQ(dim.width, static_cast<float>(size.w));
    EXPECT_EQ(dim.height, static_cast<float>(size.h));
    EXPECT_TRUE(inside(panel, dim));
    for (std::size_t i = 0; i < placed.size(); ++i) {
      EXPECT_TRUE(inside(placed[i].rect, panel)) << placed[i].name << " leaves the panel";
      for (std::size_t j = i + 1; j < placed.size(); ++j) {
        // A button's caption lies on its own button; the shadow is behind it.
        if (placed[j].name.starts_with(placed[i].name + "/") || placed[i].name.starts_with(placed[j].name + "/")) continue;
        EXPECT_FALSE(intersect(placed[i].rect, placed[j].rect)) << placed[i].name << " overlaps " << placed[j].name;
      }
    }
  }
}

TEST_F(RaceResultsLayoutTest, ButtonsShowTheirCaptionsOnColouredFaces) {
  load();
  startRace();
  gameSeconds(41.0);
  GameScores::Instance()->setFinish();
  gameSeconds(0.8);
  struct Expected {
    const char* name;
    const char* caption;
  };
  for (const auto& [name, captionId] : {Expected{"Again", "res_again"}, Expected{"Continue", "Continue"}}) {
    SCOPED_TRACE(name);
    GameObject* button = page().findChild(name);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->activeSelf());
    const auto* face = button->getComponent<UiImage>();
    const glm::vec4 white(1.0f);
    EXPECT_NE(face->color, white) << "a white face hides the white caption";
    const auto* caption = button->findChild("Label")->getComponent<UiText>();
    EXPECT_EQ(textIdOf(*caption), captionId);
    EXPECT_TRUE(caption->gameObject().activeSelf());
    EXPECT_NE(caption->color, face->color);
  }
}

}  // namespace
}  // namespace rb::test
