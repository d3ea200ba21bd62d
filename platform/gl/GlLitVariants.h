#pragma once
// The lit shader compiled once per feature set a mesh can need (unlit, the shadow filter's
// taps, the broad texture variation, the highlight) instead of one program branching on uniforms: on a
// software rasterizer the side of a branch not taken still costs per pixel. A variant is
// compiled the first time a mesh needs it; the frame's uniforms (camera, sun, fog, shadow map)
// are given to each variant the first time it draws in a view.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/gl/GlProgram.h"

namespace rb {

struct LitFeatures {
  bool unlit = false;
  int shadowTaps = 0;  // 0 (no shadow lookups), 1, 4 or 9
  bool broad = false;  // the second, broad texture lookup of untextured surfaces
  bool gloss = false;  // the sun's highlight on glossy surfaces

  bool operator==(const LitFeatures&) const = default;
};

class GlLitVariants {
 public:
  // Sets the uniforms every mesh of a view shares on a variant.
  using ViewUniforms = std::function<void(GlProgram&)>;

  explicit GlLitVariants(std::string header) : header_(std::move(header)) {}

  // A new view: its shared uniforms, given to each variant as it is first used.
  void beginView(ViewUniforms uniforms);
  // The variant for these features, in use and with the view's uniforms set. Throws when it does
  // not compile (a broken shader is a broken build).
  GlProgram& use(const LitFeatures& features);
  // Another program was put in use: the next use() puts its variant back.
  void programChanged() { current_ = nullptr; }

 private:
  static constexpr std::size_t kVariants = 2 * 4 * 2 * 2;
  static std::size_t slot(const LitFeatures& features);

  struct Variant {
    std::unique_ptr<GlProgram> program;
    std::uint64_t view = 0;  // the view its shared uniforms were last set for
  };

  std::string header_;
  std::array<Variant, kVariants> variants_;
  ViewUniforms uniforms_;
  std::uint64_t view_ = 0;
  Variant* current_ = nullptr;
};

}  // namespace rb
