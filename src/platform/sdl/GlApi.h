#pragma once
// The OpenGL entry points: libepoxy's GL 3.3 core on the desktop, WebGL 2 (OpenGL ES 3.0) in
// the browser build.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
