#pragma once
// The cloud save's description follows the language (GooglePlay's updateSavedGameLang).
namespace rb {

class SavedGameLanguage {
 public:
  virtual ~SavedGameLanguage() = default;
  virtual void updateSavedGameLang() = 0;
};

}  // namespace rb
