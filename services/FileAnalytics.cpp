#include "services/FileAnalytics.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "platform/prefs/FileOps.h"
#include "platform/prefs/PrefsStore.h"

namespace rb {

FileAnalytics::FileAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

FileAnalytics::~FileAnalytics() { flush(); }

void FileAnalytics::customEvent(std::string_view name, const Params& params) {
  // ordered_json keeps the parameters in the order the game gave them.
  nlohmann::ordered_json line;
  line["event"] = std::string(name);
  line["params"] = nlohmann::ordered_json::object();
  for (const auto& [key, value] : params) line["params"][key] = value;
  // Text from the game is UTF-8; replace anything else rather than lose the event.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  if (waiting_.size() + text.size() > kMaxWaiting) return;  // the oldest waiting events are the ones kept
  waiting_ += text;
}

void FileAnalytics::flush() {
  if (waiting_.empty()) return;
  std::string bytes;
  if (std::ifstream in(file_, std::ios::binary); in) bytes.assign(std::istreambuf_iterator<char>(in), {});
  if (!bytes.empty() && bytes.back() != '\n') bytes += '\n';  // a line cut by an old crash stays its own
  bytes += waiting_;
  if (write(bytes).empty()) waiting_.clear();
}

std::string FileAnalytics::write(const std::string& bytes) {
  if (!store_) return writeFileDurably(file_.string(), bytes, FileOps::system());
  PrefsStore* store = *store_ ? (*store_)() : nullptr;
  return store != nullptr ? store->writeFile(file_.filename().string(), bytes) : "the record store is gone";
}

}  // namespace rb
