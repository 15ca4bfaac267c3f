// Flat colour times a texture, untouched by light.
#pragma blend alpha
#pragma cull off
#include "lib/surface.glsl"

uniform vec4 _ColorLight = vec4(1.0, 1.0, 1.0, 1.0);
uniform sampler2D _MainTex;

#ifdef FRAGMENT
void main() { fragColor = texture(_MainTex, vUv) * _ColorLight * vColor; }
#endif
