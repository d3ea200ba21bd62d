/*
 * Keeps the game's records in one process-wide state and moves them between memory and the
 * enciphered "gameData" preference. Start-up deciphers that text, checks its binding to the
 * device, splits it and codes the game records again for memory; when this fails it tries the
 * backup, then sets the value aside and quits. Reads of game records go through decoded cache
 * slots that delayed calls empty, while a write drops the slot and codes the record anew. Plain
 * records are searched and changed in place. The race-end commit adds the checked tallies of the
 * race record to the profile, in memory. Changes reach the preferences when saveData joins the
 * records back into one text, so callers must save after changing them.
 */
#include "store/SavingManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/DataNames.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/prefs/FileOps.h"
#include "platform/prefs/PrefsStore.h"
#include "store/D64X.h"
#include "store/DefaultState.h"
#include "store/RaceTallyCheck.h"
#include "store/RecordKeys.h"
#include "store/Records.h"
#include "store/StoreConfig.h"
#include "store/RecordText.h"
#include "store/StoredState.h"

namespace rb {

namespace {

// The record state shared by every scene's store object for the whole program run.
struct StoreState {
  std::vector<std::string> gameData;            // [0] binding entry, [N + 1] game record N; run-key coded
  std::vector<std::string> gameDataNotEncoded;  // plain record N
  std::array<std::string, SavingManager::kCacheSlots> gameDataGet;  // decoded copies
  // Needed beside the text because a decoded record may itself be empty, which would look the same
  // as a dropped slot.
  std::array<bool, SavingManager::kCacheSlots> slotFilled{};
  std::string gameDataSet;                      // scratch copy of the record setData changes
  int level_exp = 0;
  int level_apk = 0;
  int level_count = 0;
  int level_exp_goal = 0;
  std::string activeScene;
  long long decodes = 0;

  // What the current scene's store object works with. The services are looked up on each use,
  // so a commit after the app took them down finds none instead of a dangling pointer.
  Engine* engine = nullptr;
  // Set by startUp and nulled by the destructor; while it is null, warnings and refusals happen
  // silently.
  Log* log = nullptr;
  StoreConfig config;
  // Plain text of the race record as it stands before a race: start-up puts it into game record 0,
  // and the race-end commit passes it to the tally check as the reference.
  std::string initialRace;

