// The interface: images and text in screen space. Glyph atlases hold coverage alone
// (uCoverage), other textures their colours.
//
// One source for both stages and both targets: the renderer puts the target's version line
// and VERTEX or FRAGMENT before it.
#ifdef VERTEX
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uMatrix * vec4(aPosition, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform bool uCoverage;
out vec4 fragColor;
void main() {
  vec4 t = texture(uTexture, vUv);
  fragColor = uCoverage ? vec4(vColor.rgb, vColor.a * t.a) : vColor * t;
}
#endif
