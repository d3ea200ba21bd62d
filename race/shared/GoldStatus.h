#pragma once
// The status bar's gold counter (UpdateStatus), as the gold pop-up moves gold in and out.
namespace rb {

class GoldStatus {
 public:
  virtual ~GoldStatus() = default;
  virtual void updateGoldGet() = 0;
  virtual void updateGoldDeduct() = 0;
};

}  // namespace rb
