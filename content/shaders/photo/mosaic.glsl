// Little glazed tiles, no two of quite the same shade.
#include "lib/screen.glsl"

#ifdef FRAGMENT
void main() {
  const float kRows = 80.0;
  vec2 side = _TexelSize * max(round(1.0 / (_TexelSize.y * kRows)), 3.0);  // Whole pixels, for even joints.
  vec2 tile = floor(vUv / side), within = fract(vUv / side);
  vec3 color = vec3(0.0);
  for (int i = 0; i < 4; ++i) color += texture(_MainTex, (tile + 0.25 + 0.5 * vec2(i & 1, i >> 1)) * side).rgb;
  color *= 0.25 * (1.02 + 0.1 * Hash(tile) - 0.08 * within.y);
  fragColor = vec4(color * (1.0 - 0.22 * Edge(0.88, 0.04, max(within.x, within.y))), 1.0);
}
#endif
