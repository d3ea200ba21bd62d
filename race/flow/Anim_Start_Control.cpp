/*
 * Offers the start sequence's scene effects as calls by name: the constructor binds each action,
 * and the two that need an animation name or a text id take it from the first argument. No
 * progress is kept here, so the order of the sequence rests with the caller.
 */
#include "race/flow/Anim_Start_Control.h"

#include "pages/AnimDisable.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/anim/Animator.h"
#include "platform/ui/UiText.h"
#include "race/flow/RaceText.h"

namespace rb {

namespace {

void play(AudioSource* source) {
  if (source != nullptr) source->play();
}
void stop(AudioSource* source) {
  if (source != nullptr) source->stop();
}

}  // namespace

Anim_Start_Control::Anim_Start_Control() {
  bindWithArgs("trainingView", [this](const CallArgs& a) { trainingView(a.text(0)); });
  bindWithArgs("updateCanvText", [this](const CallArgs& a) { updateCanvText(a.text(0)); });
  bind("setSceneMusic", [this] { setSceneMusic(); });
  bind("setGameMusic", [this] { setGameMusic(); });
  bind("startRocksFall", [this] { startRocksFall(); });
  bind("showCanvText", [this] { showCanvText(); });
  bind("hideCanvText", [this] { hideCanvText(); });
}

void Anim_Start_Control::awake() { registerInstance(*this); }

void Anim_Start_Control::start() {
  // A source set in the scene wins over the tagged one. If neither exists music_game stays null,
  // which the play and stop helpers accept.
  if (music_game == nullptr)
    if (GameObject* tagged = scene().findWithTag("music")) music_game = tagged->getComponent<AudioSource>();
}

void Anim_Start_Control::trainingView(std::string_view animName) {
  if (anim != nullptr) anim->play(animName);
}

void Anim_Start_Control::setSceneMusic() {
  play(music);
  stop(music_game);
}

// The mirror of setSceneMusic: each call starts one source and stops the other, so either may be
// repeated.
void Anim_Start_Control::setGameMusic() {
  play(music_game);
  stop(music);
}

void Anim_Start_Control::startRocksFall() {
  for (FallingRock* rock : rocks)
    if (rock != nullptr) rock->startFall();
}

void Anim_Start_Control::updateCanvText(std::string_view id) {
  // setTextId takes a reference, so a missing text has to be caught here.
  if (lang_text != nullptr) setTextId(*lang_text, id);
}

// The caption shows and hides the way a page does.
void Anim_Start_Control::showCanvText() {
  if (canv_disable != nullptr) canv_disable->stopAnim();
  // The animator is enabled before play so that the state can run even if the panel had it
  // switched off.
  if (canv_text != nullptr) canv_text->setEnabled(true);
  if (canv_disable != nullptr) canv_disable->startAnimChild();
  if (canv_text != nullptr) canv_text->play("show");
}

void Anim_Start_Control::hideCanvText() {
  if (canv_disable != nullptr) canv_disable->stopAnimHide();
  if (canv_text != nullptr) canv_text->setEnabled(true);
  if (canv_text != nullptr) canv_text->play("hide");
}

}  // namespace rb
