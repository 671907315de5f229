// The lit surfaces: every mesh of the scene. Compiled once per combination of features a draw
// needs (see GlLitPrograms): the stage's define comes first, then these, all 0 or 1 except
// LIGHT_COUNT (0 to 8). Settled at compile time, a software rasteriser does not pay for the
// features a draw does not use.
//   UNLIT, TEXTURED, SUN, SUN_SHADOWS, FOG, LIGHT_COUNT
//
// One source for both stages and both targets: the renderer puts the target's version line
// and VERTEX or FRAGMENT before it.
#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
// Per instance: model matrix, normal matrix, receives shadows.
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec3 iNormal0;
layout(location = 9) in vec3 iNormal1;
layout(location = 10) in vec3 iNormal2;
layout(location = 11) in float iReceiveShadows;
uniform mat4 uViewProjection;
uniform mat4 uSunViewProjection;
uniform float uNormalOffset;
uniform vec4 uColor;
out vec3 vWorld;
out vec3 vNormal;
#if TEXTURED
out vec2 vUv;
#endif
out vec4 vColor;
#if SUN_SHADOWS
out vec4 vShadow;
#endif
void main() {
  vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
  vec3 n = normalize(mat3(iNormal0, iNormal1, iNormal2) * aNormal);
  vWorld = world.xyz;
  vNormal = n;
#if TEXTURED
  vUv = aUv;
#endif
  vColor = uColor * aColor;
#if SUN_SHADOWS
  // Sampling the shadow map a little off the surface keeps lit faces free of acne. A part that
  // receives no shadows gets a position beyond the map's far end, which reads as lit.
  vShadow = iReceiveShadows > 0.5 ? uSunViewProjection * vec4(world.xyz + n * uNormalOffset, 1.0)
                                  : vec4(0.0, 0.0, 2.0, 1.0);
#endif
  gl_Position = uViewProjection * world;
}
#endif

#ifdef FRAGMENT
in vec3 vWorld;
in vec3 vNormal;
#if TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif
in vec4 vColor;
#if SUN_SHADOWS
in vec4 vShadow;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform float uSoftness;
#endif
uniform float uRim;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uShadowStrength;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
#if LIGHT_COUNT > 0
uniform vec3 uLightPosition[LIGHT_COUNT];
uniform vec3 uLightDirection[LIGHT_COUNT];
uniform vec3 uLightColor[LIGHT_COUNT];
uniform vec4 uLightParams[LIGHT_COUNT];  // range, cos outer, cos inner, type (1 spot, 2 point)
#endif
out vec4 fragColor;

#if SUN_SHADOWS
float SunShadow() {
  vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
  if (p.z >= 1.0) return 1.0;
  // Four hardware-filtered taps on a rotated grid: 16 texels of soft edge for the price of 4.
  vec2 o = vec2(uShadowTexel * uSoftness);
  float z = p.z - 0.0015;
  float sum = texture(uShadowMap, vec3(p.xy + vec2(-o.x * 0.4, -o.y), z));
  sum += texture(uShadowMap, vec3(p.xy + vec2(o.x, -o.y * 0.4), z));
  sum += texture(uShadowMap, vec3(p.xy + vec2(o.x * 0.4, o.y), z));
  sum += texture(uShadowMap, vec3(p.xy + vec2(-o.x, o.y * 0.4), z));
  return sum * 0.25;
}
#endif

void main() {
#if TEXTURED
  vec4 base = vColor * texture(uTexture, vUv);
#else
  vec4 base = vColor;
#endif
  vec3 colour;
#if UNLIT
  colour = base.rgb;
#else
  vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
  vec3 toEye = normalize(uCameraPosition - vWorld);
  vec3 light = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
#if SUN
  vec3 toSun = -uSunDirection;
  float ndl = max(dot(n, toSun), 0.0);
#if SUN_SHADOWS
  float shadow = SunShadow();
#else
  float shadow = 1.0;
#endif
  shadow = min(shadow, smoothstep(0.0, 0.15, ndl) * 0.5 + 0.5);
  light += uSunColor * ndl * (1.0 - uShadowStrength * (1.0 - shadow));
  // A faint highlight keeps the shapes crisp under a bright sky.
  vec3 h = normalize(toSun + toEye);
  float highlight = max(dot(n, h), 0.0);  // to the 32nd power by squaring: no exp and log
  highlight *= highlight;
  highlight *= highlight;
  highlight *= highlight;
  highlight *= highlight;
  highlight *= highlight;
  light += uSunColor * highlight * 0.12 * shadow;
#endif
#if LIGHT_COUNT > 0
  for (int i = 0; i < LIGHT_COUNT; ++i) {
    vec3 toLight = uLightPosition[i] - vWorld;
    float d = length(toLight);
    vec3 l = toLight / max(d, 1e-4);
    float fade = clamp(1.0 - d / uLightParams[i].x, 0.0, 1.0);
    fade *= fade;
    float cone = uLightParams[i].w < 1.5
        ? smoothstep(uLightParams[i].y, uLightParams[i].z, dot(-l, uLightDirection[i]))
        : 1.0;
    light += uLightColor[i] * max(dot(n, l), 0.0) * fade * cone;
  }
#endif
  colour = base.rgb * light;
  float rim = 1.0 - max(dot(n, toEye), 0.0);
  rim = rim * rim * rim;
  colour += uAmbientSky * rim * uRim;
#endif
  // A soft shoulder instead of a hard clip keeps bright, sunlit colours from washing out.
  vec3 over = max(colour - 0.8, 0.0);
  colour = min(colour, 0.8) + 0.2 * (1.0 - exp(-over / 0.2));
#if FOG
  float f = clamp((length(vWorld - uCameraPosition) - uFogRange.x) /
                  max(uFogRange.y - uFogRange.x, 1e-3), 0.0, 1.0);
  colour = mix(colour, uFogColor, f);
#endif
  fragColor = vec4(colour, base.a);
}
#endif
