/*
 * Page switches, menu sounds and log lines reach the scene's components by a fresh lookup on every
 * call, and a call whose component is absent does nothing.
 */
#include "menu/MenuActions.h"

#include "audio/AudioManager.h"
#include "pages/CanvSwitch.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiInput.h"

namespace rb {

UiInput* MenuActions::uiInput() const { return service<UiInput>(); }

void MenuActions::switchPage(int from, int to) {
  auto* pages = owner_.scene().findComponent<CanvSwitch>();
  if (pages == nullptr) return;
  const int count = pages->pageCount();
  // kNoPage is accepted at either end, for opening from nothing or closing to nothing. An index
  // outside the page count, or a page without an animator, is refused; if both ends are refused,
  // the log names `from`.
  const bool fromOk = from == PageSwitcher::kNoPage || (from >= 0 && from < count && pages->page(from).anim != nullptr);
  const bool toOk = to == PageSwitcher::kNoPage || (to >= 0 && to < count && pages->page(to).anim != nullptr);
  if (fromOk && toOk) pages->switch_page_go_fast(from, to);
  else logOnce("menu: page " + std::to_string(fromOk ? to : from) + " is not in this scene");
}

void MenuActions::sound(void (AudioManager::*play)()) {
  if (auto* audio = owner_.scene().findComponent<AudioManager>()) (audio->*play)();
}

void MenuActions::logOnce(const std::string& line) {
  if (reported_.insert(line).second) owner_.log().info(line);
}

}  // namespace rb
