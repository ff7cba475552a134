/*
 * Batches polygons and draws them, strokes and instanced meshes with three shader programs.
 * `AddPolygon` queues triangles for as long as the texture stays the same, and `Flush` uploads and
 * draws them in one call; a change of texture or a reset of the atlas flushes too. `DrawMeshes`
 * draws at once and leaves the queue alone, so whoever mixes the two must flush first where order
 * matters. Colors are multiplied by their alpha throughout, which the one blend function relies
 * on.
 */
#include "engine/render/device.h"

#include <algorithm>
#include <array>

#include "engine/render/gl.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

// Positions arrive in target pixels with y pointing down: x = 200 on a target 800 wide becomes
// -0.5. Multiplying by the eye distance cancels out in the GPU's division by w, so the place stays
// put, but `uv` and `paint` are interpolated in perspective.
constexpr const char* PolygonVertexShader = R"(
  layout(location = 0) in vec3 position;
  layout(location = 1) in vec2 cornerUv;
  layout(location = 2) in vec4 cornerPaint;
  layout(location = 3) in float eyeDistance;
  uniform vec2 targetSize;
  out vec2 uv;
  out vec4 paint;
  void main() {
    vec2 place = position.xy / targetSize * 2.0 - 1.0;
    gl_Position = vec4(place.x, -place.y, position.z, 1.0) * eyeDistance;
    uv = cornerUv;
    paint = cornerPaint;
  })";

constexpr const char* PlainShader = R"(
  in vec4 paint;
  out vec4 color;
  void main() { color = paint; })";

constexpr const char* TexturedShader = R"(
  uniform sampler2D picture;
  in vec2 uv;
  in vec4 paint;
  out vec4 color;
  void main() { color = texture(picture, uv) * paint; })";

// The light is fixed to the view, so that every model reads well from every camera. Shade leans towards violet.
constexpr const char* MeshVertexShader = R"(
  layout(location = 0) in vec3 position;
  layout(location = 1) in vec3 normal;
  layout(location = 2) in vec4 surface;
  layout(location = 3) in mat4 toView;
  layout(location = 7) in vec4 tint;
  layout(location = 8) in float flash;
  uniform mat4 projection;
  flat out vec4 paint;
  const vec3 towardsLight = normalize(vec3(-0.45, 0.65, -0.6));
  const vec3 shade = vec3(0.52, 0.5, 0.68);
  void main() {
    gl_Position = projection * (toView * vec4(position, 1.0));
    float light = smoothstep(-0.35, 0.95, dot(normalize(mat3(toView) * normal), towardsLight));
    vec3 lit = surface.rgb * mix(mix(shade, vec3(1.04), light), vec3(1.0), surface.a);
    paint = vec4(mix(lit * tint.rgb, vec3(1.0), flash), 1.0) * tint.a;
  })";

// `flat` takes the paint of a single corner for the whole triangle, which gives the models their
// facets.
constexpr const char* MeshShader = R"(
  flat in vec4 paint;
  out vec4 color;
  void main() { color = paint; })";

template <class Items>
void Upload(GLenum target, GLuint buffer, const Items& items, GLenum usage = GL_STREAM_DRAW) {
  // Binding an index buffer changes the vertex array that is bound at the time, so the right
  // layout must be bound before indices are uploaded. Vertex data has no such need: a layout
  // remembers the buffer of each attribute.
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), items.data(), usage);
}

GLuint NewPolygonLayout(GLuint vertexBuffer) {
  GLuint layout = 0;
  glGenVertexArrays(1, &layout);
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  SetAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, Position));
  SetAttribute(1, 2, sizeof(Vertex), offsetof(Vertex, Uv));
  SetAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, Paint));
  SetAttribute(3, 1, sizeof(Vertex), offsetof(Vertex, Distance));
  return layout;
}

// The mesh's corners are uploaded into `corners` before.
GLuint NewMeshLayout(GLuint corners, GLuint instances) {
  GLuint layout = 0;
  glGenVertexArrays(1, &layout);
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, corners);
  SetAttribute(0, 3, sizeof(Mesh::Corner), offsetof(Mesh::Corner, Position));
  SetAttribute(1, 3, sizeof(Mesh::Corner), offsetof(Mesh::Corner, Normal));
  SetAttribute(2, 4, sizeof(Mesh::Corner), offsetof(Mesh::Corner, Paint));
  glBindBuffer(GL_ARRAY_BUFFER, instances);
  // A matrix takes four attribute locations, here 3 to 6, one for each column. The offsets count
  // from 0, so the matrix has to be the first member of `MeshInstance`. The last argument makes an
  // attribute advance per instance instead of per corner.
  for (GLuint column = 0; column < 4; ++column)
    SetAttribute(3 + column, 4, sizeof(MeshInstance), column * sizeof(Vec4), 1);
  SetAttribute(7, 4, sizeof(MeshInstance), offsetof(MeshInstance, Tint), 1);
  SetAttribute(8, 1, sizeof(MeshInstance), offsetof(MeshInstance, Flash), 1);
  return layout;
}

