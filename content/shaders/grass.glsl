// Blades in the colour of the ground they grow from, and lit like it.
#pragma cull off
#include "lib/common.glsl"

VARYING vec3 vPosition;
VARYING vec3 vTint;
VARYING vec2 vMapPlace;

#ifdef VERTEX
#include "lib/grass_triangle.glsl"

layout(std430, binding = 1) readonly buffer _DrawTriangles {
  uint triangleCount;
  GrassVertex corners[];
};

uniform vec3 _TopTint;
uniform vec3 _BottomTint;

void main() {
  GrassVertex corner = corners[gl_VertexID];
  vPosition = vec3(corner.x, corner.y, corner.z);
  vTint = vec3(corner.r, corner.g, corner.b) * mix(_BottomTint, _TopTint, corner.rise);
  vMapPlace = vec2(corner.u, corner.v);
  gl_Position = _ViewProjection * vec4(vPosition, 1.0);
}
#else
#include "lib/lighting.glsl"

uniform sampler2D _TerrainDiffuse;

void main() {
  const vec3 kUp = vec3(0.0, 1.0, 0.0);
  vec3 color = texture(_TerrainDiffuse, vMapPlace).rgb * vTint;
  color = TwoTone(color, Deepened(color), kUp, Sunlight(vPosition, kUp));
  fragColor = vec4(Hazed(color, length(_CameraPosition - vPosition)), 1.0);
}
#endif
