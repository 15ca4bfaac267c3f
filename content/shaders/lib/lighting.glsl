// Two-tone sunlight with coloured shade, for fragment stages.
#include "lib/common.glsl"

uniform highp sampler2DShadow _StillShadowMap;
uniform highp sampler2DShadow _MovingShadowMap;
uniform mat4 _StillShadowMatrix;
uniform mat4 _MovingShadowMatrix;
uniform vec2 _ShadowTexels;  // World size of a texel of each map.

// 1 in full sun, 0 in a cast shadow.
float Sunlight(vec3 position, vec3 normal) {
  vec3 moving = (_MovingShadowMatrix * vec4(position + normal * _ShadowTexels.y, 1.0)).xyz;
  float light = texture(_MovingShadowMap, moving);
#ifndef SIMPLE
  vec3 still = (_StillShadowMatrix * vec4(position + normal * _ShadowTexels.x, 1.0)).xyz;
  light = min(light, texture(_StillShadowMap, still));
#endif
  return light;
}

// Shade is richer in colour than light, as a painter would have it.
vec3 Deepened(vec3 color) { return color * (0.76 + 0.33 * color); }

// `lit` and `shaded` are the surface's two tones; `sun` is 0 in shade and 1 in the light.
vec3 TwoTone(vec3 lit, vec3 shaded, vec3 normal, float sun) {
  float facing = -dot(normal, _LightDirection);
  vec3 ambient = mix(_BounceColor, _ShadeColor, normal.y * 0.5 + 0.5) * (1.0 + 0.1 * min(facing, 0.0) + 0.04 * normal.x);
  return mix(shaded * ambient, lit * _SunColor * (0.86 + 0.17 * facing), sun);
}

// The whole look: two tones, cast shadows, a soft rim, a highlight and haze.
vec3 Toon(vec3 lit, vec3 shaded, vec3 position, vec3 normal, float rim, float gloss, float glow) {
#ifdef UNLIT
  return lit;
#endif
  vec3 toEye = _CameraPosition - position;
  float nearness = inversesqrt(dot(toEye, toEye));
  toEye *= nearness;
  float sun = Edge(0.12, 0.09, -dot(normal, _LightDirection)) * Sunlight(position, normal);
  vec3 color = TwoTone(lit, shaded, normal, sun);

  float grazing = Saturate(1.0 - dot(normal, toEye));
  grazing *= grazing;
  color += (lit * 0.5 + 0.5) * mix(_HorizonColor * 0.6, _SunColor, sun) * (grazing * grazing * rim);
#ifndef SIMPLE
  float mirror = dot(reflect(_LightDirection, normal), toEye);
  color += _SunColor * (Edge(0.94, 0.025, mirror) * gloss * sun);
#endif
  return Hazed(mix(color, lit * 1.1, glow), 1.0 / nearness);
}
