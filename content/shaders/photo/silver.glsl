// Black and white through a red filter, which darkens the sky and the grass.
#include "lib/screen.glsl"

#ifdef FRAGMENT
void main() {
  float light = dot(texture(_MainTex, vUv).rgb, vec3(0.45, 0.42, 0.13));
  fragColor = vec4(vec3(mix(light, smoothstep(0.2, 1.1, light), 0.7)), 1.0);
}
#endif
