// The UI's rounded boxes, glyphs and pictures. All are distance fields, so their edges are one pixel wide at any size.
#pragma blend alpha
#pragma cull off
#include "lib/batch.glsl"

#ifdef FRAGMENT
// vUv: from the centre. vData0: half size, corner radius, stroke. vData1.z: the arc in radians, negative for none.
float BoxDistance() {
  vec2 corner = abs(vUv) - vData0.xy + vData0.z;
  float away = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vData0.z;
  if (vData0.w > 0.0) away = max(away, -away - vData0.w);
  if (vData1.z >= 0.0) {
    float pastEnd = dot(vUv, vec2(-sin(vData1.z), cos(vData1.z)));
    away = max(away, vData1.z < 3.14159 ? max(-vUv.y, pastEnd) : min(-vUv.y, pastEnd));
  }
  return away;
}

void main() {
  float pixel = max(length(dFdx(vUv)), length(dFdy(vUv)));
  vec4 color = vColor;
  if (abs(vData1.x - 1.0) < 0.5) {
    // vData1: mode, added weight, the field's reach, and how many ems the atlas is wide.
    float depth = (textureLod(_MainTex, vUv, 0.0).r - 0.502) * 2.0 * vData1.z + vData1.y;
    color.a *= Saturate(depth / min(pixel * vData1.w, 2.0 * (vData1.z - vData1.y)) + 0.5);
  } else {
    float cover = Saturate(0.5 - BoxDistance() / (pixel + 2.0 * vData1.y));
    color.a *= vData1.y > 0.0 ? cover * cover * (3.0 - 2.0 * cover) : cover;
    if (vData1.x > 1.5) color *= textureLod(_MainTex, vUv / vData0.xy * vec2(0.5, -0.5) + 0.5, 0.0);
  }
  fragColor = color;
}
#endif
