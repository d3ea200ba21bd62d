/*
 * Keeps preferences in a map and stores them as one checksummed file plus a backup. The
 * constructor locks the folder, clears leftovers and loads; setters then change just the map and
 * the dirty flag, and flush turns the current file into the backup before writing the new one. The
 * held lock descriptor gates flush, writeFile and removeFile. The load source remembers whether
 * the main file on disk is good enough to become the backup.
 */
#include "platform/prefs/PrefsStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "platform/core/DataNames.h"
#include "platform/core/Log.h"
#include "platform/prefs/FileOps.h"

namespace rb {

namespace {

// The trailing space separates the name from the version, so the first line reads "ridgeball-prefs
// 1".
constexpr std::string_view kMagic = "ridgeball-prefs ";

// FNV-1a over 64-bit little-endian words (then the tail bytes): catches torn and altered files
// at memory speed. A check against damage, not against tampering.
std::uint64_t checksum(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ull;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word = 0;
    // memcpy reads the word from an offset that need not be aligned for a 64-bit load.
    std::memcpy(&word, bytes.data() + i, 8);
    h ^= word;
    h *= 1099511628211ull;
    // Multiplication carries differences only towards higher bits; this shift brings them back
    // down, so a change in a word's top bits also reaches the low ones.
    h ^= h >> 29;
  }
  // Takes the bytes that do not fill a word: 19 bytes are hashed as two words and then three
  // single bytes.
  for (; i < bytes.size(); ++i) {
    h ^= static_cast<unsigned char>(bytes[i]);
    h *= 1099511628211ull;
  }
  return h;
}

// Pads to 16 digits, so the checksum line has a fixed length: 255 becomes fourteen zeros followed
// by "ff". Digits are filled from the right, lowest four bits first.
std::string hex64(std::uint64_t v) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(16, '0');
  for (int i = 15; i >= 0; --i, v >>= 4) out[static_cast<std::size_t>(i)] = kHex[v & 15];
  return out;
}

// Returns nullopt if the file cannot be opened, but an empty string for an empty file. load()
// relies on the difference: an empty file is damage, a missing one may mean a new player.
std::optional<std::string> readWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A small cursor for the strict reading of the file.
struct Reader {
  std::string_view s;
  std::size_t at = 0;
  // Text without a closing newline is not a line: the result is nullopt and the cursor stays where
  // it was.
  std::optional<std::string_view> line() {
    const auto end = s.find('\n', at);
    if (end == std::string_view::npos) return std::nullopt;
    const auto out = s.substr(at, end - at);
    at = end + 1;
    return out;
  }
  // Takes a field by its length and then requires a newline after it, so keys and values may
  // contain newlines themselves. For n = 3, "abc\n" yields "abc" and moves the cursor by 4.
  std::optional<std::string_view> bytes(std::size_t n) {
    if (s.size() - at < n + 1 || s[at + n] != '\n') return std::nullopt;
    const auto out = s.substr(at, n);
    at += n + 1;
    return out;
  }
};

