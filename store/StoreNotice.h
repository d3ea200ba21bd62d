#pragma once
// What the player must be told about the stored progress when a run starts: that it was reset
// because its files were damaged (they are kept in set-aside/), or that the data folder cannot
// be written, so nothing will be saved. The menu shows it once per run.
#include <optional>
#include <string>

namespace rb {

class PrefsStore;

class StoreNotice {
 public:
  static constexpr const char* kProgressReset = "store_reset";
  static constexpr const char* kNotSaved = "store_not_saved";

  // The notice for the store as it was opened; none when all is well.
  static StoreNotice of(const PrefsStore& prefs);

  // The text id to show, the first time only.
  std::optional<std::string> take();
  const std::string& textId() const { return textId_; }

 private:
  std::string textId_;
  bool taken_ = false;
};

}  // namespace rb
