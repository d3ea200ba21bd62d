#pragma once
// "render_demo": a valley course with terrain, a striped track, trees, rocks, gates and signs,
// a rolling ball with its trail and spray, a HUD, the sun with shadows, fog and sky. The scene
// the renderer is developed and benchmarked against.
namespace rb {

class Scene;

void buildRenderDemoScene(Scene& scene);

}  // namespace rb
