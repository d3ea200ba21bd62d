/*
 * Runs the last level's ending as a chain of delayed calls. onTriggerEnter closes the race and
 * starts the cut-scene, showTitres opens the credits, each showLine schedules the next link, and
 * endTitres hands over to the results through GameScores. started_ and ended_ only go from false
 * to true, so the results open once, whether the credits run out or are skipped.
 */
#include "race/flow/GameFinishFinal.h"

#include "audio/AudioManager.h"
#include "pages/CanvSwitchGame.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "race/ball/CameraFollow.h"
#include "race/ball/player_affect.h"
#include "race/ball/player_control.h"
#include "race/flow/GameScores.h"
#include "race/flow/MenuInGame.h"

namespace rb {

namespace {

constexpr int kHudPage = 0;
constexpr int kInfoPage = 4;
// Stands for no page in a page switch: the HUD and info pages close into it, and
// GameScores.toScoreTitres opens the results from it.
constexpr int kNoPage = 99;

void play(Animator* anim, const char* state) {
  if (anim == nullptr) return;
  anim->setEnabled(true);
  anim->play(state);
}

}  // namespace

void GameFinishFinal::awake() {
  records_.emplace(engine());
  bind("showTitres", [this] { showTitres(); });
  bind("anim1", [this] { showLine(anim_gameName, "anim2", kLineDelay); });
  bind("anim2", [this] { showLine(anim_gameAuth, "anim3", kLineDelay); });
  bind("anim3", [this] { showLine(anim_dev, "anim4", kLineDelay); });
  bind("anim4", [this] { showLine(anim_music, "endTitres", kEndDelay); });
  bind("endTitres", [this] { endTitres(); });
}

void GameFinishFinal::start() {
  // The cut-scene ball looks like the player's ball.
  const player_control* ball = player_control::Instance();
  if (ball == nullptr) return;
  if (player_ball != nullptr) player_ball->material = ball->getShaderMat();
  if (player_normal != nullptr) player_normal->material = ball->getShaderNorm();
}

// A collider entering the zone is a solid one: the zones that travel with the balls (the enemy
// ball, the shadow ball's fade zone) cross the line without ending anybody's race.
bool GameFinishFinal::isSolid(const GameObject& other) {
  // One enabled collider that is no trigger is enough, so a ball that also carries sensor zones
  // still counts as solid.
  std::vector<Collider*> colliders;
  other.getComponentsInChildren(colliders);
  for (const Collider* collider : colliders)
    if (!collider->isTrigger && collider->enabled()) return true;
  return false;
}

void GameFinishFinal::onTriggerEnter(GameObject& other) {
  if (started_ || !isSolid(other)) return;
  const MenuInGame* menu = MenuInGame::Instance();
  // setFinishTitres checks only whether the race is already finished, so a lost or left race has
  // to be turned away here, before started_ is set.
  if (menu != nullptr && (menu->isOver() || menu->leaving())) return;
  started_ = true;
  if (lastScene != nullptr) lastScene->setActive(true);
  // Read before setFinishTitres closes this race, so the answer is about earlier races. A stored
  // "999" means the level has no finish yet.
  const bool finishedBefore = records_->game(record::kLastLevel, key::level::bestTime) != "999";
  if (finishedBefore) {
    if (MenuInGame* m = MenuInGame::Instance()) m->setupEvent(true);
  }
  if (but_back != nullptr) but_back->setActive(finishedBefore);

  if (GameScores* scores = GameScores::Instance()) scores->setFinishTitres();

  if (sunCamera != nullptr) sunCamera->setActive(false);
  if (auto* zone = gameObject().getComponent<Collider>()) zone->setEnabled(false);
  if (cutscene != nullptr) cutscene->setEnabled(true);
  if (auto* affect = scene().findComponent<player_affect>()) affect->setKinematic(true);
  if (auto* camera = scene().findComponent<CameraFollow>()) {
    camera->setCamBlendTime(0.0f);
    camera->setStartCamDamp(0.0f);
    camera->fadeIn();
    camera->switchCam(true);
  }
  if (auto* pages = scene().findComponent<CanvSwitchGame>()) {
    pages->switch_page_go_fast(kHudPage, kNoPage);
    pages->switch_page_go_fast(kInfoPage, kNoPage);
  }
  play(timeline, "play");
  if (zoneMusic != nullptr) zoneMusic->play();
  if (auto* audio = scene().findComponent<AudioManager>()) audio->pauseMusic();
  for (ParticleSystem* effect : effects)
    if (effect != nullptr) effect->play();
  log().info("race: last level finished, credits");
  // Counted from the finish, the credits open at 6 s, the four lines follow at 6.5, 10.5, 14.5 and
  // 18.5 s, and endTitres comes at 28 s.
  invoke("showTitres", kTitresDelay);
}

void GameFinishFinal::showTitres() {
  if (auto* camera = scene().findComponent<CameraFollow>()) camera->fadeOut(0.5f);
  play(titres, "show");
  invoke("anim1", 0.5);
}

void GameFinishFinal::showLine(Animator* line, const char* next, double delay) {
  play(line, "show");
  invoke(next, delay);
}

// but_back was made active only for a player who had finished before, so its state also answers
// whether skipping is allowed.
bool GameFinishFinal::skippable() const {
  return started_ && !ended_ && but_back != nullptr && but_back->activeInHierarchy();
}

void GameFinishFinal::endTitres() {
  if (!started_ || ended_) return;
  ended_ = true;
  // After a skip, links of the chain are still pending; left alone they would bring up credit
  // lines over the results.
  for (const char* name : {"showTitres", "anim1", "anim2", "anim3", "anim4", "endTitres"}) cancelInvoke(name);
  if (but_back != nullptr) but_back->setActive(false);
  // All four lines get "hide", even those that an early skip kept from being shown.
  for (Animator* line : {anim_gameName, anim_gameAuth, anim_dev, anim_music}) play(line, "hide");
  if (GameScores* scores = GameScores::Instance()) scores->toScoreTitres();
  // The screen fade lies over the whole screen, the results too: they come up on a clear view.
  if (auto* camera = scene().findComponent<CameraFollow>()) camera->fadeIn();
}

}  // namespace rb
