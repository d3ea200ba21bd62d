// What the menu tells the player at start about stored progress it could not read: with both
// progress files damaged the popup says the progress was reset and where the old one is kept,
// once per run; an intact progress starts without a popup.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Log.h"
#include "platform/prefs/PrefsStore.h"
#include "progression/InfoPopup.h"
#include "store/StoreNotice.h"
#include "tests/progression/MenuFixture.h"
#include "tests/support/TempFolder.h"

namespace rb::test {
namespace {

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Reopens the fixture's store on its folder, as a new run of the game would.
void restartStore(MenuFixture& menu) {
  menu.store.reset();
  menu.store = std::make_unique<RecordStoreServices>(menu.engine, menu.dataDir.path());
  menu.engine.loadScene("hub");
  menu.engine.frame(MenuFixture::kFrame);
}

TEST(StoreNoticeTest, DamagedProgressIsResetKeptInSetAsideAndSaidOnceOnScreen) {
  MenuFixture menu;
  menu.load();
  menu.seconds(2.0);
  ASSERT_TRUE(std::filesystem::exists(menu.dataDir.path() / "prefs.dat"));
  EXPECT_FALSE(InfoPopup::Instance()->isInfo) << "an intact progress starts without a notice";

  menu.engine.loadScene("hub");
  writeFile(menu.dataDir.path() / "prefs.dat", "garbage");
  writeFile(menu.dataDir.path() / "prefs.dat.bak", "more garbage");
  restartStore(menu);
  const auto& kept = menu.store->prefs().setAside();
  ASSERT_EQ(kept.size(), 2u);
  for (const auto& file : kept) EXPECT_EQ(file.parent_path(), menu.dataDir.path() / "set-aside");

  menu.load();
  menu.seconds(2.0);
  ASSERT_TRUE(InfoPopup::Instance()->isInfo);
  EXPECT_TRUE(menu.object("MenuCanvas/InfoPopup/Info").activeInHierarchy());
  EXPECT_NE(menu.text("MenuCanvas/InfoPopup/Info/Body").find("set-aside"), std::string::npos)
      << menu.text("MenuCanvas/InfoPopup/Info/Body");

  // Back in the menu later in the same run (after a race): said once is enough.
  menu.load();
  menu.seconds(2.0);
  EXPECT_FALSE(InfoPopup::Instance()->isInfo);
}

TEST(StoreNoticeTest, NoticeIsTakenOnceAndNamesTheCase) {
  TempFolder folder{"rb-notice"};
  Log log;
  writeFile(folder.path() / "prefs.dat", "garbage");
  std::optional<std::string> first;
  {
    PrefsStore prefs(folder.path(), log);
    StoreNotice notice = StoreNotice::of(prefs);
    first = notice.take();
    EXPECT_FALSE(notice.take().has_value());
  }
  EXPECT_EQ(first, std::optional<std::string>(StoreNotice::kProgressReset));
  PrefsStore fresh(folder.path(), log);
  EXPECT_TRUE(fresh.writable());
  EXPECT_FALSE(StoreNotice::of(fresh).take().has_value()) << "a new progress after a reset needs no notice";
}

}  // namespace
}  // namespace rb::test
