// Lookups, the scene-start pass, language switches and load failures, on running scenes.
#include "LocalizationFixture.h"

#include "localization/LangManager.h"
#include "localization/LangMeshText.h"
#include "localization/LangText.h"
#include "localization/LangTextHidden.h"
#include "localization/LangTextStart.h"
#include "localization/ShowTextId.h"
#include "platform/core/Scene.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/UiText.h"

namespace rb::test {
namespace {

// Both languages define the same four ids. The count matters too: LanguageSurvivesSceneChanges
// expects a log line with "loaded 4 strings", so adding an entry means changing that line.
const char* kEnglish =
    R"(<string id="t_play">Play</string><string id="t_done">Done</string><string id="t_sign">Start</string>)"
    R"(<string id="t_goal">Goal reached</string>)";
const char* kRussian =
    R"(<string id="t_play">Играть</string><string id="t_done">Выполнено</string><string id="t_sign">Старт</string>)"
    R"(<string id="t_goal">Цель достигнута</string>)";

// A UiText is preferred over a TextMesh when an object has both, and an object without a UiText
// must have a TextMesh. A wrong path throws with the path in the message. The result refers to the
// live text, so it is not a snapshot across a switch.
const std::string& textAt(Scene& scene, const char* path) {
  GameObject* object = scene.find(path);
  if (object == nullptr) throw std::runtime_error(std::string("no object ") + path);
  if (auto* ui = object->getComponent<UiText>()) return ui->text;
  return object->getComponent<TextMesh>()->text;
}

// Every kind of localized text, shown and hidden.
void buildTexts(Scene& scene) {
  GameObject& canvas = scene.createObject("Canvas");
  // The id serves as the initial text. The scene-start pass swaps it for the string, and it stays
  // visible as t_play when no table could be loaded.
  canvas.createChild("Title").addComponent<UiText>("t_play");
  canvas.createChild("Literal").addComponent<UiText>("Ridgeball");
  canvas.createChild("WrongCase").addComponent<UiText>("T_PLAY");
  GameObject& caption = canvas.createChild("Caption");
  caption.addComponent<UiText>("t_done");
  caption.addComponent<LangText>("t_done");
  GameObject& page = canvas.createChild("HiddenPage");
  // Switched off before its children exist, so their components do not start with the rest of the
  // scene. Idle has its id as text for the pass to find, while Hidden is empty and depends on its
  // LangTextHidden.
  page.setActive(false);
  page.createChild("Idle").addComponent<UiText>("t_goal");
  GameObject& hidden = page.createChild("Hidden");
  hidden.addComponent<UiText>();
  hidden.addComponent<LangTextHidden>("t_done");
  // The two 3D signs start empty and get the same id from different components, so both ways of
  // filling a TextMesh are covered.
  GameObject& sign = scene.createObject("Sign");
  sign.addComponent<TextMesh>();
  sign.addComponent<LangMeshText>("t_sign");
  GameObject& startSign = scene.createObject("StartSign");
  startSign.addComponent<TextMesh>();
  startSign.addComponent<LangTextStart>("t_sign");
}

class Localization : public LocalizationFixture {
 protected:
  void SetUp() override {
    LocalizationFixture::SetUp();
    writeStrings("English", kEnglish);
    writeStrings("Russian", kRussian);
    engine.registerScene("texts", buildTexts);
    // The same content under a second name, so a scene change can be tested with the language as
    // the only thing carried over.
    engine.registerScene("other", buildTexts);
  }
};

// The pass reaches Idle on the inactive page but leaves Hidden empty, because that text comes from
// a component which has yet to start.
TEST_F(Localization, SceneStartPassReplacesIdsInShownAndHiddenTexts) {
  load("texts");
  EXPECT_EQ(textAt(scene(), "Canvas/Title"), "Play");
  EXPECT_EQ(textAt(scene(), "Canvas/HiddenPage/Idle"), "Goal reached");
  EXPECT_EQ(textAt(scene(), "Canvas/Caption"), "Done");
  EXPECT_EQ(textAt(scene(), "Canvas/Literal"), "Ridgeball");
  EXPECT_EQ(textAt(scene(), "Canvas/WrongCase"), "T_PLAY");  // ids compare exactly
  EXPECT_EQ(textAt(scene(), "Sign"), "Start");
  EXPECT_EQ(textAt(scene(), "StartSign"), "Start");
  // The hidden page's LangTextHidden has not started yet.
  EXPECT_EQ(textAt(scene(), "Canvas/HiddenPage/Hidden"), "");
  // Activation alone is not checked for a result; the start that fills the text needs the next
  // frame.
  scene().find("Canvas/HiddenPage")->setActive(true);
  engine.frame(16'667);
  EXPECT_EQ(textAt(scene(), "Canvas/HiddenPage/Hidden"), "Done");
}

// Switches back and forth on one loaded scene. UI texts follow at once, without a frame in
// between, while both signs keep the word they started with.
TEST_F(Localization, SwitchChangesEveryUiTextAtOnceAndKeeps3DTexts) {
  load("texts");
  // The name is accepted in lower case and stored below as Russian. The last argument asks for the
  // choice to be stored; the later switches pass false and leave the record alone.
  ASSERT_TRUE(LangManager::setLanguageIn(scene(), "russian", true));
  EXPECT_EQ(LocalizationSupport::currentLanguage(), Language::Russian);
  EXPECT_EQ(textAt(scene(), "Canvas/Title"), "Играть");
  EXPECT_EQ(textAt(scene(), "Canvas/Caption"), "Выполнено");
  EXPECT_EQ(textAt(scene(), "Canvas/HiddenPage/Idle"), "Цель достигнута");
  EXPECT_EQ(textAt(scene(), "Canvas/HiddenPage/Hidden"), "Выполнено");  // never started, still refreshed
  EXPECT_EQ(textAt(scene(), "Canvas/Literal"), "Ridgeball");
  EXPECT_EQ(textAt(scene(), "Sign"), "Start");
  EXPECT_EQ(textAt(scene(), "StartSign"), "Start");
  EXPECT_EQ(record.lang, "Russian");

  // A text its owner composed from a looked-up piece is the owner's to rebuild.
  auto* title = scene().find("Canvas/Title")->getComponent<UiText>();
  // The text no longer equals the string that was looked up, so the next switch leaves it alone.
  // Once it is set to exactly Play, the English string of its id, while English is current, the
  // following switch to Russian translates it again.
  title->text += " 01:25.24";
  LangManager::setLanguageIn(scene(), "English", false);
  EXPECT_EQ(title->text, "Играть 01:25.24");
  EXPECT_EQ(textAt(scene(), "Canvas/HiddenPage/Idle"), "Goal reached");
  title->text = "Play";
  LangManager::setLanguageIn(scene(), "Russian", false);
  EXPECT_EQ(title->text, "Играть");

  // A text that was given its bare id is resolved by the next switch.
  auto& bare = scene().find("Canvas")->createChild("Bare").addComponent<UiText>("t_done");
  bare.textId = "t_done";

  // A text filled by code at run time follows the switch too.
  auto& late = scene().find("Canvas")->createChild("Late").addComponent<UiText>();
  // Shows the string at once in the current language and keeps the text tied to its id, so the
  // switch to English below turns it into Goal reached.
  showTextId(late, "t_goal");
  EXPECT_EQ(late.text, "Цель достигнута");
  LangManager::setLanguageIn(scene(), "English", false);
  EXPECT_EQ(late.text, "Goal reached");
  EXPECT_EQ(bare.text, "Done");
  EXPECT_EQ(textAt(scene(), "Canvas/Title"), "Play");
  EXPECT_EQ(record.lang, "Russian");  // not a change of the player's choice
}

// The language belongs to the process and not to a scene, so the new scene's texts come up in
// Russian from their first frame.
TEST_F(Localization, LanguageSurvivesSceneChanges) {
  load("texts");
  LangManager::setLanguageIn(scene(), "Russian", true);
  load("other");
  EXPECT_EQ(textAt(scene(), "Canvas/Title"), "Играть");
  EXPECT_EQ(textAt(scene(), "Sign"), "Старт");  // 3D texts start in the current language
  EXPECT_EQ(textAt(scene(), "StartSign"), "Старт");
  EXPECT_TRUE(logged("Localization Support: loaded 4 strings of Russian from Russian"));
  // The new scene's component reports into the game's log as well.
  EXPECT_EQ(LocalizationSupport::GetString("t_none"), std::nullopt);
  EXPECT_TRUE(logged("Localization Support: Tried to get string which does not exist: t_none"));
}

TEST_F(Localization, SwitchToTheLoadedLanguageRefreshesWithoutReloading) {
  load("texts");
  const long before = loads();
  // The file now differs from the table in memory. Done therefore proves that the old table was
  // used and Finished that the file was read again.
  writeStrings("English", R"(<string id="t_done">Finished</string>)");
  // Caption also has a LangText, and the refresh puts its string back over the scribble. Title in
  // the test above has only a UiText and keeps what was appended to it.
  scene().find("Canvas/Caption")->getComponent<UiText>()->text = "scribbled";
  LangManager::setLanguageIn(scene(), "English", false);
  EXPECT_EQ(loads(), before);
  EXPECT_EQ(textAt(scene(), "Canvas/Caption"), "Done");
  // A real change reads the file again.
  LangManager::setLanguageIn(scene(), "Russian", false);
  LangManager::setLanguageIn(scene(), "English", false);
  // Russian and back to English are two changes, hence two more loads.
  EXPECT_EQ(loads(), before + 2);
  EXPECT_EQ(textAt(scene(), "Canvas/Caption"), "Finished");
}

// Whatever is wrong with the Russian file, the switch returns false, the reason is logged and the
// English strings stay in use.
TEST_F(Localization, FailedLoadsKeepThePreviousTable) {
  // Five of the seven cases end in this same line: a missing, empty, cut-off or binary file and a
  // folder in its place. Only well-formed XML with the wrong elements gets a message of its own.
  const std::string unreadable =
      "Localization Support: Could not load strings XML file. It is either empty or doesn't exist. (" +
      (folder / "Russian.xml").string() + ")";
  struct Case {
    const char* what;
    const char* content;  // nullptr: no file
    std::string logLine;
  };
  const Case cases[] = {
      {"missing", nullptr, unreadable},
      {"empty", "", unreadable},
      {"cut off", "<strings><Russian><string id=\"t_play\">Иг", unreadable},
      {"no strings element", "<texts><Russian/></texts>",
       "Localization Support: Strings XML is invalid. (" + (folder / "Russian.xml").string() + ")"},
      {"no Russian element", "<strings><English/></strings>",
       "Localization Support: Strings for current language (Russian) are not present. (" +
           (folder / "Russian.xml").string() + ")"},
      {"a folder", "folder", unreadable},
      {"binary", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", unreadable},
  };
  load("texts");
  for (const Case& c : cases) {
    // Deletes a file or a folder and does not mind if neither is there. Without it the folder of
    // one case would block the file of the next.
    std::filesystem::remove_all(folder / "Russian.xml");
    // This content is a marker: a directory is created under the file's name and nothing is
    // written.
    if (c.content != nullptr && std::string_view(c.content) == "folder")
      std::filesystem::create_directory(folder / "Russian.xml");
    else if (c.content != nullptr)
      writeFile("Russian.xml", c.content);
    EXPECT_FALSE(LangManager::setLanguageIn(scene(), "Russian", true)) << c.what;
    EXPECT_TRUE(logged(c.logLine)) << c.what;
    // Reports on the latest load and not on the table, which is why it is false while GetString
    // still answers from the English strings.
    EXPECT_FALSE(LocalizationSupport::StringsLoaded()) << c.what;
    EXPECT_EQ(LocalizationSupport::GetString("t_play"), "Play") << c.what;
    EXPECT_EQ(textAt(scene(), "Canvas/Caption"), "Done") << c.what;
  }
  // Once the file is back, the same switch loads it.
  std::filesystem::remove_all(folder / "Russian.xml");
  writeStrings("Russian", kRussian);
  // A failed switch does not count as having loaded Russian, so asking for it again reads the file
  // instead of only refreshing the texts.
  EXPECT_TRUE(LangManager::setLanguageIn(scene(), "Russian", true));
  EXPECT_EQ(textAt(scene(), "Canvas/Caption"), "Выполнено");
}

TEST_F(Localization, LookupFailuresAreLoggedAndShowNothing) {
  // SetUp has written the file already, so it is taken away before the scene's first load.
  std::filesystem::remove(folder / "English.xml");
  load("texts");  // nothing could be loaded
  EXPECT_EQ(LocalizationSupport::GetString("t_play"), std::nullopt);
  EXPECT_TRUE(logged("Localization Support: Tried to get string: t_play while Strings XML is not loaded!"));
  EXPECT_EQ(textAt(scene(), "Canvas/Title"), "t_play");  // the pass had nothing to replace with
  EXPECT_EQ(textAt(scene(), "Sign"), "");

  writeStrings("English", kEnglish);
  // Loads into the running scene without a restart, which separates an unknown id from a table
  // that was never there: the two log different lines.
  ASSERT_TRUE(LocalizationSupport::LoadStrings());
  EXPECT_EQ(LocalizationSupport::GetString("T_PLAY"), std::nullopt);
  EXPECT_TRUE(logged("Localization Support: Tried to get string which does not exist: T_PLAY"));
  // For the same kind of failed lookup, text gives an empty string where GetString gives an empty
  // optional.
  EXPECT_EQ(LocalizationSupport::text("t_Play"), "");
  EXPECT_EQ(LocalizationSupport::text("t_play"), "Play");

  // An invalid name is refused before anything changes, so the current language and the record
  // both stay English even though storing was asked for.
  EXPECT_FALSE(LangManager::setLanguageIn(scene(), "Klingon", true));
  EXPECT_TRUE(logged("Localization Configuration: Language name is invalid!"));
  EXPECT_EQ(LocalizationSupport::currentLanguage(), Language::English);
  EXPECT_EQ(record.lang, "English");
}

// A repeated id is logged but does not make the load fail, and the second string, Again, is
// dropped.
TEST_F(Localization, DuplicateIdsAreLoggedAndTheFirstWins) {
  writeStrings("English", R"(<string id="t_play">Play</string><string id="t_play">Again</string>)");
  load("texts");
  EXPECT_TRUE(logged("Localization Support: Duplicate string found: t_play"));
  EXPECT_EQ(textAt(scene(), "Canvas/Title"), "Play");
}

// updateString shows the new string straight away. The id given by setTextId is checked after the
// next switch, where t_play comes out in Russian.
TEST_F(Localization, LangTextTakesANewId) {
  load("texts");
  auto* caption = scene().find("Canvas/Caption")->getComponent<LangText>();
  caption->call("updateString", CallArgs({"t_goal"}));
  EXPECT_EQ(textAt(scene(), "Canvas/Caption"), "Goal reached");
  caption->call("setTextId", CallArgs({"t_play"}));
  LangManager::setLanguageIn(scene(), "Russian", false);
  EXPECT_EQ(textAt(scene(), "Canvas/Caption"), "Играть");
  // A 3D text changes only when told to, in the language current then.
  scene().find("Sign")->getComponent<LangMeshText>()->SetText();
  EXPECT_EQ(textAt(scene(), "Sign"), "Старт");
}

}  // namespace
}  // namespace rb::test
