// The vertex stage of full-screen passes. `_MainTex` is the picture so far; vUv is 0,0 at the top left.
#pragma cull off
#pragma depth off
#include "lib/common.glsl"

VARYING vec2 vUv;

uniform sampler2D _MainTex;
uniform vec2 _TexelSize;

#ifdef VERTEX
void main() {
  vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
}
#else
float Luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
#endif
