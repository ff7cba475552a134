// An MS-NRBF stream parsed into plain nodes, without regard to what its classes mean.
//
// The bytes are treated as hostile: nothing is instantiated by name, the memory used is proportional to their size,
// nesting is bounded, and references are followed only on request, so cycles are harmless. Every fault throws
// DamagedSave. The graph points into the bytes, which must outlive it.
#pragma once

#include <deque>
#include <map>
#include <string_view>
#include <vector>

#include "core/save/nrbf_format.h"

namespace core {

// A member of an object or an element of an array: a primitive, a reference to an object, or null.
struct NrbfValue {
  NrbfPrimitive Primitive = NrbfPrimitive::None;
  int32_t ObjectId = 0;
  uint64_t Bits = 0;  // the primitive's bytes, as in the stream

  bool IsNull() const { return Primitive == NrbfPrimitive::None && ObjectId == 0; }
};

struct NrbfClass {
  struct Member {
    std::string_view Name;
    NrbfPrimitive Primitive = NrbfPrimitive::None;  // None: the value comes as a record of its own
  };

  std::string_view Name;
  std::vector<Member> Members;
};

struct NrbfObject {
  enum class Kind { Instance, Array, String };

  Kind Is = Kind::Instance;
  const NrbfClass* Class = nullptr;  // of an instance
  std::vector<NrbfValue> Values;     // an instance's members or an array's elements
  std::string_view Text;             // of a string
};

class NrbfGraph {
 public:
  explicit NrbfGraph(std::string_view bytes);

  NrbfValue Root() const { return {.ObjectId = _rootId}; }

  // The object that `value` refers to, which must be of that kind.
  const NrbfObject& Resolve(NrbfValue value, NrbfObject::Kind kind) const;

 private:
  class Parser;

  int32_t _rootId = 0;
  std::deque<NrbfClass> _classes;
  std::map<int32_t, NrbfObject> _objects;  // not hashed: the stream chooses the ids, and could make them collide
};

}  // namespace core
