/*
 * Builds the world a ball test runs in and steps it by hand in fixed 60 Hz frames. The constructor
 * makes a fresh record folder, starts the store services on it, installs physics and then loads
 * either a game course or a small generated scene. A test next writes its records, calls release()
 * to get past the parameter read and set the ball free, and moves on with frames() or seconds().
 * The ball, the buttons and the record helpers are reached through static access, not through
 * members of the lab.
 */
#include "tests/ball/BallLab.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "content/SceneCatalog.h"
#include "race/ball/BallRig.h"
#include "race/ball/BallRunTimer.h"
#include "race/ball/ControlManager.h"
#include "race/ball/CourseLine.h"
#include "race/ball/player_control.h"
#include "store/RecordStoreScene.h"
#include "store/RecordStoreServices.h"
#include "store/SavingManager.h"

namespace rb {

namespace {

// The process id keeps test processes running side by side apart, and the counter separates labs
// within one process. Clearing first matters because an earlier process with the same id may have
// left files behind.
std::filesystem::path freshFolder() {
  static int counter = 0;
  auto dir = std::filesystem::temp_directory_path() /
             ("ridgeball-ball-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

struct StoreHolder {
  std::filesystem::path dir;
  std::unique_ptr<RecordStoreServices> services;
  ~StoreHolder() {
    // The services go before their folder is deleted, so they never outlive their files. The
    // error_code overload keeps a failed delete from throwing out of a destructor.
    services.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

}  // namespace

struct BallLab::Holder : StoreHolder {};

BallLab::BallLab(LabSetup setup) : holder_(std::make_unique<Holder>()) {
  holder_->dir = freshFolder();
  holder_->services = std::make_unique<RecordStoreServices>(engine_, holder_->dir);
  installPhysics(engine_);
  // This branch returns early: the ball position, ground and extras of the setup apply only to the
  // generated scene below.
  if (setup.gameCourse) {
    registerScenes(engine_);
    if (!engine_.loadScene(setup.sceneName)) throw std::runtime_error("no course " + setup.sceneName);
    return;
  }
  // The builder captures the setup by value, since the engine holds it beyond this constructor's
  // parameter.
  engine_.registerScene(setup.sceneName, [setup](Scene& scene) {
    addRecordStore(scene);
    // The box is centred 50 below groundY and is 100 high, so its top lies exactly at groundY.
    // Along z it reaches from 1000 to -5000.
    if (setup.ground) box(scene, "Ground", {0.0f, setup.groundY - 50.0f, -2000.0f}, {4000.0f, 100.0f, 6000.0f});
    GameObject& ball = scene.createObject("Ball");
    ball.setTag("Player");
    ball.transform().position = setup.ballAt;
    auto& body = ball.addComponent<Rigidbody>();
    body.mass = 10.0f;
    body.continuousCollision = true;
    body.maxAngularVelocity = 2000.0f;
    // The radius matches the default start height of 5, which rests the ball on ground at 0, and
    // the divisor in roll().
    ball.addComponent<SphereCollider>().radius = 5.0f;
    ball.addComponent<MeshRenderer>();
    // The lab's course line runs straight down the middle of the ground.
    CourseLine line;
    line.centre = {{0.0f, setup.groundY, 100.0f}, {0.0f, setup.groundY, -4000.0f}};
    line.halfWidth = {2000.0f, 2000.0f};
    line.finishZ = -3500.0f;
    scene.createObject("Course").addComponent<CourseLineHolder>().line = line;
    if (setup.extras) setup.extras(scene);
    // Rigging comes last, when the ball, the course line and the test's extras are already in the
    // scene.
    rigRaceScene(scene);
  });
  if (!engine_.loadScene(setup.sceneName)) throw std::runtime_error("lab scene did not load");
}

// Defined here, where Holder is a complete type, as unique_ptr needs for deleting it.
BallLab::~BallLab() = default;

player_control& BallLab::ball() { return *player_control::Instance(); }
Rigidbody& BallLab::body() { return *ball().body(); }
ControlManager& BallLab::buttons() { return *ControlManager::Instance(); }

void BallLab::frames(int count) {
  for (int i = 0; i < count; ++i) engine_.frame(kFrameTicks);
}

void BallLab::seconds(double gameSeconds) {
  // Whole frames only, so the wait may overshoot by part of one: 0.2 s is 200,000 ticks and takes
  // 12 frames, 200,004 ticks.
  const Ticks until = engine_.time().frameTicks() + toTicks(gameSeconds);
  while (engine_.time().frameTicks() < until) engine_.frame(kFrameTicks);
}

void BallLab::release() {
  const double waited = engine_.time().timeSinceLevelLoad();
  // Only the remainder is waited for: a test that already ran 0.5 s gets about 0.55 s more.
  if (waited < 1.05) seconds(1.05 - waited);
  ball().gameObject().getComponent<BallRunTimer>()->release();
  frames(1);
}

void BallLab::roll(glm::vec3 velocity) {
  body().setVelocity(velocity);
  // Rolling without slipping needs up × velocity / radius. For (0, 0, -600) that is -120 rad/s
  // about x, which cancels the ball's speed at the contact point.
  body().setAngularVelocity(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), velocity) / 5.0f);
}

GameObject& BallLab::box(Scene& scene, const char* name, glm::vec3 at, glm::vec3 size, const char* tag, bool trigger) {
  GameObject& object = scene.createObject(name);
  object.setTag(tag);
  object.transform().position = at;
  auto& collider = object.addComponent<BoxCollider>();
  collider.size = size;
  collider.isTrigger = trigger;
  return object;
}

std::string gameValue(int record, const std::string& key) { return SavingManager::getData(record, key); }
void setGameValue(int record, const std::string& key, const std::string& value) {
  SavingManager::setData(record, key, value);
}
void setPlainValue(int record, const std::string& key, const std::string& value) {
  SavingManager::setDecData(record, key, value);
}

}  // namespace rb
