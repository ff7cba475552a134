/*
 * Writes a record as an MS-NRBF stream. Types gives the name and type code under which the stream
 * declares a C++ type, and Writer puts the values. A Write overload either puts a value on the
 * spot or puts a reference and queues the object behind it. WriteStream starts with the root and
 * works through the queue, which grows as objects bring in others, until it is empty. Queued work
 * refers to the record's own data, so the record must neither change nor go away before the stream
 * is complete.
 */
#include <deque>
#include <functional>
#include <map>

#include "core/save/progress_codec.h"
#include "core/save/saved_form.h"

namespace core {
namespace {

constexpr int32_t RootId = 1;
// Object ids go on from here: the root has 1, the library 2, and the next id handed out is 3.
constexpr int32_t LibraryId = 2;
const std::string GameLibrary = "Starhand";
const std::string SystemLibrary = "mscorlib";

// How the stream declares a member or an element of some C++ type.
struct DeclaredType {
  NrbfType Type;
  std::string Name;
  // Set for primitives and for arrays of them; PutTypeDetails tells them from the other types by
  // it.
  NrbfPrimitive Primitive = NrbfPrimitive::None;

  // Gives the form that a type has inside the brackets of a generic name, such as "[System.Int32,
  // mscorlib]". Types of the game name the game's library instead.
  std::string AsArgument() const {
    return "[" + Name + ", " + (Type == NrbfType::Class ? GameLibrary : SystemLibrary) + "]";
  }

  // An array of int becomes a PrimitiveArray called "System.Int32[]". An array of a game class
  // keeps the type Class and with it the library.
  DeclaredType ArrayOf() const {
    return {Type == NrbfType::Primitive ? NrbfType::PrimitiveArray : Type, Name + "[]", Primitive};
  }
};

// For a list of int the result is "System.Collections.Generic.List`1[[System.Int32, mscorlib]]":
// the outer brackets enclose the arguments, the inner ones a single argument.
DeclaredType Generic(const std::string& name, const DeclaredType& argument) {
  return {NrbfType::SystemClass, "System." + name + "`1[" + argument.AsArgument() + "]"};
}

DeclaredType Generic(const std::string& name, const DeclaredType& first, const DeclaredType& second) {
  return {NrbfType::SystemClass, "System." + name + "`2[" + first.AsArgument() + "," + second.AsArgument() + "]"};
}

// The array inside a list or a dictionary.
template <class Container>
struct ArrayView {
  const Container& Elements;
};

// A dictionary names the object that compares its keys; it has no fields.
template <class Key>
struct Comparer {};

// Carries a type as an empty value, so that Declare can be overloaded on it without an object of
// that type.
template <class T>
using Tag = std::type_identity<T>;

// A class, so that the overloads can call each other in any order.
struct Types {
  template <class T>
  static const DeclaredType& Of() {
    // Built once for each T and kept for good, so members can point to it and its address can
    // identify a class in _firstOfClass. WriteInstance asks with the plain type, because a
    // reference type would get a second copy at another address.
    static const DeclaredType type = Declare(Tag<std::remove_cvref_t<T>>{});
    return type;
  }

  static DeclaredType Declare(Tag<bool>) { return {NrbfType::Primitive, "System.Boolean", NrbfPrimitive::Boolean}; }
  static DeclaredType Declare(Tag<int>) { return {NrbfType::Primitive, "System.Int32", NrbfPrimitive::Int32}; }
  static DeclaredType Declare(Tag<int64_t>) { return {NrbfType::Primitive, "System.Int64", NrbfPrimitive::Int64}; }
  static DeclaredType Declare(Tag<float>) { return {NrbfType::Primitive, "System.Single", NrbfPrimitive::Single}; }
  static DeclaredType Declare(Tag<double>) { return {NrbfType::Primitive, "System.Double", NrbfPrimitive::Double}; }
  static DeclaredType Declare(Tag<engine::DateTime>) {
    return {NrbfType::Primitive, "System.DateTime", NrbfPrimitive::DateTime};
  }
  static DeclaredType Declare(Tag<std::string>) { return {NrbfType::String, "System.String"}; }

