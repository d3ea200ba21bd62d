#include "RaceFlowFixture.h"

#include "menu/CanvSwitchGame.h"
#include "platform/ui/UiButton.h"

namespace rb::test {

bool RaceFlowFixture::shown(int page) {
  auto* pages = scene().findComponent<CanvSwitchGame>();
  return pages != nullptr && pages->pageShown(page);
}

bool RaceFlowFixture::tap(const char* path) {
  auto* button = object(path).getComponent<UiButton>();
  return button != nullptr && button->tap();
}

}  // namespace rb::test