// Accepts the text only if the number uses it up completely: "12" passes, while "12x", " 12",
// "+12", an empty text and a value out of range for T give nullopt.
template <class T>
std::optional<T> number(std::string_view text) {
  T v{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return v;
}

std::string stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

// Writes a header with the type and both lengths before each entry: the key "hi" with the integer
// 7 becomes "i 2 1", "hi" and "7" on three lines. The map is sorted, so equal sets of values
// produce equal bytes.
std::string PrefsStore::serialize(const Values& values) {
  // This is just a reservation; a low estimate costs a reallocation and does not change the
  // output.
  std::size_t size = 64;
  for (const auto& [key, value] : values)
    size += key.size() + 48 + (std::holds_alternative<std::string>(value) ? std::get<std::string>(value).size() : 0);
  std::string out;
  out.reserve(size);
  out += kMagic;
  out += std::to_string(kFormatVersion);
  out += '\n';
  out += std::to_string(values.size());
  out += '\n';
  for (const auto& [key, value] : values) {
    const bool isText = std::holds_alternative<std::string>(value);
    // Has to be a named variable, because text below refers to it for integer values.
    const std::string number = isText ? std::string() : std::to_string(std::get<int>(value));
    const std::string& text = isText ? std::get<std::string>(value) : number;
    out += isText ? "s " : "i ";
    out += std::to_string(key.size());
    out += ' ';
    out += std::to_string(text.size());
    out += '\n';
    out += key;
    out += '\n';
    out += text;
    out += '\n';
  }
  // The right side is evaluated before the append, so the sum covers everything up to this line
  // and not the line itself, which is what parse() recomputes.
  out += "checksum " + hex64(checksum(out)) + '\n';
  return out;
}

std::optional<PrefsStore::Values> PrefsStore::parse(std::string_view bytes) {
  // Searches from the end because a key or value may contain "checksum " too; the real line is the
  // last one.
  const auto sumAt = bytes.rfind("checksum ");
  if (sumAt == std::string_view::npos || !bytes.ends_with('\n')) return std::nullopt;
  const std::string_view body = bytes.substr(0, sumAt);
  // Compares the complete rest of the file, so extra bytes after the sum fail as well. The entries
  // are read only once this has passed.
  if (bytes.substr(sumAt) != "checksum " + hex64(checksum(body)) + '\n') return std::nullopt;
  Reader r{body};
  const auto head = r.line();
  // A version that is not a number gives nullopt, which also compares unequal to kFormatVersion
  // and is refused.
  if (!head || !head->starts_with(kMagic) || number<int>(head->substr(kMagic.size())) != kFormatVersion)
    return std::nullopt;
  const auto countLine = r.line();
  if (!countLine) return std::nullopt;
  const auto count = number<std::size_t>(*countLine);
  if (!count) return std::nullopt;
  Values values;
  // The count is not used to reserve memory; one that is too large simply runs out of lines and
  // returns nullopt.
  for (std::size_t i = 0; i < *count; ++i) {
    const auto header = r.line();
    // The shortest possible header has five characters, as in "s 0 0", so the indexing below stays
    // inside the line.
    if (!header || header->size() < 5 || (*header)[1] != ' ') return std::nullopt;
    const char kind = (*header)[0];
    const std::string_view sizes = header->substr(2);
    const auto space = sizes.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const auto keyLen = number<std::size_t>(sizes.substr(0, space));
    const auto valueLen = number<std::size_t>(sizes.substr(space + 1));
    if (!keyLen || !valueLen) return std::nullopt;
    const auto key = r.bytes(*keyLen);
    if (!key) return std::nullopt;
    const auto value = r.bytes(*valueLen);
    if (!value) return std::nullopt;
    if (kind == 's') {
      // emplace keeps the first entry if a key is repeated; serialize() writes no repeats, since
      // map keys are unique.
      values.emplace(std::string(*key), std::string(*value));
    } else if (kind == 'i') {
      const auto v = number<int>(*value);
      if (!v) return std::nullopt;
      values.emplace(std::string(*key), *v);
    } else {
      return std::nullopt;
    }
  }
  // Bytes left over after the last entry mean that the count does not match the contents, so the
  // file is refused.
  if (r.at != body.size()) return std::nullopt;
  return values;
}

PrefsStore::PrefsStore(std::filesystem::path folder, Log& log, FileOps* io)
    : folder_(std::move(folder)), log_(&log), io_(io != nullptr ? io : &FileOps::system()) {
  // The order matters: leftovers may be removed only under the lock, and load() checks the lock
  // before it moves damaged files.
  lock();
  if (lockFd_ >= 0) removeLeftovers();
  load();
}

void PrefsStore::removeLeftovers() {
  // A kill during a flush can leave its temporary files (one a hard link to the last file):
  // never read, they only take room. Under the lock no other game is writing them.
  for (const auto& path : {file().string() + ".tmp", backupFile().string() + ".tmp"}) ::unlink(path.c_str());
}

PrefsStore::~PrefsStore() {
  if (lockFd_ >= 0) ::close(lockFd_);  // closing releases the lock
}

void PrefsStore::lock() {
  const std::string path = (folder_ / "lock").string();
  lockFd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // A read-only folder still loads (and every commit fails and says so); a lock file that
  // exists there can still be locked through a read-only descriptor.
  if (lockFd_ < 0 && (errno == EROFS || errno == EACCES)) {
    writable_ = false;
    lockFd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  }
  // An existing lock file may open for writing in a folder that takes no new files. A flush has to
  // create and rename files there, so the folder is tested separately.
  if (::access(folder_.c_str(), W_OK) != 0) writable_ = false;
  if (lockFd_ < 0) {
    refuseWrites(errno);
    return;
  }
  // LOCK_NB makes a held lock fail at once instead of blocking the start until the other game
  // ends.
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    // Saved before close() can change errno. The descriptor is closed here because a destructor
    // does not run for an object whose constructor throws.
    const int err = errno;
    ::close(lockFd_);
    lockFd_ = -1;
    if (err == EWOULDBLOCK)
      throw PrefsLockedError("another Ridgeball is already running with the data folder " + folder_.string() +
                             "; close it first (two games on one folder would overwrite each other's progress)");
    refuseWrites(err);
  }
}

