#pragma once
// Engine-wide services by type: the platform back ends (renderer, audio, input, preferences,
// device, online services) that outlive scenes. The app provides them at start-up; components
// reach them through the engine. Not owning: the app keeps each service alive.
#include <typeindex>
#include <unordered_map>

namespace rb {

class Services {
 public:
  template <class T>
  void provide(T& service) { byType_[std::type_index(typeid(T))] = &service; }
  template <class T>
  void remove() { byType_.erase(std::type_index(typeid(T))); }
  template <class T>
  T* find() const {
    auto it = byType_.find(std::type_index(typeid(T)));
    return it == byType_.end() ? nullptr : static_cast<T*>(it->second);
  }

 private:
  std::unordered_map<std::type_index, void*> byType_;
};

}  // namespace rb
