// Sand by the shore, rock on steep slopes, grass elsewhere, and paths and patches where the map says.
// The map holds distances, not colours, so borders stay crisp however close the camera comes.
#include "lib/surface.glsl"

uniform sampler2D _PaintMap;  // Path distance, patch distance, broad noise, fine noise.
uniform vec4 _PaintArea;      // Scale and offset from x, z to the map.
uniform sampler2D _NormalMap;
uniform vec4 _NormalArea;
uniform vec3 _Grass;
uniform vec3 _GrassLight;
uniform vec3 _Sand;
uniform vec3 _Rock;
uniform vec3 _Path;
uniform vec3 _Patch;
uniform float _ShoreHeight;

#ifdef FRAGMENT
// Scattered dots: positive for light ones, negative for dark ones.
float Speckle(vec2 p) {
  float seed = Hash(floor(p));
  vec2 offset = fract(p) - 0.25 - 0.5 * fract(seed * vec2(17.0, 43.0));
  float size = fract(seed * 7.0);
  return Edge(0.0, 0.004, size * size * 0.035 - 0.006 - dot(offset, offset)) * (seed < 0.5 ? 1.0 : -1.0);
}

void main() {
  vec4 paint = texture(_PaintMap, vLocalPosition.xz * _PaintArea.xy + _PaintArea.zw);
#ifdef SIMPLE
  vec3 normal = vNormal;
#else
  vec3 normal = texture(_NormalMap, vLocalPosition.xz * _NormalArea.xy + _NormalArea.zw).xyz * 2.0 - 1.0;
#endif
  float distance = length(_CameraPosition - vPosition);
  float soft = 0.004 + distance * 0.0003;
  float ragged = paint.a - 0.5;
  float height = vLocalPosition.y;

  vec3 grass = mix(_Grass, _GrassLight, Edge(0.52, soft, paint.b + ragged * 0.12) * 0.45 + paint.b * 0.55);
  grass = mix(grass, _Patch, Edge(0.5, soft, paint.g + ragged * 0.2));
  float path = paint.r + ragged * 0.14;
  float shore = 0.5 + (_ShoreHeight - height) * 0.25 + ragged * 0.2;
  float steep = 1.28 - normal.y + ragged * 0.12;
  // Turf darkens where it ends, which lifts it off the bare ground.
  grass *= 1.0 - 0.12 * Edge(0.45, soft * 2.0, max(max(path, shore), steep));

  vec3 sand = _Sand * (0.88 + 0.12 * Edge(0.4, 0.12, height + ragged * 0.3) + 0.05 * ragged);
  vec3 rock = _Rock * (0.95 + 0.07 * Edge(0.0, 0.15, Wave(height * 0.3 + paint.b)));
  vec3 color = mix(grass, _Path * (1.0 + 0.05 * Edge(0.68, soft, path)), Edge(0.5, soft, path));
  color = mix(color, sand, Edge(0.5, soft, shore));
  color = mix(color, rock, Edge(0.5, soft, steep));
#ifndef SIMPLE
  color *= 1.0 + 0.08 * Speckle(vPosition.xz * 0.7) * Saturate(1.6 - distance * 0.025) * Edge(0.8, 0.1, normal.y);
#endif

#ifndef UNLIT
  float sun = Edge(0.12, 0.12, -dot(normal, _LightDirection)) * Sunlight(vPosition, normal);
  color = Hazed(TwoTone(color, Deepened(color), normal, sun), distance);
#endif
  fragColor = vec4(color, 1.0);
}
#endif
