// Scenes: named sets of root objects. One single scene is active; overlays lie on top of it in the order loaded.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

class Scene : public Entity {
 public:
  explicit Scene(std::string_view name) : _name(name) {}

  const std::string& Name() const { return _name; }
  const std::vector<GameObject*>& Roots() const { return _roots; }
  GameObject& Add(std::string_view name, Vec3 position = {});

  // The component of the first root object that has one of that type, or null.
  template <class T>
  T* FindRoot() const {
    for (GameObject* root : _roots) {
      if (T* found = root->Get<T>()) return found;
    }
    return nullptr;
  }

 private:
  friend class GameObject;

  std::string _name;
  std::vector<GameObject*> _roots;
};

using SceneBuilder = std::function<void(Scene&)>;

// Gives the builder of a scene name, or an empty one when there is no such scene.
using SceneCatalog = std::function<SceneBuilder(std::string_view name)>;

// Requests are carried out in order at the start of the next frame. A load calls back once every active component of
// the new scene has started. No callback runs after its `owner` is gone.
class Scenes {
 public:
  using Loaded = std::function<void(Scene&)>;

  // Replaces the active scene and all overlays. Overlay loads still under way are cancelled and never call back.
  static void Load(const Entity& owner, std::string_view name, Loaded loaded = nullptr);
  static void LoadAdditive(const Entity& owner, std::string_view name, Loaded loaded = nullptr);
  // Removes the newest overlay of that name; calls back also when there is none.
  static void Unload(const Entity& owner, std::string_view name, std::function<void()> unloaded = nullptr);

  static bool Exists(std::string_view name);
  // Some request has not been carried out yet.
  static bool IsBusy();

  static Scene& Active();
  // Holds the objects that outlive scene changes.
  static Scene& Persistent();
  static Scene* Find(std::string_view name);
  // The active scene, its overlays, then the persistent scene: the order of drawing.
  static std::vector<Scene*> All();

  // For the frame loop.
  static void Open(SceneCatalog catalog);
  static void CarryOutRequests();
  static void Close();
};

}  // namespace engine
