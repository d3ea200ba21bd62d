#include "services/FileAnalytics.h"

#include <nlohmann/json.hpp>

namespace rb {

FileAnalytics::FileAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

FileAnalytics::~FileAnalytics() { flush(); }

void FileAnalytics::customEvent(std::string_view name, const Params& params) {
  // Opened on the first event, so a run without events leaves no file behind.
  if (!out_.is_open()) out_.open(file_, std::ios::app);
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
