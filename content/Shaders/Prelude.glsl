// What every shader is given. A shader's main() writes fragColor with premultiplied alpha, usually
// through Shade(), which applies the renderer's flash, dissolve and additive share.
precision highp float;

uniform sampler2D _MainTex;
// 1 where the texture holds only coverage, as glyphs do: it is then white of that opacity.
uniform float _Coverage;
// Seconds of real time since the run began.
uniform float _Time;

in vec2 vUv;
// The renderer's colour with straight alpha.
in vec4 vColor;
// The additive share, the flash (_Fresnel) and the dissolve (_Dissolve), each 0..1.
in vec3 vEffects;
// Where the fragment lies in the world; for overlays, in screen pixels.
in vec3 vWorld;

out vec4 fragColor;

// The texel with premultiplied alpha.
vec4 Texel(vec2 uv) {
  vec4 texel = texture(_MainTex, uv);
  return _Coverage > 0.5 ? vec4(texel.r) : texel;
}

// A value 0..1 that is steady for a place and varies between neighbours.
float Hash(vec2 p) {
  p = fract(p * vec2(123.34, 456.21));
  p += dot(p, p + 45.32);
  return fract(p.x * p.y);
}

float ValueNoise(vec2 p) {
  vec2 cell = floor(p);
  vec2 f = fract(p);
  vec2 s = f * f * (3.0 - 2.0 * f);
  float a = Hash(cell), b = Hash(cell + vec2(1, 0)), c = Hash(cell + vec2(0, 1)), d = Hash(cell + vec2(1, 1));
  return mix(mix(a, b, s.x), mix(c, d, s.x), s.y);
}

// Premultiplied colour in, premultiplied colour out.
vec4 Shade(vec4 color) {
  float flash = vEffects.y;
  float dissolve = vEffects.z;
  if (dissolve > 0.0) {
    // One hash a cell of the picture: drawing in software, this runs for every fragment.
    float n = Hash(floor(vUv * 512.0));
    if (n < dissolve) discard;
    // A hot rim where it is about to burn away.
    float rim = 1.0 - smoothstep(0.0, 0.1, n - dissolve);
    color.rgb = mix(color.rgb, vec3(1.0, 0.55, 0.15) * color.a, rim);
  }
  color.rgb = mix(color.rgb, vec3(color.a), flash);
  color.a *= 1.0 - vEffects.x;
  return color;
}