void PrefsStore::refuseWrites(int err) {
  // Without the lock another game may be writing the same files: writing too could lose both.
  writable_ = false;
  log_->warning("cannot lock the data folder " + folder_.string() + " (" + (folder_ / "lock").string() + ": " +
                std::strerror(err) + "), so nothing will be saved");
}

void PrefsStore::load() {
  // Both files are read up front so that "neither exists" can be told apart from "neither is
  // usable"; the first leaves the load source at Empty.
  const auto main = readWhole(file());
  const auto backup = readWhole(backupFile());
  if (!main && !backup) return;  // a new player
  if (main) {
    if (auto values = parse(*main)) {
      values_ = std::move(*values);
      loadSource_ = LoadSource::Main;
      return;
    }
  }
  if (backup) {
    if (auto values = parse(*backup)) {
      values_ = std::move(*values);
      loadSource_ = LoadSource::Backup;
      dirty_ = true;  // the next flush puts a good main file back
      log_->warning("the preferences file " + file().string() + " is damaged or missing; using the backup " +
                    backupFile().string());
      return;
    }
  }
  // Both damaged: keep them for the player (and a bug report), start from nothing.
  loadSource_ = LoadSource::Damaged;
  // Setting files aside changes the folder too, so without the lock they stay in place.
  if (lockFd_ < 0) {
    log_->error("the stored progress in " + folder_.string() + " is damaged; it is left as it is (the folder is not locked)");
    return;
  }
  // In set-aside/, where "ridgeball store restore" lists what it can put back.
  const std::string suffix = ".damaged-" + stamp();
  const std::filesystem::path folder = setAsideFolder();
  makePrivateFolder(folder);
  for (const auto& path : {file(), backupFile()}) {
    if (!std::filesystem::exists(path)) continue;
    std::filesystem::path aside = folder / path.filename();
    aside += suffix;
    // With an error code the rename does not throw: a file that cannot be moved stays where it is
    // and is missing from the list in the log.
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (!ec) setAside_.push_back(aside);
  }
  std::string names;
  for (const auto& p : setAside_) {
    names += ' ';
    names += p.string();
  }
  log_->error("the stored progress in " + folder_.string() +
              " is damaged (the file and its backup failed their checks); they were kept as" + names +
              " and the game starts with a new progress");
}

bool PrefsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::string PrefsStore::getString(std::string_view key, std::string_view fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(fallback);
  if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
  return std::to_string(std::get<int>(it->second));
}

int PrefsStore::getInt(std::string_view key, int fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const auto* v = std::get_if<int>(&it->second)) return *v;
  // A text such as "42" gives 42; "42x" or an empty text gives the fallback.
  return number<int>(std::get<std::string>(it->second)).value_or(fallback);
}

void PrefsStore::setString(std::string_view key, std::string value) {
  // Replaces the old value together with its type, so a key that held an integer becomes text. The
  // store turns dirty even if the value is the same.
  values_.insert_or_assign(std::string(key), Value(std::move(value)));
  dirty_ = true;
}

void PrefsStore::setInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), Value(value));
  dirty_ = true;
}

void PrefsStore::deleteKey(std::string_view key) {
  // Deleting an absent key leaves the dirty flag alone, as nothing has to be saved.
  if (const auto it = values_.find(key); it != values_.end()) {
    values_.erase(it);
    dirty_ = true;
  }
}