  template <class T>
  static DeclaredType Declare(Tag<T>) {
    // Records and enumerations end up here; the overloads for primitives, containers and wrappers
    // are better matches and win.
    return {NrbfType::Class, std::string(SavedForm<T>::ClassName)};
  }
  template <class T>
  static DeclaredType Declare(Tag<std::shared_ptr<T>>) {
    // A pointer is declared as the type it points to, for in the stream such a member is a
    // reference or null anyway.
    return Of<T>();
  }
  template <class T>
  static DeclaredType Declare(Tag<NullWhenEmpty<T>>) {
    return Of<T>();
  }
  template <class T>
  static DeclaredType Declare(Tag<LocalDate<T>>) {
    return Of<T>();
  }
  template <class T>
  static DeclaredType Declare(Tag<std::optional<T>>) {
    return Generic("Nullable", Of<T>());
  }
  template <class T>
  static DeclaredType Declare(Tag<std::vector<T>>) {
    return Generic("Collections.Generic.List", Of<T>());
  }
  template <class T>
  static DeclaredType Declare(Tag<Comparer<T>>) {
    return Generic("Collections.Generic.EnumEqualityComparer", Of<T>());
  }
  template <class T>
  static DeclaredType Declare(Tag<ArrayView<T>>) {
    return Of<typename T::value_type>().ArrayOf();
  }
  template <class T>
  static DeclaredType Declare(Tag<StoredAsArray<T>>) {
    return Of<typename T::value_type>().ArrayOf();
  }
  template <class T, size_t N>
  static DeclaredType Declare(Tag<std::array<T, N>>) {
    return Of<T>().ArrayOf();
  }
  template <class K, class V>
  static DeclaredType Declare(Tag<std::map<K, V>>) {
    return Generic("Collections.Generic.Dictionary", Of<K>(), Of<V>());
  }
  template <class K, class V>
  static DeclaredType Declare(Tag<std::pair<K, V>>) {
    // The pairs of a map have a const key, so K is const here; Of strips that before it declares
    // the key.
    return Generic("Collections.Generic.KeyValuePair", Of<K>(), Of<V>());
  }
};

// Values (enumerations, pairs, attributes) are written where they are used. Everything else is written as a
// reference and follows later at the top level, which is where the format wants arrays.
class Writer {
 public:
  std::string WriteStream(const Progress& progress) {
    // After the root's id come a header id of -1 and the format's version, 1.0.
    Put(NrbfRecord::Header, RootId, int32_t{-1}, int32_t{1}, int32_t{0});
    Put(NrbfRecord::Library, LibraryId);
    PutString(GameLibrary);
    WriteObject(RootId, progress);
    // An entry runs while it is still in the queue and may add others behind itself. A deque keeps
    // its elements in place when it grows at the end, so the running function stays valid; it is
    // removed afterwards.
    for (; !_deferred.empty(); _deferred.pop_front()) _deferred.front()();
    Put(NrbfRecord::End);
    // The buffer is moved out, so a Writer serves for one stream.
    return std::move(_bytes);
  }

 private:
  // Copies the values as they lie in memory. The type of an argument therefore decides its width
  // in the stream, which is why the callers spell out int32_t and uint8_t, and the machine must be
  // little-endian, as the format is.
  void Put(auto... values) { (_bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...); }

  void PutString(std::string_view text) {
    size_t length = text.size();
    // The length goes out seven bits at a time, lowest first, with the top bit set while others
    // follow: 300 becomes the bytes 0xAC and 0x02.
    for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
    Put(static_cast<uint8_t>(length));
    _bytes += text;
  }

  void PutDate(engine::DateTime time, NrbfDateKind kind) {
    const uint64_t ticks = (time - engine::EarliestDateTime).count();
    // The shift binds tighter than the |, so the kind lands in the top bits, above the ticks.
    Put(ticks | static_cast<uint64_t>(kind) << NrbfDateKindShift);
  }

