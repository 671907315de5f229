// The sun's shadow map: depth only.
//
// One source for both stages and both targets: the renderer puts the target's version line
// and VERTEX or FRAGMENT before it.
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
uniform mat4 uSunViewProjection;
void main() {
  gl_Position = uSunViewProjection * mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
}
#endif

#ifdef FRAGMENT
void main() {}
#endif