std::vector<std::string> PrefsStore::keys() const {
  std::vector<std::string> out;
  for (const auto& [key, value] : values_) out.push_back(key);
  return out;
}

// Reads and checks the backup from disk on each call and leaves the values in memory untouched. An
// integer entry gives "" here, unlike in getString.
std::string PrefsStore::backupString(std::string_view key) const {
  const auto bytes = readWhole(backupFile());
  const auto values = bytes ? parse(*bytes) : std::nullopt;
  if (!values) return {};
  const auto it = values->find(key);
  const auto* text = it != values->end() ? std::get_if<std::string>(&it->second) : nullptr;
  return text != nullptr ? *text : std::string();
}

// Unsaved changes in memory are lost when this succeeds; when it returns false nothing has
// changed.
bool PrefsStore::useBackup() {
  const auto bytes = readWhole(backupFile());
  auto values = bytes ? parse(*bytes) : std::nullopt;
  if (!values) return false;
  values_ = std::move(*values);
  // Makes the next flush skip refreshBackup, which would otherwise replace this good backup with
  // the main file that was just given up.
  loadSource_ = LoadSource::Backup;
  dirty_ = true;
  log_->warning("the values in " + file().string() + " cannot be used; using the backup " + backupFile().string());
  return true;
}

void PrefsStore::refreshBackup() {
  // The file that is about to be replaced becomes the backup, atomically: link, then rename.
  const std::string current = file().string();
  // link() fails if its target name exists, so it cannot replace the backup directly. The link is
  // made under a staging name, cleared first, and the rename then swaps it in with no moment
  // without a backup.
  const std::string staged = backupFile().string() + ".tmp";
  ::unlink(staged.c_str());
  if (const int err = io_->link(current, staged); err != 0) {
    // ENOENT is the normal case of a first save: there is no main file yet to keep. Other failures
    // are logged, and flush still goes on to write the new file.
    if (err != ENOENT) log_->warning("cannot keep a backup of " + current + ": " + std::strerror(err));
    return;
  }
  if (const int err = io_->rename(staged, backupFile().string()); err != 0) {
    ::unlink(staged.c_str());
    log_->warning("cannot keep a backup of " + current + ": " + std::strerror(err));
  }
}

bool PrefsStore::flush() {
  if (lockFd_ < 0) {
    log_->error("could not save the progress (the data folder is not locked); it is kept in memory");
    return false;
  }
  // Only a file that passed its checks may become the backup.
  if (loadSource_ == LoadSource::Main || loadSource_ == LoadSource::Empty) refreshBackup();
  // On failure the dirty flag and the load source stay as they are, so the next flush makes the
  // same choice about the backup.
  const std::string failure = writeFileDurably(file().string(), serialize(values_), *io_);
  if (!failure.empty()) {
    log_->error("could not save the progress (" + failure + "); it is kept in memory and saved again next time");
    return false;
  }
  dirty_ = false;
  // The main file now holds what was just written, so the next flush may turn it into the backup,
  // even after a start from the backup or from damaged files.
  loadSource_ = LoadSource::Main;
  return true;
}

namespace {

// A name from data must stay a file of the data folder.
bool plainFileName(std::string_view name) {
  // A slash would lead to another folder, and a zero byte would cut the name short once the path
  // is passed on as a C string.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

}  // namespace

std::string PrefsStore::writeFile(std::string_view name, std::string_view bytes) {
  if (!plainFileName(name)) return "\"" + std::string(name) + "\" is not a file name of the data folder";
  if (lockFd_ < 0) return "the data folder is not locked";
  return writeFileDurably((folder_ / std::string(name)).string(), bytes, *io_);
}

std::string PrefsStore::removeFile(std::string_view name) {
  if (!plainFileName(name)) return "\"" + std::string(name) + "\" is not a file name of the data folder";
  if (lockFd_ < 0) return "the data folder is not locked";
  const std::string path = (folder_ / std::string(name)).string();
  // A file that is already gone counts as removed.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return "cannot remove " + path + ": " + std::strerror(errno);
  // Unlinking changes the folder, so the folder is synced to make the removal survive a power cut.
  if (const int err = syncFolder(folder_.string(), *io_); err != 0)
    return "cannot sync the folder " + folder_.string() + ": " + std::strerror(err);
  return {};
}

}  // namespace rb
