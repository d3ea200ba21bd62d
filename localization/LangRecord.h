#pragma once
// Where the language choice is kept: plain record 0 "lang" ("English" or "Russian") and
// "first", the training progress ("0" until the training course was started), which decides
// whether the menu follows the system language.
//
// The game reaches them through this one seam: the app provides SavingManagerLangRecord as the
// LangRecordStore service; tests provide MemoryLangRecordStore.
#include <string>
#include <string_view>

namespace rb {

class Engine;

class LangRecordStore {
 public:
  virtual ~LangRecordStore() = default;
  virtual std::string readPlain0(std::string_view key) const = 0;
  virtual void writePlain0(std::string_view key, std::string_view value) = 0;
};

// Plain record 0 of the record store. Before any scene has run the store's start-up it reads as a
// new player's values and stores nothing.
class SavingManagerLangRecord : public LangRecordStore {
 public:
  std::string readPlain0(std::string_view key) const override;
  void writePlain0(std::string_view key, std::string_view value) override;
};

// Holds the two keys for one run, with the values of a new player.
class MemoryLangRecordStore : public LangRecordStore {
 public:
  std::string readPlain0(std::string_view key) const override;
  void writePlain0(std::string_view key, std::string_view value) override;

  std::string lang = "English";
  std::string first = "0";
};

namespace LangRecord {

// The stored language, or the run's --lang override when there is one.
std::string storedLanguage(Engine& engine);
void storeLanguage(Engine& engine, std::string_view language);
// "first" is "0": the player has never started the training course.
bool trainingNotStarted(Engine& engine);

}  // namespace LangRecord

}  // namespace rb
