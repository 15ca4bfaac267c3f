// Anti-aliasing after the fact: blurs along the edge that the four corners of a pixel reveal.
#include "lib/screen.glsl"

#ifdef FRAGMENT
void main() {
  vec2 h = _TexelSize * 0.5;
  float a = Luma(texture(_MainTex, vUv + vec2(-h.x, -h.y)).rgb);
  float b = Luma(texture(_MainTex, vUv + vec2(h.x, -h.y)).rgb);
  float c = Luma(texture(_MainTex, vUv + vec2(-h.x, h.y)).rgb);
  float d = Luma(texture(_MainTex, vUv + vec2(h.x, h.y)).rgb);
  vec2 along = vec2(c + d - a - b, a + c - b - d);
  along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.04), -3.0, 3.0) * _TexelSize * 0.3;
  fragColor = (texture(_MainTex, vUv - along) + texture(_MainTex, vUv + along)) * 0.5;
}
#endif
