/*
 * Gives the console a text view of the menu's state, for expectations and for printing. Both verbs
 * go through field(), which turns one field name into a string taken from the menu, tips, loader,
 * camera or stored preferences.
 */
#include "menu/MenuConsole.h"

#include <ctime>
#include <ostream>
#include <string>

#include "pages/CameraFollowMenu.h"
#include "menu/LoadManager.h"
#include "menu/LoadingInfo.h"
#include "menu/MenuGame.h"
#include "platform/console/Console.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/prefs/PrefsStore.h"

namespace rb {

namespace {

using Tokens = Console::Tokens;

// Keep these names in step with field(): the printer walks this list, and a name unknown there
// would throw partway through the output.
const char* kFields[] = {"video", "videowait", "tip", "level", "ready", "quit", "camera"};

std::string field(Console& c, const std::string& name) {
  MenuGame* game = MenuGame::Instance();
  if (game == nullptr) throw ConsoleError("no menu in scene " + c.scene().name());
  if (name == "video") return game->videoUsable() ? "1" : "0";
  if (name == "videowait") {
    std::time_t allowed = 0;
    const auto* prefs = c.engine().services().find<PrefsStore>();
    // A missing store or a text that does not parse as a date counts as no wait. A time 90 s ahead
    // gives "90", and one already past gives "0", not a negative number.
    if (prefs == nullptr || !Device::parseDateTimeText(prefs->getString(MenuGame::kAdsTimeKey), allowed)) return "0";
    const std::time_t left = allowed - game->clock();
    return std::to_string(left > 0 ? left : 0);
  }
  if (name == "tip") {
    const LoadingInfo* tips = LoadingInfo::Instance();
    const int shown = tips != nullptr ? tips->helpShowIndex() : LoadingInfo::kNoTip;
    // Tips are indexed from 0 but reported from 1, which leaves 0 free for no tip: index 2 reads
    // "3".
    return std::to_string(shown == LoadingInfo::kNoTip ? 0 : shown + 1);
  }
  if (name == "level") return game->level_name;
  if (name == "ready") return LoadManager::Instance() != nullptr && LoadManager::Instance()->isFinish() ? "1" : "0";
  if (name == "quit") return game->isQuit ? "1" : "0";
  if (name == "camera") return CameraFollowMenu::Instance() != nullptr ? CameraFollowMenu::Instance()->currentPose() : "";
  throw ConsoleError("unknown menu field \"" + name + "\" (video, videowait, tip, level, ready, quit, camera)");
}

}  // namespace

void registerMenuVerbs(Console& console) {
  // The three arguments are the field, the operator and the expected value. The outcome's text
  // carries the actual value, such as "tip 3".
  console.addExpectation("menu", 3, "menu FIELD OP VALUE", [](Console& c, const Tokens& a) {
    const std::string actual = field(c, a[0]);
    return Console::Outcome{Console::compare(actual, a[1], a[2]), a[0] + " " + actual};
  });
  console.addPrinter("menu", "menu", [](Console& c, const Tokens&) {
    for (const char* name : kFields) c.out() << name << " " << field(c, name) << '\n';
  });
}

}  // namespace rb
