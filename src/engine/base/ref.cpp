/*
 * Gives each entity a slot and that slot's current generation. A handle is alive while the two
 * generations match; ending a life raises the slot's number and frees the slot for reuse. A handle
 * to generation 1 thus stays null when the next entity takes the slot with generation 2.
 */
#include "engine/base/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Slots {
  std::vector<std::uint32_t> Generations;
  std::vector<std::uint32_t> Free;
};

// Never freed: entities with static storage may outlive every other static.
Slots& AllSlots() {
  static auto* slots = new Slots;
  return *slots;
}

}  // namespace

std::uint32_t* Lifetime::Generations = nullptr;

Entity::Entity() {
  auto& [generations, free] = AllSlots();
  if (free.empty()) {
    free.push_back(generations.size());
    // Starts at 1, because 0 marks a `Lifetime` that belongs to no entity.
    generations.push_back(1);
    // Growing the vector may move its data, which `IsAlive` reads through this pointer.
    Lifetime::Generations = generations.data();
  }
  _life._slot = free.back();
  _life._generation = generations[_life._slot];
  free.pop_back();
}

void Entity::EndLife() {
  // The destructor calls this again after an early end; freeing the slot twice would give it to
  // two entities.
  if (!IsAlive()) return;
  ++AllSlots().Generations[_life._slot];
  AllSlots().Free.push_back(_life._slot);
}

void ThrowNullRef(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), free);
  throw std::logic_error(std::string("null ") + (name ? name.get() : type.name()) + " used");
}

}  // namespace engine
