// The vertex stage of shaders that draw meshes. Include it, then write main() inside #ifdef FRAGMENT.
#include "lib/common.glsl"

VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec4 vColor;  // Alpha is 1 - glow.
VARYING vec2 vUv;
VARYING vec3 vLocalPosition;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aRowX;
layout(location = 5) in vec4 aRowY;
layout(location = 6) in vec4 aRowZ;
layout(location = 7) in vec4 aTint;

uniform float _Sway = 0.0;  // How far the wind moves a point one unit above the model's foot.

void main() {
  vec4 local = vec4(aPosition, 1.0);
  vec3 world = vec3(dot(aRowX, local), dot(aRowY, local), dot(aRowZ, local));
  float gust = _Time * 0.3 + (aRowX.w + aRowZ.w) * 0.037 + aPosition.x * 0.05;
  world.xz += vec2(Wave(gust), Wave(gust * 0.77 + 0.3)) * (_Sway * max(world.y - aRowY.w, 0.0));

  // The cofactor matrix keeps normals true under uneven scale.
  vec3 cofactorX = cross(aRowY.xyz, aRowZ.xyz);
  vec3 normal = vec3(dot(cofactorX, aNormal), dot(cross(aRowZ.xyz, aRowX.xyz), aNormal),
                     dot(cross(aRowX.xyz, aRowY.xyz), aNormal));
  vNormal = normalize(normal) * sign(dot(cofactorX, aRowX.xyz));
  vPosition = world;
  vColor = aColor * aTint;
  vUv = aUv;
  vLocalPosition = aPosition;
  gl_Position = _ViewProjection * vec4(world, 1.0);
}
#else
#include "lib/lighting.glsl"
#endif
