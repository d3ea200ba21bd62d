// The screen-space passes of the GL renderer: UI canvases, the screen fade and the overlay.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/core/Scene.h"
#include "platform/render/ScreenFade.h"
#include "platform/gl/GlRendererImpl.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiText.h"

namespace rb {

namespace {

// The corner radius of rounded panels and buttons, in reference pixels.
constexpr float kPanelCornerRadius = 18.0f;

}  // namespace

// Sets up the state the quads need. It flushes first, since quads still waiting must not be drawn
// with the state set below.
void GlRenderer::Impl::beginUi(int width, int height) {
  flushUi();
  // Without a depth test the order of the quads alone decides what covers what, so callers queue
  // from back to front.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up in the target: 0.5 over 0.5 leaves 0.75,
  // where the colour's factors would leave 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  ui.use();
  ui.set("uScreen", glm::vec2(static_cast<float>(width), static_cast<float>(height)));
  ui.set("uTex", 0);
  glActiveTexture(GL_TEXTURE0);
}

// Queues a quad in screen pixels instead of drawing it; it appears at the next flush. Invisible or
// empty quads are dropped here, so callers may pass zero sizes.
void GlRenderer::Impl::uiQuad(float x, float y, float w, float h, GLuint texture, const glm::vec4& color, glm::vec2 uv0,
                              glm::vec2 uv1) {
  if (color.a <= 0.0f || w <= 0.0f || h <= 0.0f) return;
  // The flush has to come before uiTexture changes, because it binds uiTexture for the quads
  // already waiting.
  if (texture != uiTexture) flushUi();
  uiTexture = texture;
  const glm::vec3 corners[4] = {{x, y, 0.0f}, {x + w, y, 0.0f}, {x + w, y + h, 0.0f}, {x, y + h, 0.0f}};
  appendQuad(resources.batch(), corners, color, uv0, uv1);
}

// Quads in a row that share a texture go in one draw: in order, so they blend as they would
// one by one, and a software rasterizer pays its cost per draw once instead of per quad.
void GlRenderer::Impl::flushUi() {
  if (resources.batch().empty()) return;
  glBindTexture(GL_TEXTURE_2D, uiTexture);
  resources.drawBatch();
}

// Draws the sprite as a grid of three by three quads: the corners keep their shape while the edges
// and the middle stretch. A 200 by 60 panel with radius 18 has its columns cut at 0, 18, 182 and
// 200. The nine share one texture and so one batch.
void GlRenderer::Impl::uiRounded(float x, float y, float w, float h, GLuint texture, const glm::vec4& color,
                                 float radius) {
  // The sprite's corner arcs lie within its outer quarter on each side.
  constexpr float kBorderUv = 0.25f;
  // Held to half the shorter side so opposite corners cannot overlap. A strip 10 wide gets a
  // radius of 5, and its middle column, now of no width, is dropped by uiQuad.
  const float r = std::min({radius, w * 0.5f, h * 0.5f});
  if (r <= 0.0f) return;
  const float xs[4] = {x, x + r, x + w - r, x + w};
  const float ys[4] = {y, y + r, y + h - r, y + h};
  constexpr float us[4] = {0.0f, kBorderUv, 1.0f - kBorderUv, 1.0f};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      uiQuad(xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row], texture, color, {us[col], us[row]},
             {us[col + 1], us[row + 1]});
}

// The result points into the scene, so it is good only while those objects live. Ancestors are
// checked here, which lets the walk in drawUi test just each object's own flag.
std::vector<GlRenderer::Impl::CanvasRoot> GlRenderer::Impl::activeCanvases(Scene& scene) {
  std::vector<CanvasRoot> canvases;
  scene.forEachObject([&](GameObject& object) {
    const auto* canvas = object.getComponent<UiCanvas>();
    if (canvas != nullptr && object.activeInHierarchy()) canvases.push_back({canvas, &object});
  });
  // Stable, so canvases with equal sortOrder keep the scene's order and do not swap from frame to
  // frame.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const CanvasRoot& a, const CanvasRoot& b) { return a.canvas->sortOrder < b.canvas->sortOrder; });
  return canvases;
}

