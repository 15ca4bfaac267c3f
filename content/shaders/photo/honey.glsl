// Late afternoon: warm light that leaks in from a corner, over plum shadows.
#include "lib/screen.glsl"

#ifdef FRAGMENT
void main() {
  vec3 color = texture(_MainTex, vUv).rgb;
  float light = Luma(color);
  color = mix(vec3(light), color, 0.85) * mix(vec3(0.9, 0.72, 0.86), vec3(1.14, 1.02, 0.8), light);
  float leak = Saturate(1.0 - 0.85 * distance(vUv, vec2(1.0, 0.0)));
  fragColor = vec4(mix(color + vec3(0.07, 0.02, 0.04), vec3(1.0, 0.85, 0.5), 0.7 * leak * leak), 1.0);
}
#endif
