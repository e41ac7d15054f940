// The picture times the renderer's colour.
void main() { fragColor = Shade(Texel(vUv) * vec4(vColor.rgb * vColor.a, vColor.a)); }
