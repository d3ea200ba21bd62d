#pragma once
// The loading page's tips as the rest of the menu changes them (a goal reached retires its
// tip). LoadingInfo implements it.
namespace rb {

class Scene;

class LoadingTips {
 public:
  virtual ~LoadingTips() = default;
  virtual void setHelpIndex(int index, int value) = 0;

  // The scene's loading tips; nullptr when the scene has none.
  static LoadingTips* of(const Scene& scene);
};

}  // namespace rb
