/*
 * Builds three pages in a loop, each with a canvas group, a fading animator and an animated label,
 * and lists the groups in the switcher in order, so that Page0 sits at index 0.
 */
#include "content/PagesDemoScene.h"

#include "pages/AnimDisable.h"
#include "pages/CanvSwitchGame.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiText.h"
#include "store/RecordStoreScene.h"

namespace rb {

void buildPagesDemoScene(Scene& scene) {
  addRecordStore(scene);
  GameObject& canvas = scene.createObject("Canvas");
  canvas.addComponent<UiCanvas>();  // drawn on screen in a window
  auto& switcher = canvas.addComponent<CanvSwitchGame>();
  // One controller shared by six animators, three on pages and three on labels.
  const auto fade = makeFadeController(0.25f);
  for (const char* name : {"Page0", "Page1", "Page2"}) {
    GameObject& page = canvas.createChild(name);
    auto& group = page.addComponent<CanvasGroup>(0.0f);
    page.addComponent<Animator>(fade);
    auto& disable = page.addComponent<AnimDisable>();
    GameObject& label = page.createChild("Label");
    label.addComponent<UiText>(name);
    // Hands the label's animator to the page's AnimDisable.
    disable.animChild.push_back(&label.addComponent<Animator>(fade));
    switcher.canv_groups.push_back(&group);
  }
}

}  // namespace rb
