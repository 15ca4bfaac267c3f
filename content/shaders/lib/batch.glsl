// The vertex stage of shaders that draw batches: canvases, lines and particles.
#include "lib/common.glsl"

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec4 vData0;
VARYING vec4 vData1;

uniform sampler2D _MainTex;  // White when the batch names no texture.

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aData0;
layout(location = 4) in vec4 aData1;

uniform mat4 _BatchToClip;

void main() {
  vUv = aUv;
  vColor = aColor;
  vData0 = aData0;
  vData1 = aData1;
  gl_Position = _BatchToClip * vec4(aPosition, 1.0);
}
#endif
