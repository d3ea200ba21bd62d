#include "services/FileAnalytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace rb {

FileAnalytics::FileAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

FileAnalytics::~FileAnalytics() { flush(); }

void FileAnalytics::customEvent(std::string_view name, const Params& params) {
  // Opened on the first event, so a run without events leaves no file behind.
  // Made 0600 first: the events are the player's alone, whatever the umask.
  if (!out_.is_open()) {
    if (const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600); fd >= 0) ::close(fd);
    out_.open(file_, std::ios::app);
  }
  // ordered_json keeps the parameters in the order the game gave them.
  nlohmann::ordered_json line;
  line["event"] = std::string(name);
  line["params"] = nlohmann::ordered_json::object();
  for (const auto& [key, value] : params) line["params"][key] = value;
  // Text from the game is UTF-8; replace anything else rather than lose the event.
  out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

void FileAnalytics::flush() {
  if (out_.is_open()) out_.flush();
}

}  // namespace rb
