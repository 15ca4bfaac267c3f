// A flat strip shaded like a round cord. vUv.y runs from -1 to 1 across it, vUv.x along it in units.
#pragma blend alpha
#pragma cull off
#include "lib/batch.glsl"

uniform vec4 _ColorLight = vec4(1.0, 1.0, 1.0, 1.0);
uniform float _Twist = 0.0;  // Turns of a rope's strands in each unit.

#ifdef FRAGMENT
void main() {
  float across = abs(vUv.y);
  float strand = min(_Twist, 1.0) * Edge(0.5, 0.3, Wave(vUv.x * _Twist + vUv.y * 0.3));
  vec4 color = vColor * _ColorLight;
  color.rgb *= 1.0 - 0.2 * across * across - 0.2 * strand;
  fragColor = vec4(color.rgb, color.a * Saturate((1.0 - across) / max(fwidth(vUv.y), 0.001)));
}
#endif
