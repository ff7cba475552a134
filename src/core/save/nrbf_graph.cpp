/*
 * Reads the stream in one forward pass and fills the graph's list of classes and its map of
 * objects by id. ReadObject enters each object in the map, and an object nested in another comes
 * back to it through ReadValue, one level deeper. References are kept as bare ids, so they may
 * point forward or form cycles; Resolve looks them up on request. A single budget of slots, as
 * large as the stream, is shared by all classes, instances and arrays.
 */
#include "core/save/nrbf_graph.h"

#include <algorithm>
#include <cstring>

namespace core {
namespace {

// Saved games nest three or four levels deep; the bound only protects the stack.
constexpr int MaxDepth = 32;

// The order matters: ReadArray takes every shape from SingleOffset on to carry lower bounds.
enum class ArrayShape : uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

}  // namespace

class NrbfGraph::Parser {
 public:
  Parser(std::string_view bytes, NrbfGraph& graph) : _rest(bytes), _slotsLeft(bytes.size()), _graph(graph) {}

  void ParseStream() {
    Require(Read<NrbfRecord>() == NrbfRecord::Header, "no stream header");
    // The id is only noted here. Whether such an object exists shows when Resolve is asked for it.
    _graph._rootId = Read<int32_t>();
    Read<int32_t>();  // the header's id, for remote calls only
    Require(Read<int32_t>() == 1 && Read<int32_t>() == 0, "unknown format version");
    for (NrbfRecord record = NextRecord(); record != NrbfRecord::End; record = NextRecord()) ReadObject(record, 0);
  }

 private:
  std::string_view Take(size_t count) {
    // All reading goes through this function, so this check is what keeps the parser inside the
    // bytes.
    Require(count <= _rest.size(), "the stream ends early");
    const std::string_view taken = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return taken;
  }

  template <class T>
  T Read() {
    T value;
    // Copying avoids a misaligned access, as a value can start at any byte.
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }

  // The length comes first, seven bits at a time.
  std::string_view ReadString() {
    size_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const auto byte = Read<uint8_t>();
      // The lowest bits come first: the bytes AC 02 give 44 + (2 << 7) = 300. A byte below 80 ends
      // the length, and at most five are read.
      length |= size_t{byte & 0x7Fu} << shift;
      if (byte < 0x80) return Take(length);
    }
    throw DamagedSave("endless string length");
  }

  size_t ReadCount() {
    const auto count = Read<int32_t>();
    // The check precedes the conversion to size_t, which would turn -1 into an enormous count.
    Require(count >= 0, "negative count");
    return count;
  }

  // A run of nulls takes five bytes however long it is, so the bytes left do not bound a count. Instead the whole
  // stream may declare one member or element for each of its bytes.
  size_t Claim(size_t slots) {
    Require(slots <= _slotsLeft, "more values than the stream can hold");
    _slotsLeft -= slots;
    return slots;
  }

  // Classes are told apart by name alone, so libraries are skipped.
  NrbfRecord NextRecord() {
    auto record = Read<NrbfRecord>();
    while (record == NrbfRecord::Library) {
      Read<int32_t>();
      ReadString();
      record = Read<NrbfRecord>();
    }
    return record;
  }

  NrbfPrimitive ReadPrimitiveType() {
    const auto type = Read<NrbfPrimitive>();
    Require(type != NrbfPrimitive::None, "unknown primitive type");
    return type;
  }

  NrbfValue ReadPrimitive(NrbfPrimitive type) {
    // Narrow values are widened without their sign: an Int32 of -1 is kept as FFFFFFFF, so whoever
    // uses the bits must narrow them first.
    const auto value = [type](uint64_t bits) { return NrbfValue{.Primitive = type, .Bits = bits}; };
    using enum NrbfPrimitive;
    switch (type) {
      case Boolean:
      case Byte:
      case SByte: return value(Read<uint8_t>());
      case Int16:
      case UInt16: return value(Read<uint16_t>());
      case Int32:
      case UInt32:
      case Single: return value(Read<uint32_t>());
      case Int64:
      case UInt64:
      case Double:
      case TimeSpan:
      case DateTime: return value(Read<uint64_t>());
      // No record has a member of these two types: they are only stepped over.
      case Char: Take(std::max(std::countl_one(Read<uint8_t>()) - 1, 0)); return value(0);
      // A decimal is stored as text with a length in front.
      case Decimal: ReadString(); return value(0);
      default: throw DamagedSave("unknown primitive type");
    }
  }

  // Reads what follows a declared type. Returns the primitive type if values of it are stored bare.
  NrbfPrimitive ReadTypeDetails(NrbfType type) {
    using enum NrbfType;
    switch (type) {
      case Primitive: return ReadPrimitiveType();
      case PrimitiveArray: ReadPrimitiveType(); break;
      case SystemClass: ReadString(); break;
      case Class:
        ReadString();
        Read<int32_t>();
        break;
      case String:
      case Object:
      case ObjectArray:
      case StringArray: break;
      default: throw DamagedSave("unknown member type");
    }
    return NrbfPrimitive::None;
  }

  const NrbfClass& ReadClass(NrbfRecord record) {
    // Instances keep pointers to their class. A deque leaves these valid as it grows at the end,
    // which a vector would not.
    NrbfClass& type = _graph._classes.emplace_back();
    type.Name = ReadString();
    type.Members.resize(Claim(ReadCount()));
    for (auto& member : type.Members) member.Name = ReadString();
    // The type bytes of all members stand together, and the details follow in a second series,
    // only for the types that have them.
    const std::string_view declared = Take(type.Members.size());
    for (size_t i = 0; i < declared.size(); ++i) {
      type.Members[i].Primitive = ReadTypeDetails(static_cast<NrbfType>(declared[i]));
    }
    if (record == NrbfRecord::ClassWithMembersAndTypes) Read<int32_t>();  // its library
    return type;
  }

