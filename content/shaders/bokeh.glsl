// Depth of field, second half: gathers a disc as wide as the pixel's blur.
#include "lib/screen.glsl"

#ifdef FRAGMENT
const int kTaps = 20;
const float kWidestBlur = 0.014;  // Of the picture's height.
const mat2 kGoldenTurn = mat2(-0.7374, 0.6755, -0.6755, -0.7374);

void main() {
  vec4 centre = texture(_MainTex, vUv);
  vec2 reach = vec2(_TexelSize.x / _TexelSize.y, 1.0) * (kWidestBlur * centre.a);
  vec4 sum = vec4(centre.rgb, 1.0);
  vec2 direction = vec2(1.0, 0.0);
  for (int i = 0; i < kTaps; ++i) {
    float radius = sqrt((float(i) + 0.5) / float(kTaps));
    direction = kGoldenTurn * direction;
    vec4 tap = texture(_MainTex, vUv + direction * reach * radius);
    // Sharp things don't bleed into the blur behind them.
    sum += vec4(tap.rgb, 1.0) * Saturate(tap.a / (centre.a * radius + 0.001));
  }
  fragColor = vec4(sum.rgb / sum.a, 1.0);
}
#endif
