// A gradient with the sun, stars and two rings of drifting clouds, drawn wherever nothing else was.
#include "lib/screen.glsl"
#pragma depth test

uniform mat4 _ClipToDirection;
uniform vec3 _SunDirection;  // Away from the sun.
uniform vec3 _CloudColor;
uniform float _Stars;

#ifdef FRAGMENT
// Distance to a heap of puffs with a flat underside, about two units wide.
float Cloud(vec2 p, float seed) {
  float lean = seed - 0.5;
  float d = length(p - vec2(lean * 0.4, 0.2)) - 0.36;
  d = min(d, length(p - vec2(-0.42, 0.08)) - 0.25 + lean * 0.12);
  d = min(d, length(p - vec2(0.44, 0.1)) - 0.27 - lean * 0.12);
  d = min(d, length(vec2(max(abs(p.x) - 0.74, 0.0), p.y - 0.02)) - 0.14);
  return max(d, -0.1 - p.y);
}

// `place` is the turn around the horizon (0 to 1) and the height above it.
vec3 CloudRing(vec3 sky, vec2 place, float count, float low, float high, float strength) {
  float x = fract(place.x) * count;
  float seed = Hash(vec2(floor(x) * 7.3, count));
  float size = 0.4 + 0.6 * fract(seed * 9.7);
  vec2 p = vec2((fract(x) - 0.5) * 2.0, (place.y - mix(low, high, seed)) * count / 3.1416) / size;
  float d = Cloud(p, fract(seed * 31.0));
  vec3 belly = mix(_CloudColor, _ShadeColor * 0.4 + _HorizonColor * 0.6, 0.55);
  vec3 color = mix(belly, _CloudColor, Edge(0.06, 0.12, p.y + d * 0.3 + 0.04));
  return mix(sky, color, Edge(0.0, 0.012, -d) * strength * step(0.25, fract(seed * 53.0)));
}

void main() {
  vec3 view = normalize((_ClipToDirection * vec4(vUv * 2.0 - 1.0, 1.0, 1.0)).xyz);
  float fall = 1.0 - Saturate(view.y * 1.25);
  vec3 color = mix(_SkyColor, _HorizonColor, fall * fall * fall);
  vec2 place = vec2(atan(view.x, view.z) / 6.2832, view.y);

#ifndef SIMPLE
  vec2 grid = place * vec2(300.0, 55.0);
  float star = Hash(floor(grid));
  color += Edge(0.0, 0.04, (star - 0.9) * 1.2 - length(fract(grid) - 0.5) - 0.02) * _Stars * (1.0 - fall);
#endif

  float toSun = Saturate(-dot(view, _SunDirection));
  float halo = toSun * toSun;
  halo *= halo;
  halo *= halo;
  color = mix(color, _SunColor, halo * 0.25 + halo * halo * halo * halo * 0.3);
  color = mix(color, _SunColor + 0.3, Edge(0.9982, 0.0002, toSun));

#ifndef SIMPLE
  color = CloudRing(color, place + vec2(_Time * 0.0003, 0.0), 23.0, 0.005, 0.05, 0.55);
#endif
  color = CloudRing(color, place + vec2(_Time * 0.0007, 0.0), 17.0, 0.08, 0.38, 0.95);
  fragColor = vec4(color, 1.0);
}
#endif
