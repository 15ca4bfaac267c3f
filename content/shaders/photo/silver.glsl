// Black and white through a red filter, which darkens the sky and the grass.
#include "lib/screen.glsl"

#ifdef FRAGMENT
void main() {
  float light = dot(texture(_MainTex, vUv).rgb, vec3(0.55, 0.37, 0.08));
  fragColor = vec4(vec3(smoothstep(0.1, 0.98, light)), 1.0);
}
#endif
