// The cloud panel of the real menu scene against a games service whose answers the test sets:
// the first confirmation only asks, the note names the side with more experience, and a failed
// write or read ends in the error dialog with the local progress as it was.
#include <gtest/gtest.h>

#include <string>

#include "localization/LangText.h"
#include "menu/GooglePlay.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PrefsStore.h"
#include "services/GamesService.h"
#include "tests/menu/MenuFixture.h"

namespace rb::test {
namespace {

// Signs in; holds one saved game with a description; writes and reads succeed or not.
struct CloudStub : GamesService {
  // "(null)" stands for no cloud copy; otherwise the text is a date, a '|' and the experience.
  std::string description = "(null)";
  std::string data;
  bool writable = true;
  bool readable = true;
  int writes = 0;
  int reads = 0;
  bool signedIn = false;

  bool isSignedIn() const override { return signedIn; }
  // Like the other calls of this stub, it runs the completion before returning, so a test can
  // check the panel right after an action without stepping frames.
  void signIn(Completion done) override {
    signedIn = true;
    done(true);
  }
  void reportScore(std::string_view, std::int64_t, Completion done) override { done(true); }
  void showLeaderboard(std::string_view) override {}
  void openSavedGame(std::string_view, OpenCompletion done) override { done(true, description); }
  // Both views are copied into strings, so the stub can be compared after the call ends. A refused
  // write is still counted but leaves the stored copy and its description untouched.
  void writeSavedGame(std::string_view, std::string_view bytes, std::string_view d, Completion done) override {
    ++writes;
    if (writable) {
      data = bytes;
      description = d;
    }
    done(writable);
  }
  // A failed read hands over an empty view, never the stored bytes.
  void readSavedGame(std::string_view, ReadCompletion done) override {
    ++reads;
    done(readable, readable ? std::string_view(data) : std::string_view{});
  }
};

struct CloudPanel : ::testing::Test {
  // Declared before f because members are destroyed in reverse order: the fixture with its scene
  // goes first, then the service it points to.
  CloudStub cloud;  // outlives the scene, whose screens let go of it when they end
  MenuFixture f;
  GooglePlay* gp = nullptr;