  void PutTypeDetails(const DeclaredType& type) {
    // What follows depends on the type: a primitive has its code, a string nothing, a system class
    // its name, and a game class its name and library.
    if (type.Primitive != NrbfPrimitive::None) {
      Put(type.Primitive);
      return;
    }
    if (type.Type == NrbfType::String) return;
    PutString(type.Name);
    if (type.Type == NrbfType::Class) Put(LibraryId);
  }

  using Members = std::vector<std::pair<const char*, const DeclaredType*>>;

  void PutClass(int32_t id, const DeclaredType& type, const Members& members) {
    const bool isOurs = type.Type == NrbfType::Class;
    Put(isOurs ? NrbfRecord::ClassWithMembersAndTypes : NrbfRecord::SystemClassWithMembersAndTypes, id);
    PutString(type.Name);
    Put(static_cast<int32_t>(members.size()));
    // The format wants all names first, then all types, then all details, so the members are
    // walked three times.
    for (const auto& member : members) PutString(member.first);
    for (const auto& member : members) Put(member.second->Type);
    for (const auto& member : members) PutTypeDetails(*member.second);
    if (isOurs) Put(LibraryId);
  }

  // The first object of a class spells out its members; later ones point to that one.
  template <class T>
  void WriteInstance(int32_t id, auto fields) {
    const DeclaredType& type = Types::Of<T>();
    // One call both looks the class up and claims it for this id. The key is the address of the
    // declaration.
    if (const auto [first, isFirst] = _firstOfClass.try_emplace(&type, id); isFirst) {
      Members members;
      // `fields` runs twice for the first object of a class, here for names and types and below
      // for values. It must give the same fields in the same order both times, since the values
      // carry no names.
      fields([&](const char* name, const auto& value) { members.emplace_back(name, &Types::Of<decltype(value)>()); });
      PutClass(id, type, members);
    } else {
      Put(NrbfRecord::ClassWithId, id, first->second);
    }
    // Nested values write their own class descriptions from here, after this object's description
    // is complete.
    fields([this](const char*, const auto& value) { Write(value); });
  }

  template <SavedRecord T>
  void WriteObject(int32_t id, const T& record) {
    WriteInstance<T>(id, [&](auto&& field) { SavedForm<T>::Fields(record, field); });
  }

  template <class T>
  void WriteObject(int32_t id, const std::vector<T>& list) {
    WriteInstance<std::vector<T>>(id, [&](auto&& field) {
      // The view is a temporary, but the queued work keeps the list behind it. A field whose Write
      // queues a reference to the value itself must not be a temporary.
      field("_items", ArrayView<std::vector<T>>{list});
      // The array is written without spare slots, so _size equals its length.
      field("_size", static_cast<int>(list.size()));
      field("_version", 0);
    });
  }

  template <class K, class V>
  void WriteObject(int32_t id, const std::map<K, V>& map) {
    WriteInstance<std::map<K, V>>(id, [&](auto&& field) {
      field("Version", 0);
      field("Comparer", Comparer<K>{});
      field("HashSize", static_cast<int>(map.size()) + 1);  // readers ignore the pairs when this is 0
      field("KeyValuePairs", ArrayView<std::map<K, V>>{map});
    });
  }

  template <class Container>
  void WriteArray(int32_t id, const Container& elements) {
    const DeclaredType& type = Types::Of<typename Container::value_type>();
    const auto count = static_cast<int32_t>(elements.size());
    // Primitives have a compact record without shape and rank, in which the bare values follow
    // each other.
    if (type.Type == NrbfType::Primitive) {
      Put(NrbfRecord::PrimitiveArray, id, count);
    } else {
      Put(NrbfRecord::Array, id, /*shape*/ uint8_t{0}, /*rank*/ int32_t{1}, count, type.Type);
    }
    PutTypeDetails(type);
    for (const auto& element : elements) Write(element);
  }

