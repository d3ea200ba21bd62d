#pragma once
// What the console asks of a scene's page switcher: how many pages, and which are shown.
#include <string>

namespace rb {

class PageSet {
 public:
  virtual ~PageSet() = default;
  virtual int pageCount() const = 0;
  // A page is shown once "show" was its last state and it has not been hidden since.
  virtual bool pageShown(int page) const = 0;
  virtual std::string pageName(int page) const = 0;
  // The scene's main switcher answers "expect page"; others (the options pages) do not.
  virtual bool isMainPageSet() const { return true; }
};

}  // namespace rb
