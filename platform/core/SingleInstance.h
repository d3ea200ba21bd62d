#pragma once
// The scene-wide single instance of a manager. A manager calls registerInstance(*this) in its
// awake(); the accessor clears itself when that manager is destroyed with its scene.
namespace rb {

template <class T>
class SingleInstance {
 public:
  static T* Instance() { return instance_; }

 protected:
  SingleInstance() = default;
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;
  ~SingleInstance() {
    if (self_ != nullptr && instance_ == self_) instance_ = nullptr;
  }
  void registerInstance(T& self) {
    self_ = &self;
    instance_ = &self;
  }

 private:
  static inline T* instance_ = nullptr;
  T* self_ = nullptr;
};

}  // namespace rb