  // The service and the local experience have to be in place before the menu opens. Only after
  // that can the GooglePlay instance be fetched, and the tests reach the panel through it.
  void open(const std::string& localExperience) {
    f.engine.services().provide<GamesService>(cloud);
    f.setGame(1, "exp", localExperience);
    f.openMenu();
    f.seconds(0.5);
    gp = GooglePlay::Instance();
    ASSERT_NE(gp, nullptr);
  }
  std::string note() const { return gp->warning_lang2->text; }
  std::string dialogState() const { return gp->error_message->currentState(); }
};

// The warning note appears when the action would replace the larger experience: saving 100 over
// 500, or loading 500 over 900. Equal values, or no cloud copy, give the ordinary description
// instead.
TEST_F(CloudPanel, TheNoteNamesTheSideWithMoreExperience) {
  struct Case {
    const char* local;
    const char* cloudExperience;  // nullptr: no cloud copy
    int action;
    const char* note;
  };
  const Case cases[] = {
      {"100", "500", GooglePlay::kSave, "gp_savenote"}, {"500", "500", GooglePlay::kSave, "gp_savedesk"},
      {"900", "500", GooglePlay::kSave, "gp_savedesk"}, {"100", nullptr, GooglePlay::kSave, "gp_savedesk"},
      {"900", "500", GooglePlay::kLoad, "gp_loadnote"}, {"500", "500", GooglePlay::kLoad, "gp_loaddesk"},
      {"100", "500", GooglePlay::kLoad, "gp_loaddesk"},
  };
  // One menu serves all cases. Experience and description change underneath it, so each opening
  // has to compare the current values rather than those from the start.
  open("0");
  for (const Case& c : cases) {
    f.setGame(1, "exp", c.local);
    cloud.description = c.cloudExperience ? std::string("24.12.2026 08:00|") + c.cloudExperience : "(null)";
    gp->setOpeningStatus(c.action);
    EXPECT_TRUE(gp->checkStatus);
    EXPECT_EQ(note(), c.note) << c.local << " vs " << (c.cloudExperience ? c.cloudExperience : "none");
    EXPECT_EQ(gp->warning_message->currentState(), c.action == GooglePlay::kSave ? "show" : "show2");
    // Cancelling resets the pending action to kRefresh, which leaves the panel ready for the next
    // case.
    gp->setCancel();
    EXPECT_FALSE(gp->checkStatus);
    EXPECT_EQ(gp->u_OpenStatus, GooglePlay::kRefresh);
  }
  // Asking is all the first opening does.
  EXPECT_EQ(cloud.writes, 0);
  EXPECT_EQ(cloud.reads, 0);
}

TEST_F(CloudPanel, AFailedWriteShowsTheErrorAndKeepsTheProgress) {
  open("250");
  cloud.writable = false;
  gp->setOpeningStatus(GooglePlay::kSave);
  // The first call only asks; this one carries out the pending save, so exactly one write is
  // expected.
  gp->setConfirmAction();
  EXPECT_EQ(cloud.writes, 1);
  EXPECT_FALSE(gp->theResult);
  EXPECT_EQ(dialogState(), "error_show");
  EXPECT_EQ(gp->error_lang1->text, "gp_error");
  EXPECT_EQ(gp->error_lang2->text, "gp_errorSave");
  EXPECT_EQ(f.game(1, "exp"), "250");
  // The blocking image stays up behind the error dialog until the results are closed.
  EXPECT_TRUE(gp->block_image->activeSelf());
  gp->setCloseResults();
  EXPECT_EQ(dialogState(), "error_hide");
  EXPECT_FALSE(gp->block_image->activeSelf());
  // The stub takes a description only with a successful write, so the cloud side still counts as
  // empty.
  EXPECT_EQ(cloud.description, "(null)");
}

TEST_F(CloudPanel, AFailedReadShowsTheErrorAndInstallsNothing) {
  open("250");
  cloud.description = "24.12.2026 08:00|900";
  cloud.data = "not read";
  cloud.readable = false;
  // The whole stored string is compared, so a change to any part of the progress would show, not
  // just one to the experience.
  const std::string before = f.prefs().getString("gameData");
  gp->setOpeningStatus(GooglePlay::kLoad);
  gp->setConfirmAction();
  EXPECT_EQ(cloud.reads, 1);
  EXPECT_FALSE(gp->theReload);
  EXPECT_EQ(dialogState(), "error_show");
  EXPECT_EQ(gp->error_lang2->text, "gp_errorLoad");
  EXPECT_EQ(f.prefs().getString("gameData"), before);
  gp->setCloseResults();
  EXPECT_EQ(f.game(1, "exp"), "250");
}

TEST_F(CloudPanel, ACopyThatIsNotAStoredStateIsRefused) {
  open("250");
  cloud.description = "24.12.2026 08:00|900";
  // Here the read itself succeeds, unlike in the test above, so the refusal has to come from
  // examining the bytes before they replace the local state.
  cloud.data = "garbage that does not decipher";
  const std::string before = f.prefs().getString("gameData");
  gp->setOpeningStatus(GooglePlay::kLoad);
  gp->setConfirmAction();
  EXPECT_FALSE(gp->theReload);
  EXPECT_EQ(dialogState(), "error_show");
  EXPECT_EQ(f.prefs().getString("gameData"), before);
}

TEST_F(CloudPanel, ASaveCarriesTheUpgradeCounterAndTheDescription) {
  open("640");
  gp->setOpeningStatus(GooglePlay::kSave);
  gp->setConfirmAction();
  ASSERT_TRUE(gp->theResult);
  EXPECT_EQ(dialogState(), "good_show");
  // The counter kept outside the game data is copied into it as updData before the upload. The
  // uploaded bytes then equal the stored string, counter included.
  EXPECT_EQ(f.plain(0, "updData"), f.prefs().getString("updateCount"));
  EXPECT_EQ(cloud.data, f.prefs().getString("gameData"));
  EXPECT_NE(cloud.description.find('|'), std::string::npos);
  // The part after the '|' is the experience that later openings compare, here 640.
  EXPECT_EQ(cloud.description.substr(cloud.description.find('|') + 1), "640");
  gp->setCloseResults();
  EXPECT_EQ(dialogState(), "good_hide");
  // After closing, the panel holds the new description split at the '|': index 0 is the part
  // before it, index 1 the experience.
  ASSERT_EQ(gp->gameDescription.size(), 2u);
  EXPECT_EQ(gp->gameDescription[1], "640");
}

}  // namespace
}  // namespace rb::test
