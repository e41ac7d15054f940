// What every shader is given. A shader's main() writes fragColor with premultiplied alpha, usually
// through Shade(), which applies the renderer's flash, dissolve and additive share.
precision highp float;

uniform sampler2D _MainTex;
// Seconds of real time since the run began.
uniform float _Time;

in vec2 vUv;
// The renderer's colour with straight alpha; not interpolated where no triangle of the draw call needs it.
#ifdef SHADE_FLAT_COLOR
flat in vec4 vColor;
#else
in vec4 vColor;
#endif
// The additive share, the flash (_Fresnel) and the dissolve (_Dissolve), each 0..1; the renderer's, so flat.
flat in vec3 vEffects;
// Where the fragment lies in the world; for overlays, in screen pixels.
in vec3 vWorld;

out vec4 fragColor;

// The texel with premultiplied alpha. A picture of coverage, as glyphs are, reads as white of that opacity.
vec4 Texel(vec2 uv) {
  return texture(_MainTex, uv);
}

// A value 0..1 that is steady for a place and varies between neighbours.
float Hash(vec2 p) {
  p = fract(p * vec2(123.34, 456.21));
  p += dot(p, p + 45.32);
  return fract(p.x * p.y);
}

// A shorter hash, for what runs on every fragment; neighbouring cells still differ well.
float CellHash(vec2 cell) {
  return fract(52.9829189 * fract(dot(cell, vec2(0.06711056, 0.00583715))));
}

float ValueNoise(vec2 p) {
  vec2 cell = floor(p);
  vec2 f = fract(p);
  vec2 s = f * f * (3.0 - 2.0 * f);
  float a = Hash(cell), b = Hash(cell + vec2(1, 0)), c = Hash(cell + vec2(0, 1)), d = Hash(cell + vec2(1, 1));
  return mix(mix(a, b, s.x), mix(c, d, s.x), s.y);
}

// Premultiplied colour in, premultiplied colour out. Each effect is built in only where some piece of the
// draw call uses it (SHADE_DISSOLVE, SHADE_FLASH, SHADE_ADDITIVE): drawing in software, every line here runs
// for every fragment, whether its effect is on or not.
vec4 Shade(vec4 color) {
#ifdef SHADE_DISSOLVE
  float dissolve = vEffects.z;
  if (dissolve > 0.0) {
    // One hash a cell of the picture, kept short for the same reason.
    float n = CellHash(floor(vUv * 512.0));
    if (n < dissolve) discard;
    // A hot rim where it is about to burn away.
    float rim = clamp(1.0 - (n - dissolve) * 10.0, 0.0, 1.0);
    color.rgb = mix(color.rgb, vec3(1.0, 0.55, 0.15) * color.a, rim);
  }
#endif
#ifdef SHADE_FLASH
  color.rgb = mix(color.rgb, vec3(color.a), vEffects.y);
#endif
#ifdef SHADE_ADDITIVE
  color.a *= 1.0 - vEffects.x;
#endif
  return color;
}