void SetBlending(bool opaque) {
  if (opaque) {
    glDisable(GL_BLEND);
  } else {
    glEnable(GL_BLEND);
  }
}

// What every context of the renderer keeps from its start.
void SetFixedState() {
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

// Polygons cover each other in the order they are drawn, so they write no depth, and they may wind
// either way. Whether depth is tested is left as it was set.
void PreparePolygons(bool opaque) {
  SetBlending(opaque);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
}

void PrepareMeshes(bool opaque) {
  SetBlending(opaque);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
}

}  // namespace

Vec4 ToPaint(Color color, Blend blend) {
  const float alpha = std::clamp(color.A, 0.f, 1.f);
  // Alpha 0 with color left in it adds light without dimming what lies behind, so both blends fit
  // in one batch. Red at half alpha gives (0.5, 0, 0, 0.5) normally and (0.5, 0, 0, 0) when
  // additive.
  return {color.R * alpha, color.G * alpha, color.B * alpha, blend == Blend::Additive ? 0 : alpha};
}

Device::Device(std::string_view savedPrograms)
    : Pictures([this] { Flush(); }, [this] { ForgetTextures(); }),
      _linker(savedPrograms),
      _plainProgram(_linker.Link(PolygonVertexShader, PlainShader)),
      _texturedProgram(_linker.Link(PolygonVertexShader, TexturedShader)),
      _meshProgram(_linker.Link(MeshVertexShader, MeshShader)) {
  for (unsigned* buffer : {&_vertexBuffer, &_indexBuffer, &_instanceBuffer}) glGenBuffers(1, buffer);
  _polygonLayout = NewPolygonLayout(_vertexBuffer);
  SetFixedState();
}

void Device::Rehearse(int part, int parts) {
  // Every screen that shows a model draws in these ways: its model and the model's outline, pictures, and see-through
  // paint. Its opaque backdrop comes first, which the window's context compiles for itself meanwhile. Other ways are
  // met as they come, as they would be without this.
  struct Way {
    bool Mesh, Textured, Opaque, Deep;
  };
  constexpr Way Ways[] = {
      {false, true, false, true}, {false, true, false, false}, {true, false, true, true}, {false, false, false, false}};
  // Each links only the programs of its ways: compiling is what it is here to spare.
  ProgramLinker linker;
  GLuint plain = 0, textured = 0, mesh = 0;
  const auto program = [&](GLuint& linked, const char* vertexSource, const char* fragmentSource) {
    if (!linked) linked = linker.Link(vertexSource, fragmentSource);
    return linked;
  };
  GLuint buffers[4] = {};
  glGenBuffers(4, buffers);
  const auto [vertices, indices, corners, instances] = buffers;
  const std::array<Vertex, 3> nothing{};
  const std::array<std::uint32_t, 3> triangle{0, 1, 2};
  const std::array<Mesh::Corner, 3> cornersOfNothing{};
  const std::array<MeshInstance, 1> instanceOfNothing{};
  Upload(GL_ARRAY_BUFFER, vertices, nothing);
  Upload(GL_ARRAY_BUFFER, corners, cornersOfNothing);
  Upload(GL_ARRAY_BUFFER, instances, instanceOfNothing);
  const GLuint polygonLayout = NewPolygonLayout(vertices);
  // `NewPolygonLayout` has left its layout bound, so the index buffer is recorded in it. After
  // `NewMeshLayout` it would go into the mesh layout, and `glDrawElements` would find no indices.
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices, triangle);
  const GLuint meshLayout = NewMeshLayout(corners, instances);
  // Like the atlas's: a power of two on each side, one level.
  const GLuint texture = NewTexture();
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 8, 8);
  SetFixedState();

  // Deals the ways out among the parts: of two parts, part 0 draws ways 0 and 2, and part 1 draws
  // ways 1 and 3. `parts` must be at least 1, or the loop would not advance.
  for (std::size_t i = part; i < std::size(Ways); i += parts) {
    const Way& way = Ways[i];
    if (way.Deep) {
      glEnable(GL_DEPTH_TEST);
    } else {
      glDisable(GL_DEPTH_TEST);
    }
    if (way.Mesh) {
      PrepareMeshes(way.Opaque);
      glUseProgram(program(mesh, MeshVertexShader, MeshShader));
      glBindVertexArray(meshLayout);
      glDrawArraysInstanced(GL_TRIANGLES, 0, 3, 1);
      continue;
    }
    PreparePolygons(way.Opaque);
    glUseProgram(way.Textured ? program(textured, PolygonVertexShader, TexturedShader)
                              : program(plain, PolygonVertexShader, PlainShader));
    glBindTexture(GL_TEXTURE_2D, way.Textured ? texture : 0);
    glBindVertexArray(polygonLayout);
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
  }
  // Waits until the draws are carried out, so that the work they cause is done by the time this
  // returns.
  glFinish();
  glDeleteTextures(1, &texture);
  for (const GLuint layout : {polygonLayout, meshLayout}) glDeleteVertexArrays(1, &layout);
  glDeleteBuffers(4, buffers);
  // Programs that this part did not need are still 0, which `glDeleteProgram` ignores.
  for (const GLuint linked : {plain, textured, mesh}) glDeleteProgram(linked);
}

