#pragma once
// A small scene of three race-style pages on one switcher, for trying the page mechanism and
// delayed calls from the console.
namespace rb {

class Scene;

void buildPagesDemoScene(Scene& scene);

}  // namespace rb
