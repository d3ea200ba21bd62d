/*
 * Completes the map's part tables and applies medals and path lines to them by level index.
 * findDerivedParts has to run after the scene's parts are set, since it looks on their objects.
 */
#include "progression/WorldMapParts.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace rb {

void WorldMapParts::findDerivedParts() {
  for (std::size_t k = 0; k < static_cast<std::size_t>(kLevels); ++k) {
    // Only empty slots are filled, so a part already set is kept. The text is sought among the
    // animator's children, the animator below on the text's own object.
    if (Animator* anim = map_detail_time_text_anim[k]; anim != nullptr && map_detail_time_text[k] == nullptr)
      map_detail_time_text[k] = anim->gameObject().getComponentInChildren<UiText>();
    if (UiText* text = but_play_text[k]; text != nullptr && but_play_text_anim[k] == nullptr)
      but_play_text_anim[k] = text->gameObject().getComponent<Animator>();
  }
}

void WorldMapParts::showMedal(int level, int medal) {
  // A code outside 0 to 3 leaves both pictures unchanged.
  if (medal < 0 || medal >= static_cast<int>(medal_sprites.size())) return;
  const MedalSprite& look = medal_sprites[static_cast<std::size_t>(medal)];
  if (UiImage* image = at(map_detail_time_medal, level)) {
    image->sprite = look.sprite;
    // Only the tint is replaced; the image keeps its own alpha.
    image->color = glm::vec4(glm::vec3(look.color), image->color.a);
  }
  if (SpriteRenderer* sprite = at(world_medal, level)) {
    sprite->sprite = look.sprite;
    sprite->color = glm::vec4(glm::vec3(look.color), sprite->color.a);
  }
}

void WorldMapParts::lineGo(int index) {
  if (Animator* line = at(world_line, index)) {
    // stopLines disables the animators, so a line is enabled before it plays.
    line->setEnabled(true);
    line->play("go");
  }
}

void WorldMapParts::stopLines() {
  for (Animator* line : world_line)
    if (line != nullptr) line->setEnabled(false);
}

}  // namespace rb
