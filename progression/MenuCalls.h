#pragma once
// Calls from the progression components into the menu scene's other managers. A manager the
// scene does not have (a test scene, a part of the menu not built yet) is skipped: the call
// does nothing and the getters answer as if nothing were pending.
#include <string_view>

namespace rb {

class AudioManager;
class Component;

namespace menu_calls {

void blockInput(Component& from);          // the menu's setupEvent(false)
void releaseInputLater(Component& from);   // the menu's setupEventDelay (after 0.6 s)
void releaseInputNow(Component& from);     // the menu's setupEvent(true)
void switchPage(Component& from, int fromPage, int toPage);  // CanvSwitch.switch_page_go_fast
void cameraPose(Component& from, std::string_view pose);     // CameraFollowMenu.setMenuAnim
void sound(Component& from, void (AudioManager::*play)());  // one of the AudioManager's sounds
void goldPopUp(Component& from, long long amount);           // gold_scores.getGold, grouped digits
bool pageBuilt(Component& from, int page);                   // the menu's pageBuilt

}  // namespace menu_calls
}  // namespace rb