  void ReadInstance(NrbfObject& object, const NrbfClass& type, int depth) {
    // The class is set before the members are read, so a nested object can already name this one
    // as the source of its class.
    object.Class = &type;
    // Each instance claims its slots anew, since ClassWithId repeats no names: 100 instances of a
    // class with 50 members use up 5000.
    object.Values.reserve(Claim(type.Members.size()));
    for (const auto& member : type.Members) {
      const bool bare = member.Primitive != NrbfPrimitive::None;
      object.Values.push_back(bare ? ReadPrimitive(member.Primitive) : ReadValue(NextRecord(), depth));
    }
  }

  void ReadElements(NrbfObject& array, size_t count, NrbfPrimitive bareType, int depth) {
    array.Is = NrbfObject::Kind::Array;
    // The elements start out as null, so a run of nulls only has to move the index.
    array.Values.resize(Claim(count));
    for (size_t i = 0; i < count;) {
      if (bareType != NrbfPrimitive::None) {
        array.Values[i++] = ReadPrimitive(bareType);
        continue;
      }
      const NrbfRecord record = NextRecord();
      if (record != NrbfRecord::NullRun && record != NrbfRecord::ShortNullRun) {
        array.Values[i++] = ReadValue(record, depth);
        continue;
      }
      // A run of zero leaves the index in place but has consumed bytes, so the loop still ends.
      i += record == NrbfRecord::NullRun ? ReadCount() : Read<uint8_t>();
      Require(i <= count, "nulls run past the end of an array");
    }
  }

  // An array of any shape; one of several dimensions is flattened.
  void ReadArray(NrbfObject& array, int depth) {
    const auto shape = Read<ArrayShape>();
    Require(shape <= ArrayShape::RectangularOffset, "unknown array shape");
    const size_t rank = ReadCount();
    uint64_t count = 1;
    for (size_t i = 0; i < rank; ++i) {
      count *= ReadCount();
      // Checking after every factor keeps the product small enough that the next multiplication
      // cannot overflow. Sizes of 3 and 4 give 12 elements.
      Require(count <= _slotsLeft, "more values than the stream can hold");
    }
    // The lower bounds, one per dimension, are skipped; elements are numbered from zero.
    if (shape >= ArrayShape::SingleOffset) Take(rank * sizeof(int32_t));
    ReadElements(array, count, ReadTypeDetails(Read<NrbfType>()), depth);
  }

  NrbfValue ReadValue(NrbfRecord record, int depth) {
    switch (record) {
      case NrbfRecord::Null: return {};
      case NrbfRecord::Reference: return {.ObjectId = Read<int32_t>()};
      case NrbfRecord::Primitive: return ReadPrimitive(ReadPrimitiveType());
      default: return {.ObjectId = ReadObject(record, depth + 1)};
    }
  }

  int32_t ReadObject(NrbfRecord record, int depth) {
    Require(depth <= MaxDepth, "objects nested too deeply");
    const auto id = Read<int32_t>();
    // The entry is made before the contents are read, so a nested object that reuses the id is
    // caught. Entries of a std::map stay in place, which keeps the reference to this one valid
    // while nested objects are added.
    const auto [entry, isNew] = _graph._objects.try_emplace(id);
    // Zero is refused because NrbfValue uses it to mean that there is no object.
    Require(isNew && id != 0, "object id used twice");
    NrbfObject& object = entry->second;

    using enum NrbfRecord;
    switch (record) {
      case ClassWithMembersAndTypes:
      case SystemClassWithMembersAndTypes: ReadInstance(object, ReadClass(record), depth); break;
      case ClassWithId: ReadInstance(object, ClassOf(Read<int32_t>()), depth); break;
      case String:
        object = {.Is = NrbfObject::Kind::String, .Class = nullptr, .Values = {}, .Text = ReadString()};
        break;
      case Array: ReadArray(object, depth); break;
      case ObjectArray:
      case StringArray: ReadElements(object, ReadCount(), NrbfPrimitive::None, depth); break;
      case PrimitiveArray: {
        // The count needs a statement of its own: it precedes the type in the stream, and C++ does
        // not fix the order in which arguments are evaluated.
        const size_t count = ReadCount();
        ReadElements(object, count, ReadPrimitiveType(), depth);
        break;
      }
      // Among these are classes without member types, which only the program that wrote them can step over.
      default: throw DamagedSave("unexpected record");
    }
    return id;
  }

  const NrbfClass& ClassOf(int32_t objectId) const {
    const NrbfClass* type = _graph.Resolve({.ObjectId = objectId}, NrbfObject::Kind::Instance).Class;
    // An object that names its own id finds its fresh entry, which is an instance by default but
    // has no class yet.
    Require(type != nullptr, "an object takes its class from itself");
    return *type;
  }

  std::string_view _rest;
  size_t _slotsLeft;
  NrbfGraph& _graph;
};

NrbfGraph::NrbfGraph(std::string_view bytes) { Parser(bytes, *this).ParseStream(); }

const NrbfObject& NrbfGraph::Resolve(NrbfValue value, NrbfObject::Kind kind) const {
  // Nulls and primitives carry the id 0, which no object can have, so passing one throws as a
  // missing object.
  const auto found = _objects.find(value.ObjectId);
  Require(found != _objects.end(), "an object is missing");
  Require(found->second.Is == kind, "an object is of the wrong kind");
  return found->second;
}

}  // namespace core
