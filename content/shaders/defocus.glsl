// Depth of field, first half: the picture with each pixel's blur (0 to 1) in its alpha.
#include "lib/screen.glsl"

uniform sampler2D _DepthTex;
uniform vec2 _ClipPlanes;
uniform vec2 _Focus;  // Distance in focus, and the blur of what is infinitely far.

#ifdef FRAGMENT
void main() {
  float near = _ClipPlanes.x, far = _ClipPlanes.y;
  float distance = near * far / (far - texture(_DepthTex, vUv).r * (far - near));
  float blur = abs(1.0 - _Focus.x / distance) * _Focus.y;
  fragColor = vec4(texture(_MainTex, vUv).rgb, Saturate(blur));
}
#endif
