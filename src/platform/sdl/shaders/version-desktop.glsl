#version 330 core
// The desktop's GLSL (OpenGL 3.3 core), first in every stage the renderer compiles.
