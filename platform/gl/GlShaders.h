#pragma once
// The renderer's shaders, written in the GLES 3.0 subset of GLSL: the version line (330 core
// on desktops, 300 es on phones) is put in front when they are compiled.
namespace rb::glsl {

// Lit surfaces: vertex colours x material colour x procedural texture (by uv, or projected from
// the three world axes when a mesh has none), hemisphere ambient, the sun with a filtered shadow
// map and a highlight, then distance fog. The fragment shader is compiled per feature set
// (GlLitVariants): UNLIT (0/1), SHADOW_TAPS (0: no shadow, 1, 4 or 9), BROAD (0/1) and GLOSS
// (0/1: the highlight of surfaces glossier than 0.3).
inline constexpr const char* kLitVertex = R"(
in vec3 aPos; in vec3 aNormal; in vec4 aColor; in vec2 aUv;
uniform mat4 uModel; uniform mat4 uViewProj; uniform mat3 uNormalMat; uniform mat4 uLightViewProj;
uniform float uNormalBias; uniform vec3 uEye; uniform vec4 uFog;
out vec3 vWorld; out vec3 vNormal; out vec4 vColor; out vec2 vUv; out vec4 vShadow; out float vFog;
void main() {
  vec4 w = uModel * vec4(aPos, 1.0);
  vWorld = w.xyz;
  vNormal = normalize(uNormalMat * aNormal);
  vColor = aColor;
  vUv = aUv;
  vShadow = uLightViewProj * vec4(w.xyz + vNormal * uNormalBias, 1.0);
  // Fog changes slowly over a triangle: worked out per vertex.
  float d = length(uEye - w.xyz);
  float f = 1.0;
  if (uFog.x > 0.5 && uFog.x < 1.5) f = clamp((uFog.z - d) / max(uFog.z - uFog.y, 1.0), 0.0, 1.0);
  else if (uFog.x > 1.5 && uFog.x < 2.5) f = exp(-uFog.w * d);
  else if (uFog.x > 2.5) { float k = uFog.w * d; f = exp(-k * k); }
  vFog = f;
  gl_Position = uViewProj * w;
}
)";

inline constexpr const char* kLitFragment = R"(
in vec3 vWorld; in vec3 vNormal; in vec4 vColor; in vec2 vUv; in vec4 vShadow; in float vFog;
out vec4 fragColor;
uniform vec4 uColor; uniform float uAlpha; uniform sampler2D uTex; uniform float uUseUv; uniform float uTexScale;
uniform vec3 uLightDir; uniform vec3 uLightColor; uniform vec3 uAmbSky; uniform vec3 uAmbEq; uniform vec3 uAmbGround;
uniform vec3 uFogColor; uniform vec3 uEye;
uniform sampler2DShadow uShadowMap; uniform float uShadowStrength; uniform float uShadowTexel;
uniform vec4 uShadowPlace;  // xy: the box's texels' shift in the wrapped map; zw: box depth to map depth
uniform float uGloss; uniform vec3 uEmission;

float shadowFactor() {
#if SHADOW_TAPS == 0
  return 1.0;
#else
  vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
  // Beside the box, beyond its far side, or nearer the sun than its near side: in full sun.
  float zBox = p.z - 0.0008;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0 || zBox < 0.0) return 1.0;
  float z = zBox * uShadowPlace.z + uShadowPlace.w;
  vec2 m = p.xy + uShadowPlace.xy;
  float s = 0.0;
#if SHADOW_TAPS >= 9
  for (int y = -1; y <= 1; y++)
    for (int x = -1; x <= 1; x++) s += texture(uShadowMap, vec3(m + vec2(float(x), float(y)) * uShadowTexel * 1.25, z));
  s /= 9.0;
#elif SHADOW_TAPS >= 4
  s += texture(uShadowMap, vec3(m + vec2(-0.6, -0.6) * uShadowTexel, z));
  s += texture(uShadowMap, vec3(m + vec2(0.6, -0.6) * uShadowTexel, z));
  s += texture(uShadowMap, vec3(m + vec2(-0.6, 0.6) * uShadowTexel, z));
  s += texture(uShadowMap, vec3(m + vec2(0.6, 0.6) * uShadowTexel, z));
  s *= 0.25;
#else
  s = texture(uShadowMap, vec3(m, z));
#endif
  vec2 e = min(p.xy, 1.0 - p.xy);
  return mix(1.0, s, smoothstep(0.0, 0.06, min(e.x, e.y)));
#endif
}