// Draws just the canvases whose overScreenFade matches overFade, so those below and above the fade
// take separate calls. With no match it returns before touching any GL state.
void GlRenderer::Impl::drawUi(const std::vector<CanvasRoot>& canvases, int width, int height, bool overFade) {
  if (std::none_of(canvases.begin(), canvases.end(), [&](const CanvasRoot& c) { return c.canvas->overScreenFade == overFade; }))
    return;
  beginUi(width, height);

  // Renders the wrapped lines at the wanted size, once more at a smaller size if they overflow,
  // then places them as a centred block.
  auto drawText = [&](const UiText& text, const UiRect& rect, float scale, float alpha) {
    if (text.text.empty() || text.color.a * alpha <= 0.0f) return;
    int pixelSize = std::max(6, static_cast<int>(std::lround(text.size * scale)));
    std::vector<const GlText*> rendered;
    float total = 0.0f;
    // Long texts wrap at the rect's width first; only what still does not fit is shrunk.
    auto renderAt = [&](int size) {
      // Starts afresh, since a second call replaces the lines and the height of the first.
      rendered.clear();
      total = 0.0f;
      float widest = 0.0f;
      const auto measure = [&](std::string_view line) {
        int w = 0;
        int h = 0;
        return resources.fonts().measure(line, size, text.bold, w, h) ? static_cast<float>(w) : 0.0f;
      };
      for (const auto& line : ui::wrapLines(text.text, rect.width, measure)) {
        // A blank line is rendered as a space so that it still takes up height in the block.
        const GlText* t = resources.text(line.empty() ? " " : line, size, text.bold);
        rendered.push_back(t);
        total += t ? static_cast<float>(t->height) : static_cast<float>(size);
        if (t) widest = std::max(widest, static_cast<float>(t->width));
      }
      // How much smaller the text must be to fit its rect (1 when it fits).
      return std::min({1.0f, rect.width > 0 ? rect.width / std::max(1.0f, widest) : 1.0f,
                       rect.height > 0 ? rect.height / std::max(1.0f, total) : 1.0f});
    };
    const float fit = renderAt(pixelSize);
    // Wraps again at the smaller size. At 30 pixels, a block 60 high in a rect of 45 has a fit of
    // 0.75 and goes to 22. The size stops at 6, so very long text can still overflow; the margin
    // under 1 avoids a second pass for a rounding error.
    if (fit < 0.999f) renderAt(std::max(6, static_cast<int>(std::floor(static_cast<float>(pixelSize) * fit))));
    // Uses the total of the last renderAt; a block taller than the rect spills equally above and
    // below.
    float y = rect.y + (rect.height - total) * 0.5f;
    glm::vec4 color = ui::captionLook(text.gameObject(), text.color);
    color.a *= alpha;
    const float shadowOffset = std::max(1.0f, std::round(static_cast<float>(pixelSize) * 0.06f));
    for (const GlText* t : rendered) {
      if (t == nullptr) continue;
      const float w = static_cast<float>(t->width);
      const float h = static_cast<float>(t->height);
      float x = rect.x + (rect.width - w) * 0.5f;
      if (text.align == TextAlign::Left) x = rect.x;
      if (text.align == TextAlign::Right) x = rect.x + rect.width - w;
      // Centring an odd width gives half pixels; rounding keeps the text's texels on whole ones.
      x = std::round(x);
      const float ty = std::round(y);
      // A soft drop shadow keeps light text readable over snow and sky.
      uiQuad(x + shadowOffset, ty + shadowOffset, w, h, t->texture, glm::vec4(0.0f, 0.0f, 0.0f, 0.45f * color.a));
      // Comes after its shadow to lie on top, and shares its texture, so the pair needs no flush
      // in between.
      uiQuad(x, ty, w, h, t->texture, color);
      y += h;
    }
  };

  for (const CanvasRoot& canvas : canvases) {
    if (canvas.canvas->overScreenFade != overFade) continue;
    GameObject* root = canvas.root;
    const float scale = canvas.canvas->scaleFactor(width, height);
    // Takes itself as an argument because a lambda cannot call itself by name. Returning early
    // skips the object's children too.
    auto walk = [&](auto&& self, GameObject& object) -> void {
      if (!object.activeSelf()) return;
      const float alpha = CanvasGroup::effectiveAlpha(object);
      if (alpha <= 0.001f) return;
      const UiRect rect = ui::layoutRect(object, width, height);
      if (const auto* image = object.getComponent<UiImage>(); image && image->enabled()) {
        glm::vec4 color = image->color;
        color.a *= alpha;
        if (const auto* button = object.getComponent<UiButton>()) color = button->look(color);
        if (const auto* button = object.getComponent<UiButton>(); button != nullptr && button->focused) {
          // The keyboard and gamepad focus: a gold ring around the button.
          const float ring = 4.0f * scale;
          // Queued before the button's image, which then covers all but the rim. The radius grows
          // with the rect to keep the arcs concentric: at scale 1, 18 becomes 22.
          uiRounded(rect.x - ring, rect.y - ring, rect.width + 2.0f * ring, rect.height + 2.0f * ring,
                    resources.texture("rounded"), glm::vec4(1.0f, 0.82f, 0.25f, alpha), kPanelCornerRadius * scale + ring);
        }
        const float fill = std::clamp(image->fillAmount, 0.0f, 1.0f);
        // Both kinds shorten from the right. The rounded sprite keeps its round ends at the new
        // width, while others are cropped: a fill of 0.25 shows the left quarter of the sprite,
        // unsqueezed.
        if (image->sprite == "rounded")
          uiRounded(rect.x, rect.y, rect.width * fill, rect.height, resources.texture(image->sprite), color,
                    kPanelCornerRadius * scale);
        else
          uiQuad(rect.x, rect.y, rect.width * fill, rect.height, resources.texture(image->sprite), color,
                 {0.0f, 0.0f}, {fill, 1.0f});
      }
      if (const auto* slider = object.getComponent<UiSlider>(); slider && slider->enabled()) {
        const float t = std::clamp(slider->normalizedValue(), 0.0f, 1.0f);
        const float trackH = rect.height * 0.5f;
        // Centres the track, half as high as the rect: a height of 40 gives a track of 20,
        // starting 10 down.
        const float trackY = rect.y + (rect.height - trackH) * 0.5f;
        const GLuint rounded = resources.texture("rounded");
        auto tint = [&](glm::vec4 c) { return glm::vec4(glm::vec3(c), c.a * alpha * (slider->interactable ? 1.0f : 0.5f)); };
        uiRounded(rect.x, trackY, rect.width, trackH, rounded, tint(slider->trackColor), trackH * 0.5f);
        uiRounded(rect.x, trackY, rect.width * t, trackH, rounded, tint(slider->fillColor), trackH * 0.5f);
        const float knob = rect.height;
        // The knob is centred on the value, so at 0 and 1 half of it hangs outside the rect.
        uiQuad(rect.x + rect.width * t - knob * 0.5f, rect.y, knob, knob, resources.texture("circle"), tint(slider->handleColor));
      }
      if (const auto* text = object.getComponent<UiText>(); text && text->enabled()) drawText(*text, rect, scale, alpha);
      // Children come after their parent's own parts and so lie over them.
      for (const auto& child : object.children()) self(self, *child);
    };
    walk(walk, *root);
  }
  // Draws the last batch, which no change of texture has pushed out.
  flushUi();
}

