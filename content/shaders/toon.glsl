// The look of nearly everything. The mesh's own colours multiply the two tones.
#include "lib/surface.glsl"

uniform vec4 _ColorLight = vec4(1.0, 1.0, 1.0, 1.0);
uniform vec4 _ColorShadow = vec4(1.0, 1.0, 1.0, 1.0);
uniform float _Rim = 0.3;
uniform float _Gloss = 0.0;
uniform float _Glow = 0.0;

#ifdef FRAGMENT
void main() {
  vec3 lit = vColor.rgb * _ColorLight.rgb;
  vec3 shaded = vColor.rgb * _ColorShadow.rgb;
  // Shade is richer in colour than light, as a painter would have it.
  shaded *= 0.8 + 0.25 * shaded;
  float glow = max(_Glow, 1.0 - vColor.a);
  fragColor = vec4(Toon(lit, shaded, vPosition, normalize(vNormal), _Rim, _Gloss, glow), _ColorLight.a);
}
#endif
