// Day made night: deep blues, in which only the brightest things shine.
#include "lib/screen.glsl"

#ifdef FRAGMENT
void main() {
  vec3 color = texture(_MainTex, vUv).rgb;
  float light = Luma(color);
  vec3 night = vec3(0.03, 0.04, 0.14) + mix(vec3(light), color, 0.35) * light * vec3(0.42, 0.56, 0.9);
  night += vec3(0.45, 0.4, 0.15) * smoothstep(0.82, 1.0, light);
  fragColor = vec4(night * (1.15 - 0.7 * distance(vUv, vec2(0.5))), 1.0);
}
#endif
