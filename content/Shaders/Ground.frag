// A tiled ground, gently mottled by world position so that the repeats do not show.
uniform float _Mottle;
uniform float _Scale;

void main() {
  vec4 color = Texel(vUv) * vec4(vColor.rgb * vColor.a, vColor.a);
  vec2 place = vWorld.xz / max(_Scale, 0.001);
  float n = ValueNoise(place) * 0.65 + ValueNoise(place * 2.7 + 13.0) * 0.35;
  color.rgb *= 1.0 + (n - 0.5) * _Mottle;
  fragColor = Shade(color);
}
