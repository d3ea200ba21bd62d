/*
 * Checks how pages are shown and hidden by the two page switchers, with time stepped by the
 * fixture. A switch names the page to leave and the page to show; 99, beyond the pages built here,
 * stands for no page. The switch starts the animations at once, and delayed calls in AnimDisable
 * stop the animators later: 3 s after a show, 1 s after a hide. The tests therefore step to just
 * before and just after those moments, and check that a new show cancels a pending hide.
 */
#include <gtest/gtest.h>

#include "pages/AnimDisable.h"
#include "pages/CanvSwitch.h"
#include "pages/CanvSwitchGame.h"
#include "platform/anim/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/core/EngineFixture.h"

namespace rb::test {
namespace {

// Notes the state a page's animator applies, in the order the pages play them.
class StateProbe : public Component, public AnimatedProperties {
  RB_COMPONENT(StateProbe)

 public:
  StateProbe(std::vector<std::string>& order, std::string page) : order_(order), page_(std::move(page)) {}
  // Which property is animated and its value do not matter here; the call only serves as the
  // moment to read the state. The probe needs an Animator on its own object.
  bool setAnimatedProperty(std::string_view, float) override {
    const std::string entry = page_ + ":" + gameObject().getComponent<Animator>()->currentState();
    // A state is applied again on later frames, so an entry equal to the last one is dropped and
    // the list holds only changes.
    if (order_.empty() || order_.back() != entry) order_.push_back(entry);
    return true;
  }

 private:
  // The list belongs to the test and must outlive the last animation step of the probed page.
  std::vector<std::string>& order_;
  std::string page_;
};

// Builds eight transparent pages, each with a label that has its own animator, and keeps plain
// pointers to parts that the scene owns.
class PageSwitchTest : public ::testing::Test, public EngineFixture {
 protected:
  struct Page {
    GameObject* object;
    Animator* anim;
    Animator* child;
    CanvasGroup* group;
  };

  PageSwitchTest() {
    GameObject& canvas = root().createChild("Canvas");
    switcher = &canvas.addComponent<CanvSwitchGame>();
    for (int i = 0; i < 8; ++i) {
      GameObject& object = canvas.createChild("Page" + std::to_string(i));
      auto& group = object.addComponent<CanvasGroup>(0.0f);
      auto& anim = object.addComponent<Animator>(makeFadeController(0.25f));
      auto& disable = object.addComponent<AnimDisable>();
      GameObject& childObject = object.createChild("Label");
      auto& child = childObject.addComponent<Animator>(makeFadeController(0.25f));
      // Lists the label's animator with the page's, so that the tests can check it is switched on
      // and off together with the page.
      disable.animChild.push_back(&child);
      // Groups and pages are filled in the same order, so a page number means the same in the
      // switcher and in the tests.
      switcher->canv_groups.push_back(&group);
      pages.push_back({&object, &anim, &child, &group});
    }
    // The switcher looks its pages up when it is created: re-run that now they exist.
    switcher->awake();
    for (auto& p : pages) p.object->getComponent<AnimDisable>()->awake();
  }

  CanvSwitchGame* switcher = nullptr;
  std::vector<Page> pages;
};

TEST_F(PageSwitchTest, ShowFromNoPageMakesThePageOpaqueAndAnimates) {
  switcher->switch_page_go_fast(99, 2);
  EXPECT_EQ(pages[2].anim->currentState(), "show");
  EXPECT_TRUE(pages[2].anim->enabled());
  EXPECT_TRUE(pages[2].child->enabled());
  EXPECT_FLOAT_EQ(pages[2].group->alpha(), 1.0f);
  seconds(2.9);
  EXPECT_TRUE(pages[2].anim->enabled());
  seconds(0.2);
  EXPECT_FALSE(pages[2].anim->enabled());  // idle after 3 s, still shown
  EXPECT_TRUE(switcher->pageShown(2));
  EXPECT_FLOAT_EQ(pages[2].group->alpha(), 1.0f);
}

TEST_F(PageSwitchTest, HideToNoPageStopsEverythingAfterOneSecond) {
  switcher->switch_page_go_fast(99, 4);
  seconds(0.5);
  switcher->switch_page_go_fast(4, 99);
  EXPECT_EQ(pages[4].anim->currentState(), "hide");
  // Together with the 0.2 s below this steps from 0.9 s to 1.1 s after the hide, either side of
  // its 1 s delay.
  seconds(0.9);
  EXPECT_TRUE(pages[4].anim->enabled());
  seconds(0.2);
  EXPECT_FALSE(pages[4].anim->enabled());
  EXPECT_FALSE(pages[4].child->enabled());
  EXPECT_FLOAT_EQ(pages[4].group->alpha(), 0.0f);
  EXPECT_FALSE(switcher->pageShown(4));
}

TEST_F(PageSwitchTest, ShowingAgainWithinASecondOfHidingKeepsThePageVisible) {
  switcher->switch_page_go_fast(99, 1);
  seconds(0.5);
  switcher->switch_page_go_fast(1, 99);
  seconds(0.5);
  // The clock stands at 1.0 s. The hide began at 0.5 s and would stop the page at 1.5 s, before
  // the check at 1.7 s.
  switcher->switch_page_go_fast(99, 1);
  seconds(0.7);  // past the hide's 1 s: its call was cancelled
  EXPECT_FLOAT_EQ(pages[1].group->alpha(), 1.0f);
  EXPECT_TRUE(pages[1].anim->enabled());
  EXPECT_TRUE(pages[1].child->enabled());
  seconds(2.4);  // 3.1 s after the second show
  EXPECT_FALSE(pages[1].anim->enabled());
  EXPECT_TRUE(switcher->pageShown(1));
}

TEST_F(PageSwitchTest, SwitchPlaysShowOnTheNewPageBeforeHideOnTheOld) {
  std::vector<std::string> order;
  for (int i : {3, 7}) pages[static_cast<std::size_t>(i)].object->addComponent<StateProbe>(order, std::to_string(i));
  switcher->switch_page_go_fast(99, 7);
  // Drops what the first show of page 7 recorded, leaving only the switch under test.
  order.clear();
  switcher->switch_page_go_fast(7, 3);
  // No time is stepped between the switch and this check, so both states must be applied within
  // the call itself.
  EXPECT_EQ(order, (std::vector<std::string>{"3:show", "7:hide"}));
  EXPECT_TRUE(pages[7].object->getComponent<AnimDisable>()->isInvoking("disableAnimHide"));
  EXPECT_TRUE(pages[3].object->getComponent<AnimDisable>()->isInvoking("disableAnim"));
}

TEST_F(PageSwitchTest, MenuSwitcherUsesAnimatorsAndLeavesTransparencyAlone) {
  GameObject& menu = root().createChild("Menu");
  auto& menuSwitch = menu.addComponent<CanvSwitch>();
  GameObject& page = menu.createChild("Hub");
  // Starts at 0.3 so that the result tells three cases apart: 0.3 if nothing wrote it, 1 if the
  // switcher forced it, 0 if the animation did.
  auto& group = page.addComponent<CanvasGroup>(0.3f);
  auto& anim = page.addComponent<Animator>(makeFadeController(0.25f));
  page.addComponent<AnimDisable>().awake();
  menuSwitch.anims.push_back(&anim);
  menuSwitch.awake();
  menuSwitch.switch_page_go_fast(99, 0);
  EXPECT_EQ(anim.currentState(), "show");
  EXPECT_FLOAT_EQ(group.alpha(), 0.0f);  // the show animation starts from transparent, not forced to 1
}

}  // namespace
}  // namespace rb::test
