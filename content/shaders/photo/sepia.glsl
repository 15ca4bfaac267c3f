// A brown, grainy print that has darkened at the edges.
#include "lib/screen.glsl"

#ifdef FRAGMENT
void main() {
  float light = Luma(texture(_MainTex, vUv).rgb) + (Hash(gl_FragCoord.xy) - 0.5) * 0.06;
  vec2 fromCentre = vUv - 0.5;
  light = smoothstep(0.05, 0.95, light * (1.0 - 0.6 * dot(fromCentre, fromCentre)));
  vec3 shadows = mix(vec3(0.2, 0.12, 0.08), vec3(0.66, 0.48, 0.3), Saturate(light * 2.0));
  fragColor = vec4(mix(shadows, vec3(1.0, 0.94, 0.8), Saturate(light * 2.0 - 1.0)), 1.0);
}
#endif
