// The vocabulary of MS-NRBF, the binary object-graph format of saved games, shared by its reader and its writer.
#pragma once

#include <bit>
#include <cstdint>
#include <stdexcept>

namespace core {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from the stream as they are");

// The bytes are not a record that the game can use; what() says why.
struct DamagedSave : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline void Require(bool condition, const char* fault) {
  if (!condition) throw DamagedSave(fault);
}

enum class NrbfRecord : uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  String = 6,
  Array = 7,
  Primitive = 8,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  ShortNullRun = 13,
  NullRun = 14,
  PrimitiveArray = 15,
  ObjectArray = 16,
  StringArray = 17,
};

// How a class declares a member, or an array its elements.
enum class NrbfType : uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray
};

enum class NrbfPrimitive : uint8_t {
  None = 0,
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// A date-time is 62 bits of 100 ns ticks since the year 1, under 2 bits of kind.
enum class NrbfDateKind : uint8_t { Unspecified, Utc, Local };
inline constexpr int NrbfDateKindShift = 62;

}  // namespace core
