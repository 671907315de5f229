// The sky: one triangle over the whole screen, coloured by the direction through each pixel.
//
// One source for both stages and both targets: the renderer puts the target's version line
// and VERTEX or FRAGMENT before it.
#ifdef VERTEX
out vec2 vNdc;
void main() {
  vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
  vNdc = p;
  gl_Position = vec4(p, 1.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBelow;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
  vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
  float t = dir.y;
  vec3 c = t > 0.0 ? mix(uHorizon, uTop, pow(t, 0.55)) : mix(uHorizon, uBelow, min(-t * 6.0, 1.0));
  // The sun's glow to the 48th power by squaring (x^16 * x^32): no exp and log per pixel.
  float glow = max(dot(dir, -uSunDirection), 0.0);
  glow *= glow;
  glow *= glow;
  glow *= glow;
  glow *= glow;
  c += uSunColor * (glow * glow * glow) * 0.35;
  fragColor = vec4(c, 1.0);
}
#endif
