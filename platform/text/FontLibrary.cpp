/*
 * Finds the font files, opens each size and weight on first use and keeps it in faces_ for later
 * calls. measure() and render() both go through face(), so they share its size limits and
 * fallbacks. When the constructor finds no regular font, ready_ stays false and both give up
 * early.
 */
#include "platform/text/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstring>

namespace rb {

struct FontLibrary::Face {
  TTF_Font* font = nullptr;
  ~Face() {
    if (font != nullptr) TTF_CloseFont(font);
  }
};

FontLibrary::FontLibrary(std::vector<std::filesystem::path> extraDirs) : dirs_(std::move(extraDirs)) {
  dirs_.emplace_back("/usr/share/fonts/truetype/dejavu");
  dirs_.emplace_back("/usr/share/fonts/TTF");
  dirs_.emplace_back("/usr/local/share/fonts");
  // initialised_ records that this object started SDL_ttf; if it was already running, the
  // destructor leaves it running.
  if (TTF_WasInit() == 0) {
    if (TTF_Init() != 0) return;
    initialised_ = true;
  }
  ready_ = find("DejaVuSans.ttf").has_value();
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed while SDL_ttf is still up, so the faces go before TTF_Quit.
  faces_.clear();
  if (initialised_) TTF_Quit();
}

std::optional<std::filesystem::path> FontLibrary::find(std::string_view fileName) const {
  for (const auto& dir : dirs_) {
    // With an error code, a missing or unreadable folder counts as not found instead of throwing.
    std::error_code ec;
    const auto path = dir / fileName;
    if (std::filesystem::is_regular_file(path, ec)) return path;
  }
  return std::nullopt;
}

FontLibrary::Face* FontLibrary::face(int pixelSize, bool bold) {
  if (!ready_) return nullptr;
  // Clamped before the lookup, so sizes 2 and 4 share one entry.
  pixelSize = std::clamp(pixelSize, 4, 512);
  auto& slot = faces_[{pixelSize, bold}];
  // A failed open keeps its entry with a null font, so it is not tried again.
  if (!slot) {
    slot = std::make_unique<Face>();
    auto path = find(bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    if (!path) path = find("DejaVuSans.ttf");
    if (path) slot->font = TTF_OpenFont(path->c_str(), pixelSize);
  }
  return slot->font != nullptr ? slot.get() : nullptr;
}

bool FontLibrary::measure(std::string_view utf8, int pixelSize, bool bold, int& width, int& height) {
  Face* f = face(pixelSize, bold);
  if (f == nullptr) return false;
  const std::string text(utf8);
  return TTF_SizeUTF8(f->font, text.c_str(), &width, &height) == 0;
}

Image FontLibrary::render(std::string_view utf8, int pixelSize, bool bold) {
  Face* f = face(pixelSize, bold);
  if (f == nullptr || utf8.empty()) return {};
  const std::string text(utf8);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(f->font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(rendered);
  if (rgba == nullptr) return {};
  Image image(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Copied row by row because a surface's pitch may exceed its width times 4.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.at(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace rb
