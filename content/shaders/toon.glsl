// The look of nearly everything. The mesh's own colours multiply the two tones.
#include "lib/surface.glsl"

uniform vec4 _ColorLight = vec4(1.0, 1.0, 1.0, 1.0);
uniform vec4 _ColorShadow = vec4(1.0, 1.0, 1.0, 1.0);
uniform float _Rim = 0.3;
uniform float _Gloss = 0.0;
uniform float _Glow = 0.0;
uniform vec3 _MossColor = vec3(0.53, 0.76, 0.3);
uniform float _MossCover = 0.3;  // The share of a level top that is mossy is about half at 0.3, all at 0.65.

#ifdef FRAGMENT
#ifdef COURSES
#include "lib/courses.glsl"
#endif

void main() {
#ifdef NEAR_FADE
  FadeNearCamera(vPosition);
#endif
  vec3 normal = normalize(vNormal);
  vec3 color = vColor.rgb;
#ifdef COURSES
  color *= Courses(vPosition, normal);
#endif
#ifdef MOSS
  vec3 p = vPosition;
  float patches = Wave(p.x * 0.11 + Wave(p.z * 0.07) * 0.3) * Wave(p.z * 0.09 + p.y * 0.05 + Wave(p.x * 0.06) * 0.3);
  float moss = normal.y + patches * 0.3 + Wave(p.x * 0.6 + p.y * 0.5) * Wave(p.z * 0.6) * 0.04 + _MossCover;
  color = mix(color, _MossColor * (0.88 + 0.12 * Edge(1.38, 0.03, moss)), Edge(1.3, 0.012, moss));
#endif
  vec3 shaded = Deepened(color * _ColorShadow.rgb);
  float glow = max(_Glow, 1.0 - vColor.a);
  fragColor = vec4(Toon(color * _ColorLight.rgb, shaded, vPosition, normal, _Rim, _Gloss, glow), _ColorLight.a);
}
#endif
