/*
 * Hands out the lit program for a feature set, building it on first request and keeping it from
 * then on. beginView() stores the callback and raises the view number; use() binds the program
 * first and then runs the callback if that variant has an older number, since uniforms go to the
 * bound program.
 */
#include "platform/gl/GlLitVariants.h"

#include <stdexcept>

#include "platform/gl/GlShaders.h"

namespace rb {

namespace {

// The filters the shader has: a tap count rounds down to one of them.
constexpr int kTaps[] = {0, 1, 4, 9};
int tapsIndex(int taps) { return taps >= 9 ? 3 : taps >= 4 ? 2 : taps >= 1 ? 1 : 0; }

std::string defines(const LitFeatures& f) {
  return "#define UNLIT " + std::to_string(f.unlit ? 1 : 0) + "\n#define SHADOW_TAPS " +
         std::to_string(kTaps[tapsIndex(f.shadowTaps)]) +
         "\n#define BROAD " + std::to_string(f.broad ? 1 : 0) + "\n#define GLOSS " + std::to_string(f.gloss ? 1 : 0) + "\n";
}

}  // namespace

// Packs the features into 0 to 31. Gloss with broad and 4 taps gives 16 + 2 * 2 + 1 = 21; 5 taps
// land there too, as defines() rounds through the same tapsIndex().
std::size_t GlLitVariants::slot(const LitFeatures& f) {
  return static_cast<std::size_t>((f.gloss ? 1 : 0) * 16 + (f.unlit ? 1 : 0) * 8 + tapsIndex(f.shadowTaps) * 2 + (f.broad ? 1 : 0));
}

void GlLitVariants::beginView(ViewUniforms uniforms) {
  uniforms_ = std::move(uniforms);
  ++view_;
  current_ = nullptr;
}

GlProgram& GlLitVariants::use(const LitFeatures& features) {
  Variant& v = variants_[slot(features)];
  if (!v.program) {
    auto program = std::make_unique<GlProgram>();
    std::string error;
    if (!program->build(header_ + defines(features), glsl::kLitVertex, glsl::kLitFragment, error))
      throw std::runtime_error("shader lit (" + defines(features) + "): " + error);
    v.program = std::move(program);
  }
  if (current_ != &v) {
    v.program->use();
    current_ = &v;
  }
  if (v.view != view_) {
    if (uniforms_) uniforms_(*v.program);
    v.view = view_;
  }
  return *v.program;
}

}  // namespace rb