  // Start-up does not reset these two callbacks, so they stay set across scenes until they are
  // replaced.
  std::function<RaceOutcome()> outcomeProvider;
  SavingManager::TamperReporter tamperReporter;
};

StoreState& state() {
  static StoreState s;
  return s;
}

PrefsStore* prefsService() {
  return state().engine != nullptr ? state().engine->services().find<PrefsStore>() : nullptr;
}

Device* deviceService() { return state().engine != nullptr ? state().engine->services().find<Device>() : nullptr; }

// The constructor binds these names and getData schedules by them; both take them from here, so
// the spelling cannot drift apart. Index 7 gives "clear7".
const std::array<std::string, SavingManager::kCacheSlots>& clearNames() {
  static const auto names = [] {
    std::array<std::string, SavingManager::kCacheSlots> out;
    for (int i = 0; i < SavingManager::kCacheSlots; ++i) out[static_cast<std::size_t>(i)] = "clear" + std::to_string(i);
    return out;
  }();
  return names;
}

void warn(const std::string& line) {
  if (state().log != nullptr) state().log->warning(line);
}

// Entry 0 is the binding, so record N sits at N + 1: with 33 entries the valid numbers are 0 to
// 31. Before a load, or after a failed one, the vector is empty and every number is refused.
bool validGame(int obj) { return obj >= 0 && obj + 1 < static_cast<int>(state().gameData.size()); }
bool validPlain(int obj) { return obj >= 0 && obj < static_cast<int>(state().gameDataNotEncoded.size()); }

// "|" and "$" separate records, "=" and ";" entries: a value holding one would break the
// stored state at the next start, so it is refused.
bool safeValue(std::string_view value, std::string_view forbidden, std::string_view what) {
  // Callers choose the forbidden set: "=;|$" for a single value, "|$" for text that holds whole
  // entries and so needs "=" and ";".
  if (value.find_first_of(forbidden) == std::string_view::npos) return true;
  if (state().log != nullptr)
    state().log->error("record store: refused to write " + std::string(what) + " \"" + std::string(value) +
                       "\" (it holds one of \"" + std::string(forbidden) + "\")");
  return false;
}

// Stricter than Records::parseFloat: the whole text must be a number, so "" and "85.24s" give
// nullopt and the caller can tell a bad value from 0.
std::optional<double> number(std::string_view text) {
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// Needs exactly two digits: "level_07" gives 7, while "level_7" and other scene names give -1.
int levelFromScene(std::string_view scene) {
  if (scene.size() != 8 || !scene.starts_with("level_")) return -1;
  const int tens = scene[6] - '0';
  const int ones = scene[7] - '0';
  if (tens < 0 || tens > 9 || ones < 0 || ones > 9) return -1;
  return tens * 10 + ones;
}

// Keeps a total within what an int can hold: -5 becomes "0" and 3000000000 becomes "2147483647".
std::string clampedText(long long v) { return std::to_string(std::clamp<long long>(v, 0, INT_MAX)); }

// The sum is formed in long long before it is clamped, so a total near INT_MAX stops there instead
// of wrapping. A zero amount returns early and spares decoding and coding the record.
void addTo(GameKey key, long long amount) {
  if (amount == 0) return;
  Records::setText(key, clampedText(Records::getInt(key) + amount));
}

std::string timestamp() {
  std::string text = Device::localDateTimeText();
  std::replace(text.begin(), text.end(), ' ', '-');
  // A colon is not allowed in Windows file names, and keepAside builds a file name from this text:
  // 10:20:30 becomes 102030.
  std::erase(text, ':');
  return text;
}

}  // namespace

SavingManager::SavingManager() {
  // The lambda takes i by value, since the call runs long after the loop has ended.
  for (int i = 0; i < kCacheSlots; ++i) bind(clearNames()[static_cast<std::size_t>(i)], [i] { clearSlot(i); });
  bind("saveData", [] { saveData(); });
  bind("saveIngameData", [] { saveIngameData(); });
}

SavingManager::~SavingManager() {
  // If another store object has registered meanwhile, the pointers belong to it and must stay. The
  // records themselves are kept for the next scene.
  if (Instance() == this) {
    StoreState& s = state();
    s.engine = nullptr;
    s.log = nullptr;
  }
}

void SavingManager::awake() {
  // Registration comes first because getData uses its cache only when Instance() returns a store
  // object, and start-up already reads records.
  registerInstance(*this);
  startUp();
}

// ---- start-up ----------------------------------------------------------------------------

void SavingManager::startUp() {
  StoreState& s = state();
  // 1. Register (above), reset the cache and the level fields, remember the scene.
  clearGetData();
  s.activeScene = scene().name();
  s.log = &log();
  s.engine = &engine();
  const StoreConfig* config = engine().services().find<StoreConfig>();
  if (prefsService() == nullptr || deviceService() == nullptr || config == nullptr)
    throw std::runtime_error("the record store needs the preferences store, the device and the store settings");
  s.config = *config;
  // Needs the key from the config just copied, and must precede loadStoredState, which places this
  // text in game record 0.
  s.initialRace = defaultRaceRecord(s.config.cipherKey);

  // 2. First start (unless only the main file lost the progress that its backup still holds).
  if (!prefsService()->hasKey("gameData") && !loadBackupInstead()) createFreshState();
  // 3 to 5. Decipher, check the binding, split.
  if (!loadStoredState()) return;
  // 6. The menu scene recomputes the player level and gives back the player's own ball.
  if (s.activeScene == kMenuScene) {
    // setLevel works on these three fields, not on the records, so they must be filled before it
    // runs. clearGetData has zeroed them, which is why other scenes see level 0.
    s.level_apk = Records::getInt(key::profile::experienceStep);
    s.level_exp = Records::getInt(key::profile::experience);
    s.level_count = Records::getInt(key::profile::playerLevel);
    setLevel();
    if (Records::getText(key::flags::ballInUse) == std::to_string(record::kFixedBall))
      Records::setText(key::flags::ballInUse, Records::getText(key::flags::ownBall));
  }
  // 7 to 9.
  runUpgrades();
}

std::string SavingManager::defaultDecData(int obj, std::string_view data) {
  // The default layout is built and split again on each call, so the loaded records are neither
  // read nor changed. Unlike getDecData, a bad record number or missing key gives "" without a
  // warning.
  const auto parts = splitDefaultState(defaultStateLayout(state().config.cipherKey));
  if (!parts || obj < 0 || obj >= static_cast<int>(parts->plain.size())) return {};
  const auto value = record::lookup(parts->plain[static_cast<std::size_t>(obj)], data);
  return value ? std::string(*value) : std::string();
}

void SavingManager::createFreshState() {
  StoreState& s = state();
  PrefsStore& prefs = *prefsService();
  Device& device = *deviceService();
  const std::string layout = defaultStateLayout(s.config.cipherKey);
  // Only the preferences are written here; loadStoredState then reads the text back, so a new
  // progress passes the same checks as an old one.
  prefs.setString("gameData", D64X::Encrypt(bindingEntry(device.identifier()) + "|" + layout, s.config.cipherKey));
  // The defaults need neither of the counted upgrades, and 2 makes runUpgrades skip both.
  prefs.setInt("updateCount", 2);
  prefs.setString("adsVideoTime", Device::localDateTimeText());
  prefs.flush();
  log().info("record store: a new progress was created");
}

bool SavingManager::loadStoredState() {
  StoreState& s = state();
  PrefsStore& prefs = *prefsService();
  Device& device = *deviceService();
  const std::string value = prefs.getString("gameData");
  const std::optional<std::string> all = D64X::TryDecrypt(value, s.config.cipherKey);
  std::optional<StateParts> parts;
  // The binding can be compared only once the text is deciphered; otherwise foreign stays false
  // and the value is filed as "unreadable".
  const bool foreign = all && checkID(*all) != device.identifier();
  if (!(all && !foreign && splitState(*all)) && loadBackupInstead()) {
    // The backup holds good progress: keep the main file's value for the player, load the backup.
    keepAside(value, foreign ? "foreign" : "unreadable");
    // Runs the same checks on the backup's value. loadBackupInstead refuses once the backup is the
    // load source, which keeps this from repeating.
    return loadStoredState();
  }
  if (foreign) {
    // The progress belongs to another installation (or its binding was altered).
    log().error("ID Error, removing the data...");
    setAside(value, "foreign");
  } else if (all && (parts = splitState(*all))) {
    // Done before the records are coded, so each start-up begins with a fresh race record whatever
    // the stored text held.
    parts->game[0] = s.initialRace;
    encryptData(parts->game, parts->binding);
    s.gameDataNotEncoded = std::move(parts->plain);
    return true;
  } else {
    log().error("Data Error, the stored progress cannot be read; setting it aside...");
    setAside(value, "unreadable");
  }
  // Emptied records make saveData return false, so nothing can overwrite the stored value between
  // here and the end of the game.
  s.gameData.clear();
  s.gameDataNotEncoded.clear();
  device.quit();
  return false;
}

bool SavingManager::loadBackupInstead() {
  PrefsStore& prefs = *prefsService();
  if (prefs.loadSource() == PrefsStore::LoadSource::Backup) return false;  // already the backup
  // The backup passes the same three tests as the main value (deciphers, bound to this device,
  // splits) before useBackup switches to it, so a bad backup changes nothing.
  const auto backup = D64X::TryDecrypt(prefs.backupString("gameData"), state().config.cipherKey);
  if (!backup || checkID(*backup) != deviceService()->identifier() || !splitState(*backup)) return false;
  return prefs.useBackup();
}

void SavingManager::setAside(std::string_view value, std::string_view reason) {
  // The stored value is deleted only after its copy has been written; if keepAside fails, it
  // remains for the next start.
  if (!keepAside(value, reason)) return;
  PrefsStore& prefs = *prefsService();
  prefs.deleteKey("gameData");
  prefs.flush();
}

bool SavingManager::keepAside(std::string_view value, std::string_view reason) {
  PrefsStore& prefs = *prefsService();
  if (!prefs.writable()) {
    log().error("record store: the stored progress was left in place (nothing can be written in " +
                prefs.folder().string() + ")");
    return false;
  }
  namespace fs = std::filesystem;
  const fs::path folder = prefs.folder() / "set-aside";
  std::error_code ec;
  if (!makePrivateFolder(folder)) ec = std::make_error_code(std::errc::permission_denied);
  fs::path file = folder / ("gameData-" + timestamp() + "-" + std::string(reason) + ".txt");
  // Two values kept within one second would share a name, so later ones are numbered from 2:
  // "...-foreign.txt", then "...-foreign-2.txt".
  for (int n = 2; fs::exists(file); ++n)
    file = folder / ("gameData-" + timestamp() + "-" + std::string(reason) + "-" + std::to_string(n) + ".txt");
  // An empty failure text means success. When the folder could not be made, its error is used and
  // no write is tried.
  const std::string failure = ec ? ec.message() : writeFileDurably(file.string(), value, FileOps::system());
  if (!failure.empty()) {
    // Without a safe copy the stored value stays where it is: progress is never thrown away.
    log().error("record store: could not set the stored progress aside (" + failure + "); it was left in place");
    return false;
  }
  log().error("record store: the stored progress was kept as " + file.string() +
              "; \"ridgeball store restore " + file.filename().string() + "\" brings it back");
  return true;
}

void SavingManager::runUpgrades() {
  PrefsStore& prefs = *prefsService();
  // A store without the counter counts as the oldest version. The steps chain within one start: 0
  // leads to 1, and setting count to 1 lets the next step run at once.
  int count = prefs.hasKey("updateCount") ? prefs.getInt("updateCount") : 0;
  // 7. Data of the oldest versions. The counter is committed together with the data, so a
  //    crash between the two can never run an upgrade twice.
  if (count == 0) {
    // The entry has to be appended because setDecData can only change a key that already occurs.
    addDecData(record::kSettings, Records::entry(key::settings::reminderDays, "2"));
    if (Records::getText(key::settings::quality) == "1" && Records::getText(key::settings::shadows) == "0")
      Records::setText(key::settings::quality, "0");
    prefs.setInt("updateCount", 1);
    saveData();
    count = 1;
  }
  // 8. Enemy times of levels 11 and 12.
  if (count == 1) {
    // The entry starts at "2", so the last step below finds it in this same run and turns it into
    // "3".
    addDecData(record::kSettings, Records::entry(key::settings::dataUpgrade, "2"));
    Records::setText(key::level::enemyTime.of(11), "85.24");
    Records::setText(key::level::enemyTime.of(12), "120.48");
    prefs.setInt("updateCount", 2);
    saveData();
  }
  // 9. A copy uploaded at counter 2 gets the rewarded-video time once. Memory only.
  if (Records::getText(key::settings::dataUpgrade) == "2") {
    Records::setText(key::settings::dataUpgrade, "3");
    prefs.setString("adsVideoTime", Device::localDateTimeText());
  }
}

void SavingManager::clearGetData() {
  StoreState& s = state();
  // The state outlives the scene, so copies decoded earlier would otherwise be served in place of
  // the records about to be loaded.
  for (auto& slot : s.gameDataGet) slot.clear();
  s.slotFilled.fill(false);
  s.gameDataSet.clear();
  s.level_exp = 0;
  s.level_exp_goal = 0;
  s.level_apk = 0;
  s.level_count = 0;
}

void SavingManager::encryptData(const std::vector<std::string>& game, std::string_view binding) {
  StoreState& s = state();
  s.gameData.clear();
  s.gameData.reserve(game.size() + 1);
  // The binding goes first, which shifts game[N] to index N + 1; validGame, getData and setData
  // rely on this.
  s.gameData.push_back(D64X::Encode(binding));
  for (const auto& record : game) s.gameData.push_back(D64X::Encode(record));
}

// ---- records -----------------------------------------------------------------------------

void SavingManager::clearSlot(int obj) {
  // Records past the last slot are not cached. setData calls this for every valid record, so those
  // numbers simply pass through.
  if (obj < 0 || obj >= kCacheSlots) return;
  state().gameDataGet[static_cast<std::size_t>(obj)].clear();
  state().slotFilled[static_cast<std::size_t>(obj)] = false;
}

std::string SavingManager::getData(int obj, std::string_view data) {
  StoreState& s = state();
  if (!validGame(obj)) {
    warn("record store: there is no game record " + std::to_string(obj));
    return {};
  }
  SavingManager* owner = Instance();
  std::string decodedHere;
  const std::string* record = &decodedHere;
  // Without a store object no delayed call could empty the slot again, so the record is decoded
  // into a local string for this one read.
  if (obj < kCacheSlots && owner != nullptr) {
    const auto slot = static_cast<std::size_t>(obj);
    const std::string& name = clearNames()[slot];
    if (s.slotFilled[slot]) {
      // Restarts the 3 s at each read: with reads at 0 s and 2 s the slot is dropped at 5 s.
      // Without the cancel, the first call would empty it at 3 s.
      owner->cancelInvoke(name);
    } else {
      s.gameDataGet[slot] = D64X::Decode(s.gameData[slot + 1]);
      s.slotFilled[slot] = true;
      ++s.decodes;
    }
    owner->invoke(name, kCacheSeconds);
    record = &s.gameDataGet[slot];
  } else {
    decodedHere = D64X::Decode(s.gameData[static_cast<std::size_t>(obj) + 1]);
    ++s.decodes;
  }
  const auto value = record::lookup(*record, data);
  if (!value) {
    warn("record store: game record " + std::to_string(obj) + " has no \"" + std::string(data) + "\"");
    return {};
  }
  // The lookup result is a view into the cache slot or the local string, so it must be copied
  // before either one goes away.
  return std::string(*value);
}

void SavingManager::setData(int obj, std::string_view data, std::string_view value) {
  StoreState& s = state();
  if (!validGame(obj)) {
    warn("record store: there is no game record " + std::to_string(obj));
    return;
  }
  if (!safeValue(value, "=;|$", "the value")) return;
  // The cached copy would otherwise keep answering getData with the old value.
  clearSlot(obj);  // a pending "clear" stays scheduled and later finds the slot empty
  const auto at = static_cast<std::size_t>(obj) + 1;
  s.gameDataSet = D64X::Decode(s.gameData[at]);
  // The change is made on the decoded scratch copy and coded back only on success:
  // "gold=5;stars=2;" with gold set to 8 becomes "gold=8;stars=2;". For a missing key the coded
  // record stays untouched.
  if (!record::replace(s.gameDataSet, data, value)) {
    warn("record store: game record " + std::to_string(obj) + " has no \"" + std::string(data) + "\"");
    s.gameDataSet.clear();
    return;
  }
  s.gameData[at] = D64X::Encode(s.gameDataSet);
  s.gameDataSet.clear();
}

std::string SavingManager::getDecData(int obj, std::string_view data) {
  if (!validPlain(obj)) {
    warn("record store: there is no plain record " + std::to_string(obj));
    return {};
  }
  const auto value = record::lookup(state().gameDataNotEncoded[static_cast<std::size_t>(obj)], data);
  if (!value) {
    warn("record store: plain record " + std::to_string(obj) + " has no \"" + std::string(data) + "\"");
    return {};
  }
  return std::string(*value);
}

void SavingManager::setDecData(int obj, std::string_view data, std::string_view value) {
  if (!validPlain(obj)) {
    warn("record store: there is no plain record " + std::to_string(obj));
    return;
  }
  if (!safeValue(value, "=;|$", "the value")) return;
  if (!record::replace(state().gameDataNotEncoded[static_cast<std::size_t>(obj)], data, value))
    warn("record store: plain record " + std::to_string(obj) + " has no \"" + std::string(data) + "\"");
}

void SavingManager::addDecData(int obj, std::string_view value) {
  if (!validPlain(obj)) {
    warn("record store: there is no plain record " + std::to_string(obj));
    return;
  }
  if (!safeValue(value, "|$", "the entries")) return;
  // Lookup takes the first occurrence, so appending a key whose text already occurs leaves its old
  // value in force.
  state().gameDataNotEncoded[static_cast<std::size_t>(obj)].append(value);
}

void SavingManager::setRecording(int level, std::string_view data) {
  if (!validPlain(level)) {
    warn("record store: there is no plain record " + std::to_string(level));
    return;
  }
  if (!safeValue(data, "|$", "the recording")) return;
  // The argument is used directly as the plain record number; the caller adds the offset, so level
  // 4 is passed as 7 or 27.
  state().gameDataNotEncoded[static_cast<std::size_t>(level)] = std::string(data);
}

// Decodes afresh without touching the cache or the decode counter, and gives "" for a bad number
// without a warning.
std::string SavingManager::gameRecord(int obj) {
  return validGame(obj) ? D64X::Decode(state().gameData[static_cast<std::size_t>(obj) + 1]) : std::string();
}

// The reference points into the live record, so it must not be held across a start-up, which
// replaces the records.
const std::string& SavingManager::plainRecord(int obj) {
  static const std::string none;
  return validPlain(obj) ? state().gameDataNotEncoded[static_cast<std::size_t>(obj)] : none;
}

int SavingManager::gameRecordCount() { return std::max(0, static_cast<int>(state().gameData.size()) - 1); }
int SavingManager::plainRecordCount() { return static_cast<int>(state().gameDataNotEncoded.size()); }

bool SavingManager::saveData() {
  StoreState& s = state();
  // No records are loaded before start-up or after a failed load; writing then would replace the
  // stored progress with an empty one.
  if (prefsService() == nullptr || s.gameData.empty()) return false;
  std::size_t size = 0;
  for (const auto& r : s.gameData) size += r.size();
  for (const auto& r : s.gameDataNotEncoded) size += r.size() + 1;
  std::string gameDataAll;
  gameDataAll.reserve(size + 2);
  gameDataAll = D64X::Decode(s.gameData[0]);
  for (std::size_t i = 1; i < s.gameData.size(); ++i) gameDataAll.append("|").append(D64X::Decode(s.gameData[i]));
  // One "$" parts the two families and "|" the records within them: two of each give
  // "binding|g0|g1$p0|p1", the form splitState takes apart at the next start.
  gameDataAll += '$';
  for (std::size_t i = 0; i < s.gameDataNotEncoded.size(); ++i) {
    if (i > 0) gameDataAll += '|';
    gameDataAll += s.gameDataNotEncoded[i];
  }
  prefsService()->setString("gameData", D64X::Encrypt(gameDataAll, s.config.cipherKey));
  gameDataAll = std::string();
  return prefsService()->flush();
}

// ---- race-end commit ---------------------------------------------------------------------

void SavingManager::setRaceOutcomeProvider(std::function<RaceOutcome()> provider) {
  state().outcomeProvider = std::move(provider);
}

void SavingManager::setTamperReporter(TamperReporter reporter) { state().tamperReporter = std::move(reporter); }

void SavingManager::saveIngameData() {
  RaceOutcome outcome;
  if (state().outcomeProvider) {
    outcome = state().outcomeProvider();
  } else {
    outcome.enemyRace = Records::getFlag(key::settings::enemyRaceOn);
    outcome.specialMission = Records::getFlag(key::settings::specialMissionOn);
  }
  saveIngameData(outcome);
}

void SavingManager::saveIngameData(const RaceOutcome& outcome) {
  StoreState& s = state();
  if (s.gameData.empty()) return;
  // Kept for the whole function: the race time looked up further down is a view into this string.
  const std::string race = gameRecord(record::kRace);
  const RaceTallies t = checkRaceTallies(race, gameRecord(record::kProfile), s.initialRace, s.config.raceLimits);
  for (const auto& rejection : t.rejections) {
    if (s.tamperReporter) {
      s.tamperReporter(kTamperEvent, rejection);
    } else {
      warn("record store: race tally rejected, " + rejection);
    }
  }
  const long long m = t.multiplier;
  // Collects the experience from the tallies and the reward, so the profile gets a single write at
  // the end.
  long long exp = 0;
  // Gold is added as it is, without the multiplier, and brings no experience.
  if (t.gold.accepted) addTo(key::profile::gold, t.gold.value);
  if (t.airTime.accepted) {
    // Air time is the one total that is multiplied too; the counts below are added plain and the
    // multiplier acts on their experience alone.
    addTo(key::profile::airTime, t.airTime.value * m);
    exp += t.airTime.value * m;
  }
  if (t.trapJumps.accepted) {
    addTo(key::profile::trapJumps, t.trapJumps.value);
    // With 4 jumps, 5 per unit and a multiplier of 2, the total grows by 4 and the experience by
    // 40.
    exp += t.trapJumps.value * t.trapJumps.perUnit * m;
  }
  // One verdict covers the three kinds: their counts go to separate totals, while the experience
  // comes from the combined value.
  if (t.powerUps.accepted) {
    addTo(key::profile::protectionPowerUps, t.pkGr);
    addTo(key::profile::jumpPowerUps, t.pkYe);
    addTo(key::profile::speedPowerUps, t.pkBl);
    exp += t.powerUps.value * t.powerUps.perUnit * m;
  }
  if (t.stars.accepted) {
    addTo(key::profile::stars, t.stars.value);
    exp += t.stars.value * t.stars.perUnit * m;
  }
  if (outcome.finished) {
    const int level = outcome.level >= 0 ? outcome.level : levelFromScene(s.activeScene);
    std::string_view reward;
    if (level < 0 || level >= record::kLevelCount) {
      warn("record store: no result reward outside a level scene");
    } else if (outcome.enemyRace) {
      reward = outcome.enemyFinishedFirst ? key::level::silverExperience : key::level::goldExperience;
    } else if (outcome.specialMission) {
      const bool collectedTooFew = outcome.collectMission && outcome.specGoal >= outcome.specCount;
      const bool notDone = collectedTooFew || outcome.courseWithoutMission;
      // An empty reward means no pay: the check before the reward is read skips it.
      reward = notDone ? std::string_view() : key::level::goldExperience;
    } else {
      const auto raceTime = record::lookup(race, key::race::time).value_or("");
      const auto time = number(raceTime);
      // An unreadable limit becomes -1, which no time above 0 can meet, so that medal is simply
      // not given.
      auto limit = [&](LevelKey k) { return number(Records::getText(k.of(level))).value_or(-1.0); };
      if (!time || *time <= 0) {
        warn("record store: race time \"" + std::string(raceTime) + "\" is not a time");
      } else if (*time <= limit(key::level::goldTime)) {
        reward = key::level::goldExperience;
      } else if (*time <= limit(key::level::silverTime)) {
        reward = key::level::silverExperience;
      } else if (*time <= limit(key::level::bronzeTime)) {
        reward = key::level::bronzeExperience;
      }
    }
    if (!reward.empty()) exp += static_cast<long long>(Records::getInt(GameKey{record::level(level), reward})) * m;
  }
  // Only the record changes; level_exp keeps its value, so the player level follows at the next
  // start of the menu scene.
  addTo(key::profile::experience, exp);
}

// ---- player level ------------------------------------------------------------------------

int SavingManager::getLevelExp(int lvlCount) {
  StoreState& s = state();
  // Total cost of leaving level n is step * n * (n + 3) / 2: a step of 100 gives 200, 500 and 900
  // for levels 1, 2 and 3. Level 0 costs nothing, and the stored goal is capped at INT_MAX.
  const long long need =
      lvlCount <= 0 ? 0 : static_cast<long long>(s.level_apk) * lvlCount * (lvlCount + 3) / 2;
  s.level_exp_goal = static_cast<int>(std::min<long long>(need, INT_MAX));
  return s.level_exp_goal;
}

void SavingManager::setLevel() {
  StoreState& s = state();
  if (s.level_apk <= 0) {
    // Every level would cost nothing: the loop would never end.
    warn("record store: the experience step \"apk\" is " + std::to_string(s.level_apk) + "; levels stay as they are");
    getLevelExp(s.level_count);
    return;
  }
  // Bounds the loop: once the goal is capped at INT_MAX, an experience of INT_MAX would meet it at
  // every level.
  constexpr int kHighestLevel = 100000;
  // Each test also stores the goal, so the loop leaves it at the first cost not met. With step
  // 100, 600 experience and level 1, it passes 200 and 500 and stops at level 3 with goal 900.
  while (s.level_count < kHighestLevel && s.level_exp >= getLevelExp(s.level_count)) {
    ++s.level_count;
    Records::setFlag(key::flags::levelGained, true);
    Records::setInt(key::profile::playerLevel, s.level_count);
  }
}

int SavingManager::getCurrentLevel() { return state().level_count; }
std::string SavingManager::getLevelExpGoal() { return std::to_string(state().level_exp_goal); }

std::string SavingManager::checkID(std::string_view data) { return boundIdentifier(data); }

std::string SavingManager::storedCopy() {
  // Reads the stored value, so changes made since the last saveData are not in the copy.
  return prefsService() != nullptr ? prefsService()->getString("gameData") : std::string();
}

bool SavingManager::installCopy(std::string_view copy) {
  StoreState& s = state();
  if (prefsService() == nullptr || deviceService() == nullptr) return false;
  PrefsStore& prefs = *prefsService();
  Device& device = *deviceService();
  const auto plain = D64X::TryDecrypt(copy, s.config.cipherKey);
  if (!plain || !splitState(*plain)) {
    warn("record store: the copy to install is not a stored state; nothing was changed");
    return false;
  }
  // A saveData before the next start-up would write the records in memory over this copy, so load
  // a scene first.
  prefs.setString("gameData", D64X::Encrypt(rebind(*plain, device.identifier()), s.config.cipherKey));
  return prefs.flush();
}

const std::string& SavingManager::activeScene() { return state().activeScene; }
const std::string& SavingManager::cipherKey() { return state().config.cipherKey; }

bool SavingManager::cached(int obj) {
  return obj >= 0 && obj < kCacheSlots && state().slotFilled[static_cast<std::size_t>(obj)];
}
long long SavingManager::decodeCount() { return state().decodes; }

}  // namespace rb
