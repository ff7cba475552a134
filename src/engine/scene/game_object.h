// A node of the scene tree: a name, a tag, a pose, children and components.
//
// Objects are made by `Scene::Add`, `GameObject::AddChild` and `Instantiate`, and end by `Destroy` or with their scene.
// Pointers and references to them are good for the current frame; keep a `Ref` for longer.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {

class Scene;

class GameObject final : public Entity {
 public:
  const std::string& Name() const { return _name; }
  void SetName(std::string_view name);
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string_view tag);

  bool IsActive() const { return _active; }
  bool IsActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);

  // The tree. Copy `Children()` before a loop that destroys or moves them.
  Scene& GetScene() const;
  GameObject* Parent() const { return _parent; }
  const std::vector<GameObject*>& Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  GameObject& AddChild(std::string_view name, Vec3 localPosition = {});
  // Becomes the last child, keeping its local pose.
  void SetParent(GameObject& parent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }
  bool IsInside(const GameObject& ancestor) const;
  // Moves the object, as a root, to the scene that is never unloaded.
  void KeepAcrossScenes();

  // The pose. Widgets use only the scale; their place is `Widget::Place`.
  Vec3 LocalPosition() const { return _local.Position; }
  Quat LocalRotation() const { return _local.Rotation; }
  Vec3 LocalScale() const { return _local.Scale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetScale(float scale) { SetLocalScale(Vec3(scale)); }
  Vec3 Position() const { return WorldPose().Position; }
  Quat Rotation() const { return WorldPose().Rotation; }
  Vec3 Scale() const { return WorldPose().Scale; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 DrawnPosition() const;
  // Changes whenever the world pose may have.
  unsigned PoseVersion() const { return _poseVersion; }

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  // The first component of that type, or null.
  template <class T>
  T* Get() const {
    for (Component* component : _components) {
      if (auto* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
  }

  // As `Get`, looking at this object first and then upwards.
  template <class T>
  T* GetInParent() const {
    T* found = Get<T>();
    return found || !_parent ? found : _parent->GetInParent<T>();
  }

  // As `Get`, looking at this object first and then at its descendants, active or not.
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (std::size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->GetInChildren<T>();
    return found;
  }

  const std::vector<Component*>& Components() const { return _components; }

  // This object, then all its descendants in tree order, active or not.
  void Visit(const std::function<void(GameObject&)>& visit);

  // The physics layer, 0 to 31, of the colliders on this object.
  int Layer = 0;

  // Added to the position of the object and its descendants when they are drawn; `RigidBody` smooths its steps by it.
  Vec3 DrawOffset;

 private:
  friend class Scene;
  friend class World;

  struct Pose {
    Vec3 Position;
    Quat Rotation;
    Vec3 Scale{1};
  };

  GameObject(std::string_view name, Scene* scene, GameObject* parent);

  Component& Attach(std::unique_ptr<Component> component);
  std::vector<GameObject*>& Siblings() const;
  void MoveTo(Scene* scene, GameObject* parent);
  void RefreshActivity();
  void PoseChanged();
  const Pose& WorldPose() const;

  std::string _name;
  std::string _tag;
  Scene* _scene;  // of a root only
  GameObject* _parent;
  std::vector<GameObject*> _children;
  std::vector<Component*> _components;
  Pose _local;
  mutable Pose _world;
  mutable bool _worldIsStale = true;
  unsigned _poseVersion = 0;
  bool _active = true;
  bool _activeInHierarchy = true;
  bool _dying = false;
};

// Fills an empty object with components and children.
using Template = std::function<void(GameObject&)>;

// Makes an object from a template, as a root of the active scene or as the last child of `parent`. The object has its
// pose before the template runs; its components wake when the outermost template is done.
GameObject& Instantiate(const Template& build, Vec3 position = {}, Quat rotation = {});
GameObject& Instantiate(const Template& build, GameObject& parent);
GameObject& Instantiate(const Template& build, GameObject& parent, Vec3 worldPosition, Quat worldRotation = {});

// Takes the object out of its parent, of searches and of physics, and nulls its handles, at once. Its memory lasts to
// the end of the frame, so a component may destroy its own object and go on to the end of the call.
void Destroy(GameObject& object);
// Does nothing for a null handle.
template <class T>
void Destroy(const Ref<T>& object) {
  if (object) Destroy(static_cast<GameObject&>(*object));
}
void DestroyAfter(GameObject& object, float seconds, Clock clock = Clock::Game);
void DestroyChildren(GameObject& object);
void DestroyComponent(Component& component);

// Searches see active objects only, the oldest first.
GameObject* Find(std::string_view name);
GameObject* FindWithTag(std::string_view tag);
std::vector<GameObject*> FindAllWithTag(std::string_view tag);

template <class T>
T* Find(std::string_view name) {
  GameObject* object = Find(name);
  return object ? object->Get<T>() : nullptr;
}

template <class T>
T* FindWithTag(std::string_view tag) {
  GameObject* object = FindWithTag(tag);
  return object ? object->Get<T>() : nullptr;
}

}  // namespace engine
