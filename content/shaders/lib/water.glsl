// Water that knows its depth from the terrain's heights. GRADE 0 has colour and a foam line,
// 1 adds rolling foam and ripples, 2 adds glitter, sky reflection and shadows.
#pragma blend alpha
#pragma queue water
#pragma depth write
#pragma cull off
#include "lib/surface.glsl"

uniform sampler2D _GroundHeights;
uniform vec4 _GroundArea;    // Scale and offset from world x, z to the heights.
uniform float _GroundLevel;  // World height of the terrain's origin.
uniform vec3 _ShallowWater;
uniform vec3 _DeepWater;

#ifdef FRAGMENT
void main() {
  vec2 p = vPosition.xz;
  float depth = vPosition.y - _GroundLevel - texture(_GroundHeights, p * _GroundArea.xy + _GroundArea.zw).r;
  vec3 toEye = _CameraPosition - vPosition;
  float distance = length(toEye);
  float soft = 0.015 + distance * 0.0006;

  vec3 color = mix(_ShallowWater, _DeepWater, smoothstep(0.3, 6.0, depth));
  // The longer the way through the water, the less of the ground shows.
  float alpha = Saturate(0.4 + depth * (0.13 + 0.05 * distance / (abs(toEye.y) + 0.5)));
  float swell = Wave(p.x * 0.06 + _Time * 0.11) + Wave(p.y * 0.075 - _Time * 0.09);
  float foam = 1.0 - Edge(0.24 + 0.04 * swell, soft, depth);

#if GRADE >= 1
  float roll = Wave(depth * 0.8 + _Time * 0.22 + swell * 0.1);
  foam = max(foam, Edge(0.62 + depth * 0.24 + swell * 0.05, soft * 3.0, roll) * 0.8);
  vec2 q = p + vec2(Wave(p.y * 0.11 + _Time * 0.1), Wave(p.x * 0.09 - _Time * 0.08)) * 1.1;
  float ripple = Wave(dot(q, vec2(0.021, 0.13)) + _Time * 0.07) + Wave(dot(q, vec2(0.083, -0.05)) - _Time * 0.05) +
                 Wave(dot(q, vec2(-0.037, -0.061)) + _Time * 0.04) + swell * 0.2;
  float near = Saturate(1.3 - distance * 0.0035);
  color += (0.05 * Edge(1.0, soft * 2.0, ripple) + 0.012 * ripple) * near;
  foam = max(foam, Edge(2.85, soft * 2.0, ripple) * near * 0.5);
#endif

  color = mix(color, _SunColor * 0.6 + _HorizonColor * 0.4 + 0.05, foam);
#if GRADE >= 2
  toEye /= distance;
  float grazing = 1.0 - abs(toEye.y);
  grazing *= grazing;
  grazing *= grazing;
  color = mix(color, _HorizonColor, grazing * grazing * 0.3);
  float sun = Sunlight(vPosition, vec3(0.0, 1.0, 0.0));
  float mirror = dot(_LightDirection * vec3(1.0, -1.0, 1.0), toEye);
  color += _SunColor * (Edge(1.0, 0.004, mirror + ripple * 0.012 * near) * 0.35 + Edge(0.95, 0.05, mirror) * 0.1) * sun;
  color *= mix(_ShadeColor * 0.6 + 0.4, vec3(1.0), sun);
#endif
  fragColor = vec4(Hazed(color, distance), max(alpha, foam));
}
#endif
