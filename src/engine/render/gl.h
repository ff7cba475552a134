// OpenGL ES 3, for the renderer's own files.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

namespace engine {

// Links the renderer's programs, from the graphics driver's own binaries of an earlier run where it can. Starting the
// shader compiler costs several MiB that it keeps for the rest of the run, so a returning player's launch should not.
// A binary counts only for the driver and the sources that made it; one that the driver refuses is linked anew.
class ProgramLinker {
 public:
  // `saved` is what `Saved` gave in an earlier run, or anything else, which counts as nothing.
  explicit ProgramLinker(std::string_view saved = {});

  // The sources come without their version line. A program that does not compile is a `FatalError`.
  GLuint Link(const char* vertexSource, const char* fragmentSource);
  // True once a program had to be compiled, so that `Saved` holds more than it was given.
  bool Compiled() const { return _compiled; }
  std::string Saved() const;

 private:
  struct Binary {
    GLenum Format = 0;
    std::string Bytes;
  };

  std::string _driver;
  std::map<std::uint64_t, Binary> _binaries;
  bool _compiled = false;
};

// A bound texture without pixels yet, smoothly sampled and clamped.
GLuint NewTexture();

// Describes and enables one attribute, of `count` floats, of the bound buffer.
void SetAttribute(GLuint index, int count, std::size_t stride, std::size_t offset, GLuint divisor = 0);

}  // namespace engine
