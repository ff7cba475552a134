/*
 * Rebuilds a record from the object graph of a stream and throws DamagedSave when something does
 * not fit. NrbfGraph resolves the references, and Reader descends from the root through overloads
 * of Read, chosen by the type of the target. For a record, SavedForm lists the fields and
 * ReadMember looks each one up by name, so the order in the stream does not matter. Objects,
 * arrays and texts are charged to one shared budget as they are visited. ByteArrayToProgress then
 * fills and checks the result before it hands it out.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include "core/save/nrbf_graph.h"
#include "core/save/progress_check.h"
#include "core/save/progress_codec.h"
#include "core/save/saved_form.h"

namespace core {
namespace {

// An object that is referred to many times is copied each time, so a small stream could ask for a huge record.
// Honest streams visit well under one value per byte, even those in which all ships share one attribute table.
constexpr size_t VisitsPerByte = 4;

constexpr uint64_t MaxTicks = 3'155'378'975'999'999'999;  // the end of the year 9999

// Copies the graph into the record. The record's types decide what is made, and none of them contains itself, so no
// cycle in the graph can make this recurse without end.
class Reader {
 public:
  // A stream of 50'000 bytes may cause 200'000 visits.
  explicit Reader(std::string_view bytes) : _graph(bytes), _visitsLeft(bytes.size() * VisitsPerByte) {}

  // The result is not null: the overload for shared pointers makes the object before it reads into
  // it, and failures throw.
  std::shared_ptr<Progress> ReadRoot() {
    std::shared_ptr<Progress> progress;
    Read(_graph.Root(), progress);
    return progress;
  }

 private:
  void Visit(size_t count) {
    // The comparison comes first because the counter is unsigned and would wrap around to a huge
    // budget.
    if (count > _visitsLeft) throw DamagedSave("the record is larger than the stream can hold");
    _visitsLeft -= count;
  }

  // The names of generic classes go on with their arguments and libraries, which differ from writer to writer.
  const NrbfObject& Instance(NrbfValue value, std::string_view className) {
    const NrbfObject& object = _graph.Resolve(value, NrbfObject::Kind::Instance);
    // The extra 1 charges for the object itself, or objects without fields could be visited
    // without limit.
    Visit(object.Values.size() + 1);
    const std::string_view name = object.Class->Name;
    // A name that ends in a backtick is a prefix: "System.Collections.Generic.List`" accepts a
    // list of whatever element type. Other names must match in full.
    const bool matches = className.ends_with('`') ? name.starts_with(className) : name == className;
    if (!matches) throw DamagedSave("expected a " + std::string(className));
    return object;
  }

  std::span<const NrbfValue> Elements(NrbfValue value) {
    // Null reads as no elements, which is how the writer stores an empty StoredAsArray.
    if (value.IsNull()) return {};
    const auto& elements = _graph.Resolve(value, NrbfObject::Kind::Array).Values;
    Visit(elements.size());
    return elements;
  }

  // Null when the class has no such member.
  static NrbfValue Member(const NrbfObject& object, std::string_view name) {
    const auto& members = object.Class->Members;
    const auto found = std::ranges::find(members, name, &NrbfClass::Member::Name);
    // Values stand in the order of the class's members, so a member's position is also the index
    // of its value.
    return found == members.end() ? NrbfValue{} : object.Values[found - members.begin()];
  }

  void ReadMember(const NrbfObject& object, std::string_view name, auto&& target) {
    const NrbfValue value = Member(object, name);
    // An absent member stays at zero, which not every enumeration has a name for.
    if (value.IsNull()) {
      CheckNamed(target);
    } else {
      Read(value, target);
    }
  }

  template <class T>
  static void CheckNamed(const T& value) {
    if constexpr (requires { Enumerators(value); }) {
      if (EnumName(value).empty()) throw DamagedSave("impossible " + std::string(SavedForm<T>::ClassName));
    }
  }

  // Nothing is converted: an Int32 where the record has an int64_t is refused, even if the number
  // would fit.
  static uint64_t Bits(NrbfValue value, NrbfPrimitive type) {
    if (value.Primitive != type) throw DamagedSave("a member is of the wrong type");
    return value.Bits;
  }

  template <class Real>
  static Real Finite(Real number) {
    if (!std::isfinite(number)) throw DamagedSave("a number is not finite");
    return number;
  }

  void Read(NrbfValue value, bool& target) { target = Bits(value, NrbfPrimitive::Boolean) != 0; }
  // The cast keeps the low 32 bits, so 0xFFFFFFFF becomes -1.
  void Read(NrbfValue value, int& target) { target = static_cast<int>(Bits(value, NrbfPrimitive::Int32)); }
  void Read(NrbfValue value, int64_t& target) { target = static_cast<int64_t>(Bits(value, NrbfPrimitive::Int64)); }

  void Read(NrbfValue value, float& target) {
    target = Finite(std::bit_cast<float>(static_cast<uint32_t>(Bits(value, NrbfPrimitive::Single))));
  }

  void Read(NrbfValue value, double& target) {
    target = Finite(std::bit_cast<double>(Bits(value, NrbfPrimitive::Double)));
  }

  void Read(NrbfValue value, engine::DateTime& target) {
    const uint64_t bits = Bits(value, NrbfPrimitive::DateTime);
    // The bits from NrbfDateKindShift up hold the kind. They are masked off and not kept, so a
    // local date comes out with its local clock reading.
    const uint64_t ticks = bits & ((uint64_t{1} << NrbfDateKindShift) - 1);
    if (ticks > MaxTicks) throw DamagedSave("a date is out of range");
    target = engine::EarliestDateTime + engine::TimeSpan(ticks);
  }

  void Read(NrbfValue value, std::string& target) {
    const std::string_view text = _graph.Resolve(value, NrbfObject::Kind::String).Text;
    // A text that many members refer to is copied for each of them, so its length counts every
    // time.
    Visit(text.size());
    target = text;
  }

  template <SavedEnum T>
  void Read(NrbfValue value, T& target) {
    int number = 0;
    // An enumeration is stored as an object with the single member value__. Without that member
    // the number stays 0, which must have a name as well.
    ReadMember(Instance(value, SavedForm<T>::ClassName), "value__", number);
    target = static_cast<T>(number);
    CheckNamed(target);
  }

  template <SavedRecord T>
  void Read(NrbfValue value, T& record) {
    const NrbfObject& object = Instance(value, SavedForm<T>::ClassName);
    SavedForm<T>::Fields(record, [&](const char* name, auto&& field) { ReadMember(object, name, field); });
  }

  template <class T>
  void Read(NrbfValue value, std::optional<T>& target) {
    // ReadMember does not come here for a null, so an optional field without a value stays empty.
    Read(value, target.emplace());
  }

  template <class T>
  void Read(NrbfValue value, std::shared_ptr<T>& target) {
    // Each reference gets a new object, so ships that share one table in the stream have separate
    // ones in the record.
    target = std::make_shared<T>();
    Read(value, *target);
  }

  template <class T>
  void Read(NrbfValue value, NullWhenEmpty<T> field) {
    Read(value, field.Value);
  }

  void Read(NrbfValue value, LocalDate<std::optional<engine::DateTime>> date) { Read(value, date.Value); }

  template <class T>
  void Read(NrbfValue value, StoredAsArray<T> array) {
    // The wrapper is passed by value, so its Value has to refer to the record's own field for the
    // elements to arrive there.
    for (const NrbfValue& element : Elements(value)) Read(element, array.Value.emplace_back());
  }

  template <class T, size_t Size>
  void Read(NrbfValue value, std::array<T, Size>& array) {
    const auto elements = Elements(value);
    // A null member does not get this far: ReadMember leaves the array as it was, and
    // FillMissingEntries can then supply its entries.
    if (elements.size() != Size) throw DamagedSave("an array is of the wrong size");
    for (size_t i = 0; i < Size; ++i) Read(elements[i], array[i]);
  }

  template <class T>
  void Read(NrbfValue value, std::vector<T>& list) {
    const NrbfObject& object = Instance(value, "System.Collections.Generic.List`");
    const auto items = Elements(Member(object, "_items"));
    int size = 0;
    ReadMember(object, "_size", size);
    // The array may have spare slots behind the list's elements: with 8 slots and a _size of 5,
    // five are read. The check must precede first(), which is undefined beyond the end of the
    // span.
    if (size < 0 || size > std::ssize(items)) throw DamagedSave("a list is longer than its array");
    for (const NrbfValue& item : items.first(size)) Read(item, list.emplace_back());
  }

  template <class Key, class Value>
  void Read(NrbfValue value, std::map<Key, Value>& map) {
    const NrbfObject& object = Instance(value, "System.Collections.Generic.Dictionary`");
    for (const NrbfValue& element : Elements(Member(object, "KeyValuePairs"))) {
      const NrbfObject& pair = Instance(element, "System.Collections.Generic.KeyValuePair`");
      Key key;
      // The key comes first because the value is read straight into its place in the map. For an
      // enumeration, this also refuses numbers without a name.
      Read(Member(pair, "key"), key);
      Read(Member(pair, "value"), map[key]);
    }
  }

  NrbfGraph _graph;
  size_t _visitsLeft;
};

}  // namespace

std::shared_ptr<Progress> ByteArrayToProgress(std::string_view bytes) {
  // The size is checked before the graph is built, since building it takes memory in proportion to
  // the stream.
  Require(bytes.size() <= MaxSaveBytes, "it is larger than any record");
  std::shared_ptr<Progress> progress = Reader(bytes).ReadRoot();
  // Filling has to precede the check, or a record from a layout without some of these entries
  // would be refused as damaged.
  FillMissingEntries(*progress);
  CheckPlayable(*progress);
  return progress;
}

}  // namespace core
