/*
 * Reads OBJ models into flat-shaded triangles and a list of their edges, each edge naming the
 * faces that meet at it. Load keeps each mesh by name and calls Read only for a new one. Faces are
 * numbered across all shapes of a file, in the order of their corners.
 */
#include "engine/render/mesh.h"

#include <tiny_obj_loader.h>

#include <map>

#include "engine/base/assets.h"
#include "engine/base/errors.h"

namespace engine {
namespace {

Vec4 PaintOf(const std::vector<tinyobj::material_t>& materials, int index) {
  // A face without a material has index -1 and becomes white without glow.
  if (index < 0) return {1, 1, 1, 0};
  const tinyobj::material_t& material = materials[index];
  const bool glows = material.emission[0] + material.emission[1] + material.emission[2] > 0;
  return {material.diffuse[0], material.diffuse[1], material.diffuse[2], glows ? 1 : 0};
}

Mesh Read(std::string_view name) {
  const std::string file = fmt::format("models/{}.obj", name);
  tinyobj::ObjReader reader;
  if (!reader.ParseFromString(ReadAsset(file), ReadAsset("models/palette.mtl"))) {
    throw FatalError(fmt::format("faulty model: {}", file));
  }
  const std::vector<float>& numbers = reader.GetAttrib().vertices;
  const auto position = [&](int index) {
    return Vec3(numbers[3 * index], numbers[3 * index + 1], numbers[3 * index + 2]);
  };

  Mesh mesh;
  std::map<std::pair<int, int>, std::size_t> edgeAt;
  for (const tinyobj::shape_t& shape : reader.GetShapes()) {
    // The reader splits polygons into triangles by default, so there is one material for every
    // three indices.
    for (std::size_t source = 0; source < shape.mesh.material_ids.size(); ++source) {
      const int face = static_cast<int>(mesh.Corners.size() / 3);
      // The remainder lets corner 3 stand for corner 0, which closes the last edge.
      const auto index = [&](int corner) { return shape.mesh.indices[3 * source + corner % 3].vertex_index; };
      const Vec3 across = glm::cross(position(index(1)) - position(index(0)), position(index(2)) - position(index(0)));
      // A triangle without area has no direction, and normalising its zero vector would give NaN.
      const Vec3 normal = across == Vec3(0) ? Up : glm::normalize(across);
      for (int corner = 0; corner < 3; ++corner) {
        const int from = index(corner), to = index(corner + 1);
        mesh.Corners.push_back(
            {position(from), normal, PaintOf(reader.GetMaterials(), shape.mesh.material_ids[source])});
        mesh.Radius = std::max(mesh.Radius, glm::length(position(from)));
        // Sorting the two indices makes an edge the same in both directions: triangles 0-1-2 and
        // 2-1-3 share edge 1-2, and the second fills in Faces[1].
        const auto [entry, isNew] = edgeAt.try_emplace(std::minmax(from, to), mesh.Edges.size());
        if (isNew) {
          mesh.Edges.push_back({position(from), position(to), {face, -1}});
        } else {
          mesh.Edges[entry->second].Faces[1] = face;
        }
      }
    }
  }
  return mesh;
}

}  // namespace

const Mesh& Mesh::Load(std::string_view name) {
  // Map nodes stay in place, so references and the pointers by which Device keys its buffers
  // remain valid.
  static std::map<std::string, Mesh, std::less<>> meshes;
  const auto known = meshes.find(name);
  return known != meshes.end() ? known->second : meshes.emplace(name, Read(name)).first->second;
}

}  // namespace engine
