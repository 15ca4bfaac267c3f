// Inked outlines, loud colours, and a dot screen in the shade.
#include "lib/screen.glsl"

#ifdef FRAGMENT
vec3 Across(vec2 reach) { return texture(_MainTex, vUv + reach).rgb - texture(_MainTex, vUv - reach).rgb; }

void main() {
  vec2 unit = vec2(_TexelSize.x / _TexelSize.y, 1.0);  // The picture's height, along each axis.
  vec3 color = texture(_MainTex, vUv).rgb;
  float light = Luma(color);
  color = mix(vec3(light), color, 1.35) * 1.06 + 0.03;

  vec2 screen = mat2(1.0, 1.0, -1.0, 1.0) * (vUv / unit) * 80.0;
  float size = Saturate(0.78 - light) * 0.9;
  color *= 1.0 - 0.3 * Edge(0.0, 0.06, size - 0.04 - length(fract(screen) - 0.5));

  vec2 pen = unit * 0.0015;
  float change = length(Across(pen)) + length(Across(vec2(pen.x, -pen.y)));
  fragColor = vec4(mix(color, vec3(0.14, 0.1, 0.22), Edge(0.34, 0.14, change)), 1.0);
}
#endif
