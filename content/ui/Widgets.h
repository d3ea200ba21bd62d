#pragma once
// The small set of builders every screen uses to lay out its widgets on the 1280x720 reference
// canvas. Positions are reference pixels to the widget's centre: from the canvas's top-left
// corner for a page's own widgets (a child of an object with a CanvasGroup), from the parent's
// centre inside any other group.
#include <glm/glm.hpp>

#include "platform/anim/AnimController.h"
#include "platform/core/CallArgs.h"

namespace rb {

class Component;
class GameObject;
class UiButton;
class UiImage;
class UiText;

namespace ui {

inline constexpr glm::vec4 kGold{1.0f, 0.82f, 0.25f, 1.0f};
inline constexpr glm::vec4 kSilver{0.78f, 0.80f, 0.86f, 1.0f};
inline constexpr glm::vec4 kBronze{0.80f, 0.50f, 0.28f, 1.0f};
inline constexpr glm::vec4 kPanel{0.06f, 0.08f, 0.12f, 0.82f};
inline constexpr glm::vec4 kButton{0.12f, 0.16f, 0.22f, 0.92f};

void place(GameObject& object, float x, float y, glm::vec2 size = {200.0f, 48.0f});
// A text without a strings-file id (numbers, names).
UiText& label(GameObject& parent, const char* name, float x, float y, float size = 28.0f);
// A text that shows the strings-file entry `id` in the current language.
UiText& localized(GameObject& parent, const char* name, const char* id, float x, float y, float size = 28.0f);
UiImage& image(GameObject& parent, const char* name, const char* sprite, float x, float y,
               glm::vec4 tint = glm::vec4(1.0f), glm::vec2 size = {56.0f, 56.0f});
// The dark rounded panel behind a page's widgets; it takes the touches that miss them.
UiImage& backdrop(GameObject& page, float x, float y, glm::vec2 size, glm::vec4 tint = kPanel);
// A rounded button that runs `target`'s named `operation` when tapped; `textId` (may be null)
// is its caption.
UiButton& button(GameObject& parent, const char* name, const char* textId, float x, float y, Component& target,
                 const char* operation, glm::vec2 size = {260.0f, 72.0f});
// The same, calling the operation with arguments (a level's buttons pass its index).
UiButton& button(GameObject& parent, const char* name, const char* textId, float x, float y, Component& target,
                 const char* operation, const CallArgs& args, glm::vec2 size = {260.0f, 72.0f});

}  // namespace ui
}  // namespace rb
