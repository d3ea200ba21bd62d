/*
 * Fills a scene with texts that get their language in different ways, most of them under one
 * canvas and two as signs in the world. Each text object pairs a display component with at most
 * one localizing component. The record store goes in first, so it is already in the scene when the
 * language components are created.
 */
#include "content/LangDemoScene.h"

#include <memory>

#include "localization/LangMeshText.h"
#include "localization/LangSelection.h"
#include "localization/LangText.h"
#include "localization/LangTextHidden.h"
#include "localization/LangTextStart.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/UiText.h"
#include "store/RecordStoreScene.h"

namespace rb {

namespace {

// The states last 0.2 seconds and do not loop. No transition links them, so a change of state has
// to come from the code that drives the animator.
AnimControllerRef languageButtonController() {
  auto controller = std::make_shared<AnimController>();
  controller->name = "language_button";
  controller->defaultState = "idle";
  for (const char* state : {"idle", "selected", "unselect"}) controller->states.push_back(AnimState{state, 0.2f, false, {}, {}});
  return controller;
}

// Returns the object and not the text, so that a caller can chain a localizing component onto it.
GameObject& uiText(GameObject& parent, const char* name, const char* content) {
  GameObject& object = parent.createChild(name);
  object.addComponent<UiText>(content);
  return object;
}

}  // namespace

void buildLangDemoScene(Scene& scene) {
  addRecordStore(scene);
  GameObject& canvas = scene.createObject("Canvas");
  uiText(canvas, "Title", "menu_play");                   // replaced by the scene-start pass
  uiText(canvas, "Continue", "Continue").addComponent<LangText>("Continue");
  uiText(canvas, "Name", "Ridgeball");                    // not an id: stays as it is
  GameObject& hiddenPage = canvas.createChild("Results");
  // Switched off before its text is added, so the LangTextHidden is created on a page that is
  // already inactive.
  hiddenPage.setActive(false);
  uiText(hiddenPage, "Done", "").addComponent<LangTextHidden>("Done");

  GameObject& options = canvas.createChild("Options");
  auto& selection = options.addComponent<LangSelection>();
  // One controller serves both buttons, so a change to its states reaches both.
  const auto buttons = languageButtonController();
  selection.but_en_us = &options.createChild("ButEnglish").addComponent<Animator>(buttons);
  selection.but_ru = &options.createChild("ButRussian").addComponent<Animator>(buttons);
  selection.logo_eng = &options.createChild("LogoEnglish");
  selection.logo_rus = &options.createChild("LogoRussian");
  selection.but_follow_eng = &options.createChild("FollowEnglish");
  selection.but_follow_rus = &options.createChild("FollowRussian");
  uiText(options, "Header", "opt_language").addComponent<LangText>("opt_language");

  GameObject& startSign = scene.createObject("StartSign");
  // The mesh goes on before the component that localizes it, and starts without a text of its own.
  startSign.addComponent<TextMesh>();
  startSign.addComponent<LangMeshText>("sign_start");
  GameObject& finishSign = scene.createObject("FinishSign");
  finishSign.addComponent<TextMesh>();
  finishSign.addComponent<LangTextStart>("sign_finish");
}

}  // namespace rb
