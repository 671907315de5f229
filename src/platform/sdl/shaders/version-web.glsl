#version 300 es
// The browser's GLSL (WebGL 2), first in every stage the renderer compiles: ES wants the
// precisions said.
precision highp float;
precision highp int;
precision highp sampler2DShadow;
