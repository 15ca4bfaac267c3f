// The arachnophobia ball. The mesh's red, green and blue say where the spider's body, leg and joint
// colours go.
#include "lib/surface.glsl"

uniform vec4 _BodyColorLight = vec4(1.0, 0.56, 0.24, 1.0);
uniform vec4 _BodyColorShadow = vec4(1.0, 0.56, 0.24, 1.0);
uniform vec4 _LegColorLight = vec4(0.93, 0.4, 0.2, 1.0);
uniform vec4 _LegColorShadow = vec4(0.93, 0.4, 0.2, 1.0);
uniform vec4 _JointColorLight = vec4(1.0, 0.95, 0.84, 1.0);
uniform vec4 _JointColorShadow = vec4(1.0, 0.95, 0.84, 1.0);

#ifdef FRAGMENT
void main() {
  vec3 lit = mat3(_BodyColorLight.rgb, _LegColorLight.rgb, _JointColorLight.rgb) * vColor.rgb;
  vec3 shaded = mat3(_BodyColorShadow.rgb, _LegColorShadow.rgb, _JointColorShadow.rgb) * vColor.rgb;
  fragColor = vec4(Toon(lit, shaded, vPosition, normalize(vNormal), 0.4, 0.5, 0.0), 1.0);
}
#endif
