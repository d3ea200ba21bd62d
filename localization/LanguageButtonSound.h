#pragma once
// The click of a language button (the AudioManager's playSelect).
namespace rb {

class LanguageButtonSound {
 public:
  virtual ~LanguageButtonSound() = default;
  virtual void playSelect() = 0;
};

}  // namespace rb