void GlRenderer::Impl::drawFade(Scene& scene, int width, int height) {
  ScreenFade* fade = nullptr;
  scene.forEachObject([&](GameObject& object) {
    // The walk over the scene does not stop early, so this keeps the first visible fade found and
    // passes over the rest.
    if (fade != nullptr || !object.activeInHierarchy()) return;
    if (auto* f = object.getComponent<ScreenFade>(); f && f->enabled() && f->alpha > 0.0f) fade = f;
  });
  if (fade == nullptr) return;
  beginUi(width, height);
  uiQuad(0, 0, static_cast<float>(width), static_cast<float>(height), resources.white(),
         glm::vec4(fade->color, std::clamp(fade->alpha, 0.0f, 1.0f)));
  flushUi();
}

void GlRenderer::Impl::drawOverlay(int width, int height) {
  if (overlay.empty()) return;
  beginUi(width, height);
  const int pixelSize = 16;
  float y = 8.0f;
  float widest = 0.0f;
  std::vector<const GlText*> lines;
  for (const auto& line : overlay) {
    // The texts are made before anything is queued, because the panel behind them needs the widest
    // line.
    const GlText* t = resources.text(line, pixelSize, false);
    lines.push_back(t);
    if (t) widest = std::max(widest, static_cast<float>(t->width));
  }
  // With three lines, the widest 200, the panel is 212 by 68: 6 pixels are left on either side of
  // the text, which starts at 10.
  uiQuad(4.0f, 4.0f, widest + 12.0f, static_cast<float>(lines.size()) * 20.0f + 8.0f, resources.white(),
         glm::vec4(0.0f, 0.0f, 0.0f, 0.6f));
  for (const GlText* t : lines) {
    if (t) uiQuad(10.0f, y, static_cast<float>(t->width), static_cast<float>(t->height), t->texture, glm::vec4(0.8f, 1.0f, 0.8f, 1.0f));
    // Advances for a line without a texture too, which keeps the rows in step with the panel's
    // height.
    y += 20.0f;
  }
  flushUi();
}

}  // namespace rb
