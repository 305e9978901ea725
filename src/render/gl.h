#pragma once

// The one way in to OpenGL: GLEW has to come before any other GL header, and brings GLU with it.
#include <GL/glew.h>
