#pragma once
// The reminder notification: at every menu start the pending one is replaced by one due after
// the stored number of days (plain record 0 "noteCnt"), until the last level has a time.
namespace rb {

class MenuActions;

class MenuReminder {
 public:
  explicit MenuReminder(MenuActions& actions) : actions_(actions) {}

  void schedule();

 private:
  MenuActions& actions_;
};

}  // namespace rb
