// Anti-aliasing after the fact: a pixel on an edge is blended with its two neighbours along that edge.
#include "lib/screen.glsl"

#ifdef FRAGMENT
vec3 Fetch(int x, int y) {
  return texelFetch(_MainTex, clamp(ivec2(gl_FragCoord.xy) + ivec2(x, y), ivec2(0), textureSize(_MainTex, 0) - 1), 0).rgb;
}

void main() {
  vec3 centre = Fetch(0, 0), left = Fetch(-1, 0), right = Fetch(1, 0), above = Fetch(0, -1), below = Fetch(0, 1);
  float acrossX = dot(abs(left - centre) + abs(right - centre), vec3(1.0));
  float acrossY = dot(abs(above - centre) + abs(below - centre), vec3(1.0));
  float level = (acrossY + 0.001) / (acrossX + acrossY + 0.002);
  vec3 along = mix(above + below, left + right, 0.12 + 0.76 * level) * 0.5;
  fragColor = vec4(mix(centre, along, 0.62 * Saturate((acrossX + acrossY) * 4.0)), 1.0);
}
#endif