  void Defer(auto write) {
    // The id is fixed when the reference is written, so the object can follow later under the same
    // one. The queue keeps the order, so objects appear in the order in which they were first
    // mentioned.
    const int32_t id = _nextId++;
    Put(NrbfRecord::Reference, id);
    _deferred.emplace_back([write, id] { write(id); });
  }

  // Values have negative ids: nothing may refer to them.
  int32_t ValueId() { return -_nextId++; }

  template <class T>
  void Write(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
      Put(value);
    } else if constexpr (SavedEnum<T>) {
      WriteInstance<T>(ValueId(), [&](auto&& field) { field("value__", static_cast<int>(value)); });
    } else {
      // The value is captured by reference and not copied, so it must live in the record or in
      // something the record owns.
      Defer([this, &value](int32_t id) { WriteObject(id, value); });
    }
  }

  void Write(const engine::DateTime& time) { PutDate(time, UtcKindOf(time)); }

  template <class T>
  void Write(const LocalDate<T>& date) {
    if (!date.Value) {
      Put(NrbfRecord::Null);
      return;
    }
    // The type of a nullable member does not tell the reader what follows, so the value brings its
    // own type code.
    Put(NrbfRecord::Primitive, NrbfPrimitive::DateTime);
    PutDate(*date.Value, NrbfDateKind::Local);
  }

  void Write(const std::string& text) {
    // A text is written where it is used. Equal texts are written again, each under its own id.
    Put(NrbfRecord::String, _nextId++);
    PutString(text);
  }

  // Without this overload the general template would queue the attributes as an object, whereas
  // the stream holds them in place as a value.
  void Write(const CardTypeAttributesStruct& attributes) { WriteObject(ValueId(), attributes); }

  template <class K, class V>
  void Write(const std::pair<K, V>& pair) {
    WriteInstance<std::pair<K, V>>(ValueId(), [&](auto&& field) {
      field("key", pair.first);
      field("value", pair.second);
    });
  }

  template <class Key>
  void Write(const Comparer<Key>&) {
    // The comparer has no content, so the queued work needs nothing from the map. Its class is
    // still described once, with zero members.
    Defer([this](int32_t id) { WriteInstance<Comparer<Key>>(id, [](auto&&) {}); });
  }

  template <class T>
  void Write(const std::optional<T>& value) {
    if (!value) {
      Put(NrbfRecord::Null);
      return;
    }
    // An enumeration comes as an object that names its class, so only the primitives need a type
    // code in front.
    if constexpr (!SavedEnum<T>) Put(NrbfRecord::Primitive, Types::Of<T>().Primitive);
    Write(*value);
  }

  template <class T>
  void Write(const std::shared_ptr<T>& record) {
    if (record) {
      // The object is written anew for each pointer to it, so sharing within the record is not
      // preserved.
      Write(*record);
    } else {
      Put(NrbfRecord::Null);
    }
  }

  template <class T>
  void Write(const NullWhenEmpty<T>& field) {
    if (field.Value.empty()) {
      Put(NrbfRecord::Null);
    } else {
      Write(field.Value);
    }
  }

  template <class T>
  void Write(const StoredAsArray<T>& array) {
    if (array.Value.empty()) {
      Put(NrbfRecord::Null);
    } else {
      Write(ArrayView<T>{array.Value});
    }
  }

  template <class T, size_t N>
  void Write(const std::array<T, N>& array) {
    Write(ArrayView<std::array<T, N>>{array});
  }

  template <class Container>
  void Write(const ArrayView<Container>& array) {
    // The container is captured, not the view, which is gone by the time the queue is worked
    // through.
    Defer([this, &elements = array.Elements](int32_t id) { WriteArray(id, elements); });
  }

  std::string _bytes;
  int32_t _nextId = LibraryId + 1;
  std::map<const DeclaredType*, int32_t> _firstOfClass;
  std::deque<std::function<void()>> _deferred;
};

}  // namespace

std::string ProgressToByteArray(const Progress& progress) { return Writer().WriteStream(progress); }

}  // namespace core
