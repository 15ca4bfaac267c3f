// Falling water on a ribbon: vUv.x runs across it from 0 to 1, vUv.y along it in units.
// GRADE 0 has plain streaks, 1 adds white water and ragged sides, 2 adds spray and shadows.
#pragma blend alpha
#pragma cull off
#include "lib/surface.glsl"

uniform vec3 _ShallowWater;
uniform vec3 _DeepWater;

#ifdef FRAGMENT
float Streaks(float lanes, float stretch, float speed) {
  float lane = vUv.x * lanes;
  float seed = Hash(vec2(floor(lane), lanes));
  float across = fract(lane) * 2.0 - 1.0;
  // The seed in whole hundredths, so that every lane turns a whole number of times before _Time wraps.
  float pace = speed * (0.8 + 0.5 * floor(seed * 100.0) / 100.0);
  return Wave(vUv.y * stretch - _Time * pace + seed * 9.0) - across * across * 0.9;
}

void main() {
  float side = abs(vUv.x * 2.0 - 1.0);
  vec3 color = mix(_ShallowWater, _DeepWater, 0.45 - 0.4 * side);
  color += 0.12 * Edge(0.0, 0.08, Streaks(7.0, 0.07, 0.8));
  float alpha = 0.88;
  float white = 0.0;
#if GRADE >= 1
  float ragged = side + 0.04 * Wave(vUv.y * 0.25 - _Time * 1.7);
  white = max(Edge(0.62, 0.06, Streaks(13.0, 0.11, 1.3)), Edge(0.84, 0.015, ragged));
  alpha *= 1.0 - Edge(0.95, 0.015, ragged);
#endif
#if GRADE >= 2
  white = max(white, 0.6 * Edge(0.8, 0.06, Streaks(29.0, 0.3, 3.0)));
#endif
  color = mix(color, _SunColor * 0.6 + _HorizonColor * 0.4 + 0.05, white);
#if GRADE >= 2
  color *= mix(_ShadeColor * 0.4 + 0.6, vec3(1.0), Sunlight(vPosition, vec3(0.0, 1.0, 0.0)));
#endif
  fragColor = vec4(Hazed(color, length(_CameraPosition - vPosition)), alpha);
}
#endif
