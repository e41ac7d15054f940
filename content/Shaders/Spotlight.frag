// A cover with a round hole in it, to point the player at one thing. _Center and the radius _Silder are in
// canvas units from the canvas's centre, and _Scale stretches the hole. The canvas tells its scale and its
// centre in screen points through _CanvasToScreen.
uniform vec2 _Center;
uniform float _Silder;
uniform vec2 _Scale;
uniform vec4 _CanvasToScreen;

void main() {
  float scale = max(_CanvasToScreen.x, 1e-4);
  vec2 point = (vWorld.xy - _CanvasToScreen.yz) / scale;
  float distance = length((point - _Center) / max(_Scale, vec2(1e-3)));
  // A soft rim of a few screen pixels, whatever the window.
  float rim = 3.0 / scale;
  float cover = smoothstep(_Silder - rim, _Silder + rim, distance);
  fragColor = Shade(Texel(vUv) * vec4(vColor.rgb * vColor.a, vColor.a) * cover);
}
