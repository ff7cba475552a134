/*
 * Builds shader programs and wraps a few OpenGL calls. ProgramLinker reads saved binaries into a
 * map when constructed, Link looks there first and compiles only on a miss or a refusal, and Saved
 * writes the map out in the form that the constructor reads. A context must be current from the
 * constructor on, since the driver's name is part of each key.
 */
#include "engine/render/gl.h"

#include <cstring>

#include "engine/base/errors.h"

namespace engine {
namespace {

// FNV-1a, 64 bits: stable from run to run, unlike std::hash.
std::uint64_t HashOf(std::initializer_list<std::string_view> parts) {
  std::uint64_t hash = 14695981039346656037u;
  for (const std::string_view part : parts) {
    for (const char c : part) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
    // A closing byte after each part keeps "ab", "c" from hashing like "a", "bc".
    hash = (hash ^ 0xff) * 1099511628211u;
  }
  return hash;
}

template <class Number>
bool TakeNumber(std::string_view& bytes, Number& number) {
  // Too short a rest is left untouched and ends the caller's loop.
  if (bytes.size() < sizeof number) return false;
  std::memcpy(&number, bytes.data(), sizeof number);
  bytes.remove_prefix(sizeof number);
  return true;
}

template <class Number>
void PutNumber(std::string& bytes, Number number) {
  bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

std::string_view GlString(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  // glGetString gives null on an error, which a string_view must not be made from.
  return text ? text : "";
}

void Attach(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  // The version has to be the first line of a shader, so it is put in front here and the sources
  // go without it.
  const char* parts[] = {"#version 300 es\nprecision highp float;\n", source};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // The shader is only marked for deletion while it is attached, and goes with the program.
  glDeleteShader(shader);
}

}  // namespace

// Each binary: its key, its format, its length, its bytes.
ProgramLinker::ProgramLinker(std::string_view saved)
    : _driver(fmt::format("{}\n{}\n{}", GlString(GL_VENDOR), GlString(GL_RENDERER), GlString(GL_VERSION))) {
  std::uint64_t key = 0;
  std::uint32_t format = 0, length = 0;
  // The length is checked against what is left after the three numbers, so a cut-off entry ends
  // the reading and those before it are kept.
  while (TakeNumber(saved, key) && TakeNumber(saved, format) && TakeNumber(saved, length) && length <= saved.size()) {
    _binaries[key] = {format, std::string(saved.substr(0, length))};
    saved.remove_prefix(length);
  }
}

std::string ProgramLinker::Saved() const {
  std::string bytes;
  for (const auto& [key, binary] : _binaries) {
    PutNumber(bytes, key);
    PutNumber(bytes, static_cast<std::uint32_t>(binary.Format));
    PutNumber(bytes, static_cast<std::uint32_t>(binary.Bytes.size()));
    bytes += binary.Bytes;
  }
  return bytes;
}

GLuint ProgramLinker::Link(const char* vertexSource, const char* fragmentSource) {
  // With the driver in the key, a driver update or an edited source simply finds no binary.
  const std::uint64_t key = HashOf({_driver, vertexSource, fragmentSource});
  const GLuint program = glCreateProgram();
  GLint linked = 0;
  if (const auto saved = _binaries.find(key); saved != _binaries.end()) {
    const Binary& binary = saved->second;
    glProgramBinary(program, binary.Format, binary.Bytes.data(), static_cast<GLsizei>(binary.Bytes.size()));
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    // The refused binary is dropped, and the same program object is then linked from source.
    _binaries.erase(saved);
  }

  _compiled = true;
  // Compile errors are not looked at here: a shader that failed to compile makes the link fail,
  // which is checked below.
  Attach(program, GL_VERTEX_SHADER, vertexSource);
  Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
  // The hint counts only for links made after it.
  glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
  glLinkProgram(program);
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    // A driver without binary formats reports length 0; the program is then used but nothing is
    // kept for it.
    Binary binary{0, std::string(static_cast<std::size_t>(std::max(length, 0)), '\0')};
    GLsizei written = 0;
    if (length > 0) glGetProgramBinary(program, length, &written, &binary.Format, binary.Bytes.data());
    // The driver may write fewer bytes than it announced.
    binary.Bytes.resize(static_cast<std::size_t>(written));
    if (written > 0) _binaries[key] = std::move(binary);
    return program;
  }

  char message[256] = "";
  glGetProgramInfoLog(program, sizeof message, nullptr, message);
  throw FatalError(fmt::format("the graphics driver refused a shader: {}", message));
}

GLuint NewTexture() {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // The default minifying filter wants mipmaps, without which the texture would count as
  // incomplete.
  for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
  return texture;
}

void SetAttribute(GLuint index, int count, std::size_t stride, std::size_t offset, GLuint divisor) {
  glEnableVertexAttribArray(index);
  // The pointer argument is a byte offset into the buffer bound at this moment. Divisor 0 advances
  // the attribute for each vertex, 1 for each instance.
  glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
  glVertexAttribDivisor(index, divisor);
}

}  // namespace engine