vec4 surfaceTexture(vec3 n) {
  // Without uvs the texture is projected along the world axis the surface faces most: one
  // sample (a software renderer pays for every one), chosen without branching.
  vec3 p = vWorld * 0.01 * uTexScale;
  vec3 a = abs(n);
  float useX = step(a.y, a.x) * step(a.z, a.x);
  float useZ = (1.0 - useX) * step(a.y, a.z);
  vec2 world = mix(mix(p.xz, p.xy, useZ), p.zy, useX);
  vec4 t = texture(uTex, mix(world, vUv * uTexScale, uUseUv));
  // Untextured surfaces also get a broad variation (tens of metres), so big slopes and
  // mountains do not fade to one flat colour in the distance.
#if BROAD
  t.rgb *= 0.55 + 0.45 * texture(uTex, world * 0.031).rgb;
#endif
  return t;
}

void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec4 tex = surfaceTexture(n);
  vec3 base = vColor.rgb * uColor.rgb * tex.rgb;
  float alpha = vColor.a * uColor.a * uAlpha * tex.a;
  vec3 color = base;
#if !UNLIT
  {
    vec3 l = -uLightDir;
    float ndl = max(dot(n, l), 0.0);
    // The branch on ndl skips the shadow lookups where they cannot matter.
    float sh = ndl > 0.0 ? shadowFactor() : 1.0;
    float lit = ndl * (1.0 - uShadowStrength * (1.0 - sh));
    vec3 amb = mix(uAmbEq, n.y > 0.0 ? uAmbSky : uAmbGround, abs(n.y));
    color = base * (amb + uLightColor * lit);
#if GLOSS
    {
      vec3 h = normalize(l + normalize(uEye - vWorld));
      float spec = pow(max(dot(n, h), 0.0), mix(8.0, 160.0, uGloss)) * uGloss * sh * step(0.0, ndl);
      color += uLightColor * spec * 0.6;
    }
#endif
  }
#endif
  color += uEmission;
  // Light colours keep their values up to 0.8; brighter ones roll off towards white instead of
  // clipping, so pale surfaces in full sun keep their shading.
  vec3 over = max(color - 0.8, 0.0);
  color = min(color, 0.8) + over / (1.0 + over * 5.0);
  fragColor = vec4(mix(uFogColor, color, vFog), alpha);
}
)";

inline constexpr const char* kShadowVertex = R"(
in vec3 aPos;
uniform mat4 uModel; uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * uModel * vec4(aPos, 1.0); }
)";

inline constexpr const char* kShadowFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// A triangle that covers the screen, with uv 0..1 over the visible part.
inline constexpr const char* kFullscreenVertex = R"(
out vec2 vUv; out vec2 vNdc;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vNdc = p;
  vUv = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

// The sky's triangle lies on the far plane, so it is drawn only where no geometry is; the view
// ray is linear over the screen and interpolated from the corners.
inline constexpr const char* kSkyVertex = R"(
uniform mat3 uCameraToWorld; uniform vec2 uTanHalf;
out vec2 vUv; out vec2 vNdc; out vec3 vRay;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vNdc = p;
  vUv = p * 0.5 + 0.5;
  vRay = uCameraToWorld * vec3(p * uTanHalf, -1.0);
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(
in vec2 vUv; in vec2 vNdc; in vec3 vRay;
out vec4 fragColor;
uniform sampler2D uGradient; uniform vec3 uSunColor; uniform vec3 uSunDir; uniform vec2 uSunDisc;
uniform float uIntensity; uniform vec3 uFogColor;
void main() {
  vec3 dir = normalize(vRay);
  // The gradient by the ray's height comes from a row of texels (SkyGradient), spaced by the
  // square root of the height; alpha is the share the horizon's haze leaves, the rest is fog.
  float root = sqrt(abs(dir.y));
  vec4 g = texture(uGradient, vec2(0.5 + 0.5 * (dir.y < 0.0 ? -root : root), 0.5));
  float sd = max(dot(dir, uSunDir), 0.0);
  float disc = smoothstep(uSunDisc.x, uSunDisc.y, sd);
  // sd^48 and sd^6 by squaring: powers cost a software rasterizer dearly per pixel.
  float s2 = sd * sd; float s4 = s2 * s2; float s16 = s4 * s4; s16 *= s16;
  float glow = disc * 1.6 + s16 * s16 * s16 * 0.45 + s4 * s2 * 0.12;
  fragColor = vec4((g.rgb + uSunColor * (glow * g.a)) * uIntensity + uFogColor * (1.0 - g.a), 1.0);
}
)";

// Sprites, particles, trails and 3D text: unlit, textured, vertex colours, fog.
inline constexpr const char* kEffectVertex = R"(
in vec3 aPos; in vec4 aColor; in vec2 aUv;
uniform mat4 uViewProj; uniform vec3 uEye;
out vec4 vColor; out vec2 vUv; out float vDist;
void main() {
  vColor = aColor; vUv = aUv; vDist = length(aPos - uEye);
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

inline constexpr const char* kEffectFragment = R"(
in vec4 vColor; in vec2 vUv; in float vDist;
out vec4 fragColor;
uniform sampler2D uTex; uniform vec3 uFogColor; uniform vec4 uFog; uniform float uAdditive;
void main() {
  vec4 c = texture(uTex, vUv) * vColor;
  float f = 1.0;
  if (uFog.x > 0.5 && uFog.x < 1.5) f = clamp((uFog.z - vDist) / max(uFog.z - uFog.y, 1.0), 0.0, 1.0);
  else if (uFog.x > 1.5) f = exp(-uFog.w * vDist);
  c.rgb = uAdditive > 0.5 ? c.rgb * f : mix(uFogColor, c.rgb, f);
  fragColor = c;
}
)";

