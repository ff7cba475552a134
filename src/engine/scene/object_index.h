// Objects by name or by tag, so that a search does not walk the scene.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class ObjectIndex {
 public:
  // Files `object` under `to` instead of `key`, and updates `key`. An empty key is not filed.
  void Move(GameObject& object, std::string& key, std::string_view to);
  void Remove(GameObject& object, std::string_view key);

  // Active objects only.
  GameObject* First(std::string_view key) const;
  std::vector<GameObject*> All(std::string_view key) const;

 private:
  std::map<std::string, std::vector<GameObject*>, std::less<>> _objects;
};

}  // namespace engine
