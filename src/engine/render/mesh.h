// A flat-shaded model from assets/models, with the edges that its ink outline is found among.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct Mesh {
  struct Corner {
    Vec3 Position;
    Vec3 Normal;
    Vec4 Paint;  // red, green, blue, and 1 where the surface glows
  };

  struct Edge {
    Vec3 From;
    Vec3 To;
    int Faces[2];  // the second is -1 at the rim of an open surface
  };

  // "ship_fighter" is assets/models/ship_fighter.obj. Loaded once and kept; a missing one is a `FatalError`.
  static const Mesh& Load(std::string_view name);

  std::vector<Corner> Corners;  // three a face
  std::vector<Edge> Edges;
  float Radius = 0;  // about the origin
};

}  // namespace engine
