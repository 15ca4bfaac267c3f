// Exposure, contrast and saturation, each as a factor.
#include "lib/screen.glsl"

uniform vec3 _Grade;

#ifdef FRAGMENT
void main() {
  vec3 color = (texture(_MainTex, vUv).rgb * _Grade.x - 0.5) * _Grade.y + 0.5;
  fragColor = vec4(mix(vec3(Luma(color)), color, _Grade.z), 1.0);
}
#endif
