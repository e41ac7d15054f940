// Drains the colour from a picture on a canvas, for what cannot be had yet.
void main() {
  vec4 color = Texel(vUv) * vec4(vColor.rgb * vColor.a, vColor.a);
  float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
  fragColor = Shade(vec4(vec3(grey * 0.9), color.a));
}
