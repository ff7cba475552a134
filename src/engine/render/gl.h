// OpenGL ES 3, for the renderer's own files.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

namespace engine {

// The sources come without their version line. A program that does not compile is a `FatalError`.
GLuint LinkProgram(const char* vertexSource, const char* fragmentSource);

// A bound texture without pixels yet, smoothly sampled and clamped.
GLuint NewTexture();

// Describes and enables one attribute, of `count` floats, of the bound buffer.
void SetAttribute(GLuint index, int count, std::size_t stride, std::size_t offset, GLuint divisor = 0);

}  // namespace engine
