// Grows a tuft of curved blades from each painted point that the main camera can see.
#pragma kernel Main 64
#include "lib/common.glsl"
#include "lib/grass_triangle.glsl"

struct SourceVertex {
  float x, y, z, normalX, normalY, normalZ, width, height, r, g, b;
};

layout(std430, binding = 0) readonly buffer _SourceVertices { SourceVertex sources[]; };
layout(std430, binding = 1) buffer _DrawTriangles {
  uint triangleCount;
  GrassVertex corners[];
};
layout(std430, binding = 2) buffer _IndirectArgsBuffer { uint arguments[4]; };

uniform int _NumSourceVertices;
uniform int _MaxBladesPerVertex;
uniform int _MaxSegmentsPerBlade;
uniform mat4 _LocalToWorld;
uniform float _GrassRandomHeight;
uniform float _WindSpeed;
uniform float _WindStrength;
uniform float _InteractorRadius;
uniform float _InteractorStrength;
uniform float _InteractorsLength;
uniform vec4 _PositionsMoving[32];
uniform float _BladeRadius;
uniform float _BladeForward;
uniform float _BladeCurve;
uniform float _BottomWidth;
uniform float _MinFadeDist;
uniform float _MaxFadeDist;
uniform float _OrthographicCamSize;
uniform vec3 _OrthographicCamPos;
uniform vec3 _CameraPositionWS;

// Which way, and how far, the things that move through the grass push this tuft over.
vec3 Push(vec3 root) {
  vec3 push = vec3(0.0);
  for (int i = 0; i < min(int(_InteractorsLength), _PositionsMoving.length()); ++i) {
    vec3 away = root - _PositionsMoving[i].xyz;
    float closeness = Saturate(1.0 - length(away) / _InteractorRadius);
    push += normalize(vec3(away.x, 0.0, away.z) + 0.001) * closeness;
  }
  return push * _InteractorStrength / max(length(push), 1.0);
}

void Put(uint index, vec3 position, float rise, GrassVertex tuft) {
  corners[index] = GrassVertex(position.x, position.y, position.z, rise, tuft.u, tuft.v, tuft.r, tuft.g, tuft.b);
}

void Main() {
  int id = int(gl_GlobalInvocationID.x);
  if (id >= _NumSourceVertices) return;
  SourceVertex source = sources[id];
  vec3 root = (_LocalToWorld * vec4(source.x, source.y, source.z, 1.0)).xyz;
  float distance = length(root - _CameraPositionWS);
  float fade = Saturate((_MaxFadeDist - distance) / max(_MaxFadeDist - _MinFadeDist, 0.001));
  vec4 clip = _ViewProjection * vec4(root, 1.0);
  if (fade <= 0.0 || max(abs(clip.x), abs(clip.y)) > clip.w + 5.0) return;

  // From further away a blade's curve can't be seen.
  int segments = distance < _MinFadeDist * 0.7 ? _MaxSegmentsPerBlade : 1;
  uint triangles = uint(_MaxBladesPerVertex * (2 * segments - 1));
  uint next = atomicAdd(triangleCount, triangles) * 3u;
  atomicAdd(arguments[0], triangles * 3u);

  vec2 mapPlace = (root.xz - _OrthographicCamPos.xz) / (2.0 * _OrthographicCamSize) * vec2(1.0, -1.0) + 0.5;
  GrassVertex tuft = GrassVertex(0.0, 0.0, 0.0, 0.0, mapPlace.x, mapPlace.y, source.r, source.g, source.b);
  vec3 up = normalize(mat3(_LocalToWorld) * vec3(source.normalX, source.normalY, source.normalZ));
  float gust = _Time * _WindSpeed * 0.04 + dot(root.xz, vec2(0.035, 0.02));
  vec3 wind = vec3(Wave(gust) + 0.4 * Wave(gust * 2.3 + root.z * 0.1), 0.0, Wave(gust * 0.7)) * _WindStrength;
  vec3 push = Push(root);

  for (int blade = 0; blade < _MaxBladesPerVertex; ++blade) {
    float chance = Hash(root.xz * 13.0 + float(blade) * 7.1);
    float turn = float(blade) * 2.4 + Hash(root.zx * 9.0) * 6.283;
    vec3 outward = vec3(sin(turn), 0.0, cos(turn));
    float rim = (float(blade) + 0.5) / float(_MaxBladesPerVertex);
    vec3 foot = root + outward * _BladeRadius * sqrt(rim) - up * 0.05;
    float height = source.height * (1.0 + (chance * 2.0 - 1.0) * _GrassRandomHeight) * fade;
    vec3 lean = (outward * _BladeForward * (0.4 + rim) + wind + push - up * (0.45 * length(push))) * height;
    // Turned partly towards the camera, so that no blade is seen edge on.
    vec3 toEye = (_CameraPositionWS - root) / max(distance, 0.001);
    vec3 side = normalize(cross(up, toEye + outward * 0.4) + 0.001) * (_BottomWidth * source.width * fade);

    vec3 left = foot - side, right = foot + side;
    float below = 0.0;
    for (int segment = 1; segment <= segments; ++segment) {
      float rise = float(segment) / float(segments);
      vec3 spine = foot + up * (height * rise) + lean * pow(rise, _BladeCurve);
      vec3 reach = side * (1.0 - rise * rise);
      Put(next++, left, below, tuft);
      Put(next++, spine - reach, rise, tuft);
      Put(next++, right, below, tuft);
      if (segment == segments) break;
      Put(next++, right, below, tuft);
      Put(next++, spine - reach, rise, tuft);
      Put(next++, spine + reach, rise, tuft);
      left = spine - reach;
      right = spine + reach;
      below = rise;
    }
  }
}
