// Handles that go null.
//
// An `Entity` is anything that can be destroyed while others still point at it: objects, components, services. Keep a
// `Ref` to one, never a pointer, for longer than the current call. Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <utility>

namespace engine {

// Identifies one entity's life. Callbacks are tied to an owner through it.
class Lifetime {
 public:
  bool IsAlive() const { return _generation != 0 && Generations[_slot] == _generation; }

 private:
  friend class Entity;
  static std::uint32_t* Generations;

  std::uint32_t _slot = 0;
  std::uint32_t _generation = 0;
};

class Entity {
 public:
  Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() { EndLife(); }

  Lifetime Life() const { return _life; }
  bool IsAlive() const { return _life.IsAlive(); }

  // `callback`, made to do nothing once this entity is gone. Wrap whatever captures `this` and is handed to others.
  template <class Callback>
  auto Owned(Callback callback) const {
    return [life = _life, callback = std::move(callback)]<class... Args>(Args&&... args) mutable {
      if (life.IsAlive()) callback(std::forward<Args>(args)...);
    };
  }

 protected:
  // Nulls every handle now, ahead of the destructor.
  void EndLife();

 private:
  Lifetime _life;
};

[[noreturn]] void ThrowNullRef(const std::type_info& type);

// Reads as null once its entity is destroyed. Using a null one throws, which the frame loop logs as a bug.
// `T` may be an incomplete type wherever the handle is only stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target), _life(target ? target->Life() : Lifetime()) {}
  Ref(T& target) : Ref(&target) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  // A component stands for its object.
  template <class U>
  requires requires(U& component) {
    { component.Object() } -> std::same_as<T&>;
  }
  Ref(U& component) : Ref(component.Object()) {}

  T* Get() const { return _life.IsAlive() ? _target : nullptr; }
  explicit operator bool() const { return _life.IsAlive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!_life.IsAlive()) ThrowNullRef(typeid(Ref));
    return _target;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* _target = nullptr;
  Lifetime _life;
};

}  // namespace engine