std::optional<std::string> Device::ProgramsToSave() const {
  if (!_linker.Compiled()) return std::nullopt;
  return _linker.Saved();
}

Device::~Device() {
  for (const auto& [mesh, buffers] : _meshes) {
    glDeleteVertexArrays(1, &buffers.Layout);
    glDeleteBuffers(1, &buffers.Corners);
  }
  glDeleteVertexArrays(1, &_polygonLayout);
  for (const unsigned buffer : {_vertexBuffer, _indexBuffer, _instanceBuffer}) glDeleteBuffers(1, &buffer);
  for (const unsigned program : {_plainProgram, _texturedProgram, _meshProgram}) glDeleteProgram(program);
}

void Device::BeginFrame(Vec2 targetSize) {
  _targetSize = targetSize;
  _drawCalls = 0;
  Pictures.DropUnused();
}

void Device::AddPolygon(unsigned texture, std::span<const Vertex> corners) {
  // Must come before `_texture` changes, since `Flush` draws the queue with the texture it was
  // gathered for.
  if (texture != _texture) Flush();
  _texture = texture;
  const auto first = static_cast<std::uint32_t>(_vertices.size());
  _vertices.insert(_vertices.end(), corners.begin(), corners.end());
  // Splits the polygon into a fan around its first corner, which is right for convex shapes. Four
  // corners after 4 queued ones give the triangles 4, 5, 6 and 4, 6, 7.
  for (std::uint32_t i = 2; i < corners.size(); ++i) _indices.insert(_indices.end(), {first, first + i - 1, first + i});
}

// Draws a line with round ends out of stretched pieces of a disc from the atlas, passing each
// piece to `quad`. The two widths may differ, which makes the line taper.
void Device::Stroke(const Vertex& from, const Vertex& to, Vec2 widths,
                    const std::function<void(unsigned, std::span<const Vertex>)>& quad) {
  constexpr float Thinnest = 1;
  constexpr float WidestWithoutCaps = 2;
  constexpr float LargestExactRadius = 6;
  const Vec2 way = Vec2(to.Position - from.Position);
  // A line of no length has no direction to normalise, so it gets an arbitrary one and still shows
  // as a dot.
  const Vec2 along = way == Vec2(0) ? Vec2(1, 0) : glm::normalize(way);
  const Vec2 drawn = glm::max(widths, Thinnest);
  const float mean = (drawn.x + drawn.y) / 4;
  // Rounds the mean half-width so that lines share few discs: in quarters up to 6, in whole pixels
  // above, and 64 at most. Widths 20 and 30 have a mean of 12.5 and use radius 13; the pieces are
  // then scaled to the true widths.
  const float radius = mean > LargestExactRadius ? std::min(std::round(mean), 64.f) : std::round(mean * 4) / 4;
  const Region disc = Pictures.Disc(radius);
  // The bitmap is larger than its disc by the clear margin, so the pieces reach further out by the
  // same ratio. At radius 13 the bitmap is 28 wide, and a half-width of 10 reaches 10 * 14 / 13,
  // about 10.8.
  const Vec2 reach = drawn / 2.f * (disc.Size.x / 2 / radius);

  // One side of a cut across the line at an end, `out` radii beyond it. A line under a pixel wide fades instead.
  const auto corner = [&](int end, float out, float side, float u) {
    Vertex vertex = end ? to : from;
    vertex.Position += Vec3((along * out + Vec2(-along.y, along.x) * side) * reach[end], 0);
    vertex.Uv = glm::mix(disc.Uv.Min, disc.Uv.Max, Vec2(u, (side + 1) / 2));
    // A width of 0.25 is drawn one pixel wide at a quarter of its paint, and a width of 0
    // vanishes.
    vertex.Paint *= widths[end] / drawn[end];
    return vertex;
  };
  const auto piece = [&](int endA, float outA, float uA, int endB, float outB, float uB) {
    const Vertex corners[] = {corner(endA, outA, -1, uA), corner(endB, outB, -1, uB), corner(endB, outB, 1, uB),
                              corner(endA, outA, 1, uA)};
    quad(disc.Texture, corners);
  };
  // Ends this small would hardly look round, so a thin line is a single piece that samples only
  // the disc's middle column and sticks out slightly at both ends.
  if (2 * radius <= WidestWithoutCaps) {
    piece(0, -0.2f, 0.5f, 1, 0.2f, 0.5f);
    return;
  }
  // Half a disc, then the middle column stretched along the line, then the other half. `DrawDisc`
  // measures the middle columns as straight, so the joints do not show.
  piece(0, -1, 0, 0, 0, 0.5f);
  piece(0, 0, 0.5f, 1, 0, 0.5f);
  piece(1, 0, 0.5f, 1, 1, 1);
}

