// Trails and particles: camera-facing quads, round (particles) or soft-edged strips (trails).
//
// One source for both stages and both targets: the renderer puts the target's version line
// and VERTEX or FRAGMENT before it.
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aRound;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out float vRound;
void main() {
  vUv = aUv;
  vColor = aColor;
  vRound = aRound;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 vUv;
in vec4 vColor;
in float vRound;
out vec4 fragColor;
void main() {
  float a = vRound > 0.5 ? 1.0 - smoothstep(0.55, 1.0, length(vUv))
                         : 1.0 - smoothstep(0.6, 1.0, abs(vUv.y));
  fragColor = vec4(vColor.rgb, vColor.a * a);
}
#endif
