// Pickups on real physics: the player's ball takes a coin once; the enemy ball passing the same
// coin gets only its effect, through the enemy seam, and leaves the coin and the race record as
// they were; with no enemy ball effects in the scene that is said in the log, not dropped unseen.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "race/ball/gold_pickup.h"
#include "race/ball/item_speed.h"
#include "race/ball/item_star.h"
#include "race/shared/EnemyPickupEffects.h"
#include "tests/ball/BallLab.h"

namespace rb {
namespace {

class EnemyEffectsDouble : public Component, public EnemyPickupEffects {
  RB_COMPONENT(EnemyEffectsDouble)

 public:
  void enemyPassed(EnemyPickup pickup) override { passed.push_back(pickup); }
  std::vector<EnemyPickup> passed;
};

template <class Pickup>
Pickup& placePickup(Scene& scene, const char* name, glm::vec3 at) {
  GameObject& object = scene.createObject(name);
  object.transform().position = at;
  auto& zone = object.addComponent<SphereCollider>();
  zone.radius = 15.0f;
  zone.isTrigger = true;
  auto& pickup = object.addComponent<Pickup>();
  pickup.col = &zone;
  return pickup;
}

GameObject& placeEnemyBall(Scene& scene, glm::vec3 at) {
  GameObject& enemy = scene.createObject("EnemyBall");
  enemy.setTag("Enemy");
  enemy.transform().position = at;
  enemy.addComponent<SphereCollider>().radius = 5.0f;
  enemy.addComponent<Rigidbody>().setKinematic(true);
  return enemy;
}

TEST(Pickups, TheEnemyBallLeavesEveryPickupAndTheRaceRecordAndGetsItsEffect) {
  LabSetup setup;
  setup.ballAt = {300.0f, 5.0f, 0.0f};  // well away from the pickups
  setup.extras = [](Scene& s) {
    placePickup<gold_pickup>(s, "Coin", {0.0f, 12.0f, -300.0f});
    placePickup<item_star>(s, "Star", {0.0f, 12.0f, -400.0f});
    placePickup<item_speed>(s, "Speed", {0.0f, 12.0f, -500.0f});
    placeEnemyBall(s, {0.0f, 5.0f, 0.0f});
    s.createObject("EnemyEffects").addComponent<EnemyEffectsDouble>();
  };
  BallLab lab(setup);
  lab.frames(2);
  GameObject& enemy = *lab.scene().find("EnemyBall");
  for (float z : {-300.0f, -400.0f, -500.0f, -700.0f}) {
    enemy.setWorldPosition({0.0f, 8.0f, z});
    lab.frames(3);
  }
  const auto* effects = lab.scene().findComponent<EnemyEffectsDouble>();
  EXPECT_EQ(effects->passed, (std::vector<EnemyPickup>{EnemyPickup::Gold, EnemyPickup::Star, EnemyPickup::Speed}));
  EXPECT_FALSE(lab.scene().find("Coin")->getComponent<gold_pickup>()->isUsed);
  EXPECT_FALSE(lab.scene().find("Star")->getComponent<item_star>()->isUsed);
  EXPECT_FALSE(lab.scene().find("Speed")->getComponent<item_speed>()->isUsed);
  for (const char* key : {"gold", "all_stars", "pk_bl", "exp"}) EXPECT_EQ(gameValue(0, key), "0") << key;

  // The player's ball then takes the coin the enemy ball left, once.
  for (int pass = 0; pass < 2; ++pass) {
    lab.body().teleport({0.0f, 12.0f, -300.0f});
    lab.frames(3);
    lab.body().teleport({300.0f, 5.0f, 0.0f});
    lab.frames(3);
  }
  EXPECT_TRUE(lab.scene().find("Coin")->getComponent<gold_pickup>()->isUsed);
  EXPECT_EQ(gameValue(0, "gold"), "1");
}

TEST(Pickups, WithNoEnemyBallEffectsInTheSceneTheLogSaysSo) {
  LabSetup setup;
  setup.ballAt = {300.0f, 5.0f, 0.0f};
  setup.extras = [](Scene& s) {
    placePickup<gold_pickup>(s, "Coin", {0.0f, 12.0f, -300.0f});
    placeEnemyBall(s, {0.0f, 5.0f, 0.0f});
  };
  BallLab lab(setup);
  lab.frames(2);
  lab.scene().find("EnemyBall")->setWorldPosition({0.0f, 8.0f, -300.0f});
  lab.frames(3);
  EXPECT_TRUE(lab.engine().log().anyMatches("pickup Coin: the enemy ball passed it, but no enemy ball effects"));
  EXPECT_FALSE(lab.scene().find("Coin")->getComponent<gold_pickup>()->isUsed);
  EXPECT_EQ(gameValue(0, "gold"), "0");
}

}  // namespace
}  // namespace rb