void Device::Flush() {
  if (_indices.empty()) return;
  const unsigned program = _texture ? _texturedProgram : _plainProgram;
  // Blending is skipped only for untextured paint that is opaque at every corner. A texture may
  // hold clear pixels whatever the paint, so textured batches always blend.
  PreparePolygons(!_texture &&
                  std::ranges::all_of(_vertices, [](const Vertex& corner) { return corner.Paint.a >= 1; }));
  glUseProgram(program);
  glUniform2f(glGetUniformLocation(program, "targetSize"), _targetSize.x, _targetSize.y);
  glBindTexture(GL_TEXTURE_2D, _texture);
  glBindVertexArray(_polygonLayout);
  Upload(GL_ARRAY_BUFFER, _vertexBuffer, _vertices);
  Upload(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _indices);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_indices.size()), GL_UNSIGNED_INT, nullptr);
  ++_drawCalls;
  _vertices.clear();
  _indices.clear();
}

void Device::ForgetTextures() {
  // A triangle of no area, with the program that samples nothing: it draws no pixel.
  const std::array<Vertex, 3> nothing{};
  glUseProgram(_plainProgram);
  glBindVertexArray(_polygonLayout);
  // Overwrites the vertex buffer, which costs nothing: `Flush` uploads its corners anew each time.
  Upload(GL_ARRAY_BUFFER, _vertexBuffer, nothing);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Uploads a mesh on its first use and finds it by its address from then on. Later changes to its
// corners are not picked up.
const Device::MeshBuffers& Device::BuffersOf(const Mesh& mesh) {
  MeshBuffers& buffers = _meshes[&mesh];
  if (buffers.Layout) return buffers;
  glGenBuffers(1, &buffers.Corners);
  Upload(GL_ARRAY_BUFFER, buffers.Corners, mesh.Corners, GL_STATIC_DRAW);
  buffers.Layout = NewMeshLayout(buffers.Corners, _instanceBuffer);
  return buffers;
}

void Device::DrawMeshes(const Mesh& mesh, const Mat4& projection, std::span<const MeshInstance> instances) {
  // One see-through instance makes the whole call blend. Depth is written either way.
  PrepareMeshes(std::ranges::all_of(instances, [](const MeshInstance& one) { return one.Tint.a >= 1; }));
  glUseProgram(_meshProgram);
  glUniformMatrix4fv(glGetUniformLocation(_meshProgram, "projection"), 1, GL_FALSE, &projection[0][0]);
  glBindVertexArray(BuffersOf(mesh).Layout);
  // Every mesh layout reads its instances from this one buffer, so it is refilled before each
  // draw.
  Upload(GL_ARRAY_BUFFER, _instanceBuffer, instances);
  glDrawArraysInstanced(GL_TRIANGLES, 0, static_cast<GLsizei>(mesh.Corners.size()),
                        static_cast<GLsizei>(instances.size()));
  ++_drawCalls;
}

}  // namespace engine
