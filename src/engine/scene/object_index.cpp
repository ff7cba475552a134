/*
 * Finds objects by a key such as a name or tag, with a list per key in the order the objects took
 * it; inactive ones stay listed and are skipped by the searches.
 */
#include "engine/scene/object_index.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/game_object.h"

namespace engine {

void ObjectIndex::Move(GameObject& object, std::string& key, std::string_view to) {
  // Needs the old key, so it runs before the assignment. An object that takes a new key goes to
  // the end of that list.
  Remove(object, key);
  key = to;
  if (!key.empty() && object.IsAlive()) _objects[key].push_back(&object);
}

void ObjectIndex::Remove(GameObject& object, std::string_view key) {
  const auto entry = _objects.find(key);
  if (entry == _objects.end()) return;
  std::erase(entry->second, &object);
  // No empty list is kept, so keys no longer used take no room.
  if (entry->second.empty()) _objects.erase(entry);
}

GameObject* ObjectIndex::First(std::string_view key) const {
  const auto entry = _objects.find(key);
  if (entry == _objects.end()) return nullptr;
  const auto found = std::ranges::find_if(entry->second, &GameObject::IsActiveInHierarchy);
  return found == entry->second.end() ? nullptr : *found;
}

std::vector<GameObject*> ObjectIndex::All(std::string_view key) const {
  std::vector<GameObject*> found;
  if (const auto entry = _objects.find(key); entry != _objects.end()) {
    std::ranges::copy_if(entry->second, std::back_inserter(found), &GameObject::IsActiveInHierarchy);
  }
  return found;
}

}  // namespace engine