// Unlit textured meshes of an overlay camera (the race's touch buttons): the UI's texture times
// colour, placed by the camera, with the lit shader's roll-off of bright colours so they look as
// the unlit lit variant drew them, without its normals, shadow coordinates and fog.
inline constexpr const char* kFlatVertex = R"(
in vec3 aPos; in vec4 aColor; in vec2 aUv;
uniform mat4 uModel; uniform mat4 uViewProj;
out vec4 vColor; out vec2 vUv;
void main() {
  vec4 w = uModel * vec4(aPos, 1.0);
  vColor = aColor;
  vUv = aUv;
  gl_Position = uViewProj * w;
}
)";

inline constexpr const char* kFlatFragment = R"(
in vec4 vColor; in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uTex; uniform vec4 uColor; uniform float uAlpha; uniform float uTexScale; uniform vec3 uEmission;
void main() {
  vec4 tex = texture(uTex, vUv * uTexScale);
  vec3 base = vColor.rgb * uColor.rgb * tex.rgb;
  float alpha = vColor.a * uColor.a * uAlpha * tex.a;
  vec3 color = base;
  color += uEmission;
  vec3 over = max(color - 0.8, 0.0);
  color = min(color, 0.8) + over / (1.0 + over * 5.0);
  fragColor = vec4(color, alpha);
}
)";

// Screen-space UI: positions in pixels from the top left.
inline constexpr const char* kUiVertex = R"(
in vec3 aPos; in vec4 aColor; in vec2 aUv;
uniform vec2 uScreen;
out vec4 vColor; out vec2 vUv;
void main() {
  vColor = aColor; vUv = aUv;
  gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(
in vec4 vColor; in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uTex;
void main() { fragColor = texture(uTex, vUv) * vColor; }
)";

inline constexpr const char* kBrightFragment = R"(
in vec2 vUv; in vec2 vNdc;
out vec4 fragColor;
uniform sampler2D uScene; uniform float uThreshold;
void main() {
  vec3 c = texture(uScene, vUv).rgb;
  float l = max(c.r, max(c.g, c.b));
  fragColor = vec4(c * smoothstep(uThreshold, uThreshold + 0.2, l), 1.0);
}
)";

// The bloom's blur, both ways in one pass: five bilinear taps each way, 25 in all, each weighted
// by the product of its two one-way weights, which sums what blurring one way and then the other
// would, without a pass in between.
inline constexpr const char* kBlurFragment = R"(
in vec2 vUv; in vec2 vNdc;
out vec4 fragColor;
uniform sampler2D uSource; uniform vec2 uTexel;
const float kOffset[5] = float[5](-3.231, -1.385, 0.0, 1.385, 3.231);
const float kWeight[5] = float[5](0.070, 0.316, 0.227, 0.316, 0.070);
void main() {
  vec3 c = vec3(0.0);
  for (int y = 0; y < 5; y++) {
    vec3 row = vec3(0.0);
    for (int x = 0; x < 5; x++) row += texture(uSource, vUv + vec2(kOffset[x], kOffset[y]) * uTexel).rgb * kWeight[x];
    c += row * kWeight[y];
  }
  fragColor = vec4(c, 1.0);
}
)";

// Compiled per case (GlPostPass): SAME_SIZE (the scene drawn at the window's size, read texel
// for texel), BLOOM and GRADE (0/1), so no pixel pays for a filter or an effect it does not use.
inline constexpr const char* kCompositeFragment = R"(
in vec2 vUv; in vec2 vNdc;
out vec4 fragColor;
uniform sampler2D uScene; uniform sampler2D uBloom; uniform float uBloomIntensity;
uniform float uSaturation; uniform float uContrast; uniform float uBrightness;
uniform vec3 uTint; uniform float uVignette;
void main() {
#if SAME_SIZE
  vec3 c = texelFetch(uScene, ivec2(gl_FragCoord.xy), 0).rgb;
#else
  vec3 c = texture(uScene, vUv).rgb;
#endif
#if BLOOM
  c += texture(uBloom, vUv).rgb * uBloomIntensity;
#endif
#if GRADE
  c *= uBrightness * uTint;
  float lum = dot(c, vec3(0.299, 0.587, 0.114));
  c = mix(vec3(lum), c, uSaturation);
  c = (c - 0.5) * uContrast + 0.5;
  float r = length(vUv - 0.5) * 1.414;
  c *= 1.0 - uVignette * r * r;
#endif
  fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

}  // namespace rb::glsl
