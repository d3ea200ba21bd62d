#include "content/menu/MenuScene.h"
// The menu's sky: SkyFog with the three times of day of data/menu/sky.json, and the bloom
// effect on the menu camera it animates.
#include "content/scenery/SkyTimes.h"
#include "pages/CameraFollowMenu.h"
#include "menu/SkyFog.h"
#include "platform/core/Scene.h"
#include "platform/render/Bloom.h"

namespace rb {

void addMenuSky(MenuScene& menu) {
  GameObject& object = menu.world.createChild("Sky");
  auto& sky = object.addComponent<SkyFog>();
  applySkyTimes(sky, SkyTimes::load(SkyTimes::dataFile("menu/sky.json")));
  GameObject& camera = menu.camera.gameObject();
  sky.bloom = camera.getComponent<Bloom>();
  if (sky.bloom == nullptr) sky.bloom = &camera.addComponent<Bloom>();
}

}  // namespace rb
