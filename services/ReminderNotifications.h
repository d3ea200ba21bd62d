#pragma once
// Local reminder notifications: the menu cancels every pending one when it starts and may
// schedule a new one. The app provides one as an engine service.
#include <chrono>
#include <string>

#include <glm/glm.hpp>

namespace rb {

struct Reminder {
  std::string title;
  std::string body;
  std::string smallIcon = "Star";
  glm::vec4 smallIconColor{0.0f, 0.6f, 1.0f, 1.0f};
  std::chrono::seconds delay{0};  // from now
};

class ReminderNotifications {
 public:
  virtual ~ReminderNotifications() = default;
  virtual void cancelAll() = 0;
  virtual void schedule(const Reminder& reminder) = 0;
};

}  // namespace rb
