// Blocks on walls and flagstones on floors, for buildings too large to model stone by stone.
// Returns a factor for the surface's colour. Faces should lie along the axes.
vec3 Courses(vec3 p, vec3 normal) {
  bool level = abs(normal.y) > 0.7;
  vec2 size = level ? vec2(5.5, 5.5) : vec2(6.4, 3.5);
  vec2 place = (level ? p.xz : vec2(p.x + p.z, p.y)) / size;
  place.x += floor(place.y) * 0.5;
  float stone = Hash(floor(place) * 3.7);
  vec2 within = fract(place) - 0.5;
  float inset = 0.55 - length(max(abs(within * size) - size * 0.5 + 0.55, 0.0));
  float blur = 0.03 + length(p - _CameraPosition) * 0.0012;  // About a pixel.
  float bevel = (1.0 - Edge(0.36, blur, inset)) * clamp(within.y * 3.0, -1.0, 1.0);
  vec3 face = mix(vec3(0.92, 0.89, 0.93), vec3(1.03, 1.02, 0.98), stone) + bevel * 0.06;
  return mix(vec3(0.72, 0.66, 0.74), face, Edge(0.1, blur, inset));
}
