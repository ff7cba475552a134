// The two ways in which anything reaches the screen: batched flat polygons, and instanced meshes.
//
// Positions are in pixels of the target, from the top left; z is the depth, -1 to 1.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

#include "engine/render/atlas.h"
#include "engine/render/drawables.h"
#include "engine/render/gl.h"

namespace engine {

struct Vertex {
  Vec3 Position;
  Vec2 Uv;
  Vec4 Paint;  // premultiplied
  // The distance from the eye, which keeps a slanted picture in perspective.
  float Distance = 1;
};

// Premultiplies; additive paint has no alpha.
Vec4 ToPaint(Color color, Blend blend = Blend::Normal);

struct MeshInstance {
  Mat4 ToView;
  Vec4 Tint;
  float Flash;
};

class Device {
 public:
  // `savedPrograms` is what `Programs` gave in an earlier run, if anything.
  explicit Device(std::string_view savedPrograms = {});
  ~Device();

  // Draws nothing, into the current context, in the `part`th of `parts` shares of the ways in which a screen with a
  // model draws beside its backdrop. The graphics driver compiles a shader for each program and state that it meets,
  // which takes it far longer than any draw with a cold shader cache: a first launch has that done on other threads,
  // in contexts of the window's kind, while its own context draws the backdrop, and then finds the rest in the cache.
  static void Rehearse(int part, int parts);

  // The driver's binaries of the programs, to be saved for the next run; nothing when that holds them already.
  std::optional<std::string> ProgramsToSave() const;

  void BeginFrame(Vec2 targetSize);
  Vec2 TargetSize() const { return _targetSize; }
  int DrawCalls() const { return _drawCalls; }

  // Queues a convex polygon. Texture 0 means plain paint, which is the cheapest.
  void AddPolygon(unsigned texture, std::span<const Vertex> corners);
  // The corners of a line with round ends, `width` pixels wide, as up to three quads.
  void Stroke(const Vertex& from, const Vertex& to, Vec2 widths,
              const std::function<void(unsigned, std::span<const Vertex>)>& quad);
  // Draws what is queued. Call it before changing any graphics state.
  void Flush();

  void DrawMeshes(const Mesh& mesh, const Mat4& projection, std::span<const MeshInstance> instances);

  Atlas Pictures;

 private:
  struct MeshBuffers {
    unsigned Layout = 0;
    unsigned Corners = 0;
  };

  const MeshBuffers& BuffersOf(const Mesh& mesh);
  // Makes the graphics driver free the memory of deleted textures now rather than at the next draw.
  void ForgetTextures();

  Vec2 _targetSize;
  int _drawCalls = 0;

  ProgramLinker _linker;

  unsigned _plainProgram;
  unsigned _texturedProgram;
  unsigned _polygonLayout = 0;
  unsigned _vertexBuffer = 0;
  unsigned _indexBuffer = 0;
  unsigned _texture = 0;
  std::vector<Vertex> _vertices;
  std::vector<std::uint32_t> _indices;

  unsigned _meshProgram;
  unsigned _instanceBuffer = 0;
  std::map<const Mesh*, MeshBuffers> _meshes;
};

}  // namespace engine
