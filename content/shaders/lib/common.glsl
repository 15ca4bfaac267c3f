// What every shader may read, and a few cheap sources of variety.
uniform mat4 _ViewProjection;
uniform vec3 _CameraPosition;
uniform vec3 _CameraForward;
uniform float _NearClip;  // How far ahead of the camera its picture begins.
uniform float _Time;  // Seconds, from 0 again every 10,000: animate at rates in steps of 0.0001 turns a second.

uniform vec3 _LightDirection;  // The way the light travels.
uniform vec3 _SunColor;
uniform vec3 _ShadeColor;
uniform vec3 _BounceColor;
uniform vec3 _SkyColor;
uniform vec3 _HorizonColor;
uniform vec2 _Haze;  // Start distance, and 1 / the distance at which half is hidden.

float Saturate(float x) { return clamp(x, 0.0, 1.0); }

// 0 below the edge and 1 above it, blended over `softness` on either side.
float Edge(float edge, float softness, float x) { return Saturate((x - edge) * (0.5 / softness) + 0.5); }

float Hash(vec2 p) {
  vec3 q = fract(p.xyx * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}

// A smooth wave between -1 and 1 with period 1; far cheaper than sin on a software driver.
float Wave(float x) {
  float t = abs(fract(x) * 2.0 - 1.0);
  return t * t * (6.0 - 4.0 * t) - 1.0;
}

vec3 Hazed(vec3 color, float distance) {
  float d = max(distance - _Haze.x, 0.0) * _Haze.y;
  return mix(color, _HorizonColor, d / (1.0 + d));
}

#if defined(NEAR_FADE) && defined(FRAGMENT)
uniform float _NearFade = 3.0;  // Within about this distance of the near plane, the surface thins away.

// Leaves out ever more pixels of a surface as it comes right up to the camera, in an ordered 4 x 4 pattern,
// so that a leaf before the lens lets the view through and passes by without a pop. It is all gone in the
// nearest fifth of the distance.
void FadeNearCamera(vec3 position) {
  const float kOrder[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0,
                                     3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
  float depth = dot(position - _CameraPosition, _CameraForward) - _NearClip;
  float shown = Saturate(depth / max(_NearFade, 1e-4) * 1.25 - 0.25);
  ivec2 cell = ivec2(gl_FragCoord.xy) & 3;
  if (shown * 16.0 < kOrder[cell.y * 4 + cell.x] + 0.5) discard;
}
#endif
