// A room that the sun never reaches: lit by a flame in each corner and a glow in the middle.
// Places are in the mesh's own space, whose origin is the middle of the floor.
#include "lib/surface.glsl"

uniform vec3 _Lamp = vec3(17.0, 8.5, 17.0);  // Mirrored into all four corners.
uniform vec3 _Heart = vec3(0.0, 6.0, 0.0);
uniform vec3 _HeartColor = vec3(1.0, 0.6, 0.3);

#ifdef FRAGMENT
#include "lib/courses.glsl"

// A pool of light with a soft edge, as a painter would give it.
float Pool(vec3 toLight, vec3 normal, float reach) {
  float range = length(toLight);
  float near = Saturate(1.0 - range / reach);
  return (near * 0.8 + Edge(0.5, 0.03, near) * 0.14) * (0.7 + 0.3 * dot(normal, toLight) / range);
}

void main() {
  vec3 normal = normalize(vNormal), p = vLocalPosition;
  vec3 color = vColor.rgb;
#ifndef PLAIN
  color *= Courses(vPosition, normal);
#endif
  vec3 corner = vec3(sign(p.x), 1.0, sign(p.z));
  float flicker = Wave(_Time * 1.3 + corner.x * 0.2) * Wave(_Time * 0.47 + corner.z * 0.3);
  vec3 light = vec3(0.43, 0.36, 0.58) + normal.y * 0.06 + abs(normal.x) * 0.04;
  light += vec3(0.95, 0.72, 0.22) * Pool(_Lamp * corner - p, normal, 19.0 + flicker * 0.5);
  light += _HeartColor * 0.85 * Pool(_Heart - p, normal, 27.0);
  float shadow = texture(_MovingShadowMap, (_MovingShadowMatrix * vec4(vPosition + normal * _ShadowTexels.y, 1.0)).xyz);
  fragColor = vec4(mix(color * light * (0.84 + 0.16 * shadow), color * 1.1, 1.0 - vColor.a), 1.0);
}
#endif
