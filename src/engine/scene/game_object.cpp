/*
 * Maintains the scene tree and two values each object derives from its ancestors: activity and
 * world pose. Activity is pushed down at once by `RefreshActivity`, which calls the components'
 * hooks on the way. A changed pose only marks the subtree stale, and `WorldPose` works it out when
 * read. Names and tags go through the indexes of `World`, as destruction goes through `World`
 * itself.
 */
#include "engine/scene/game_object.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

GameObject::GameObject(std::string_view name, Scene* scene, GameObject* parent) : _scene(scene), _parent(parent) {
  // `Siblings` reads `_scene` and `_parent`, so both must be set by now.
  Siblings().push_back(this);
  _activeInHierarchy = !parent || parent->_activeInHierarchy;
  SetName(name);
}

void GameObject::SetName(std::string_view name) { World::Names().Move(*this, _name, name); }

void GameObject::SetTag(std::string_view tag) { World::Tags().Move(*this, _tag, tag); }

void GameObject::SetActive(bool active) {
  _active = active;
  RefreshActivity();
}

void GameObject::RefreshActivity() {
  const bool active = _active && !_dying && (!_parent || _parent->_activeInHierarchy);
  // Stops the descent where nothing changes: children of an object that stays inactive stay so
  // too.
  if (active == _activeInHierarchy) return;
  _activeInHierarchy = active;
  // Loops over copies, since the hooks may add or remove components and children.
  for (Component* component : std::vector(_components)) component->Refresh();
  for (GameObject* child : std::vector(_children)) child->RefreshActivity();
}

Scene& GameObject::GetScene() const {
  if (_parent) return _parent->GetScene();
  return _scene ? *_scene : Scenes::Active();
}

std::vector<GameObject*>& GameObject::Siblings() const { return _parent ? _parent->_children : GetScene()._roots; }

GameObject& GameObject::AddChild(std::string_view name, Vec3 localPosition) {
  auto& child = *new GameObject(name, nullptr, this);
  child._local.Position = localPosition;
  return child;
}

void GameObject::SetParent(GameObject& parent) { MoveTo(nullptr, &parent); }

void GameObject::KeepAcrossScenes() { MoveTo(&Scenes::Persistent(), nullptr); }

void GameObject::MoveTo(Scene* scene, GameObject* parent) {
  if (_dying) return;
  // Must precede the new scene and parent, because `Siblings` finds the old list through them.
  std::erase(Siblings(), this);
  _scene = scene;
  _parent = parent;
  Siblings().push_back(this);
  PoseChanged();
  RefreshActivity();
}

int GameObject::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void GameObject::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  // The index counts the list without this object. Among three siblings, 3 is clamped to 2, which
  // is the last place.
  if (!std::erase(siblings, this)) return;
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

bool GameObject::IsInside(const GameObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

void GameObject::SetLocalPosition(Vec3 position) {
  _local.Position = position;
  PoseChanged();
}

void GameObject::SetLocalRotation(Quat rotation) {
  _local.Rotation = rotation;
  PoseChanged();
}

void GameObject::SetLocalScale(Vec3 scale) {
  _local.Scale = scale;
  PoseChanged();
}

void GameObject::SetPosition(Vec3 position) {
  if (!_parent) {
    SetLocalPosition(position);
    return;
  }
  const Pose& parent = _parent->WorldPose();
  // Undoes the parent's pose in reverse order: with the parent at x 10, unturned and scaled by 2,
  // world x 14 gives 4 here and local x 2. The conjugate is the inverse only for a unit rotation.
  const Vec3 scaled = glm::conjugate(parent.Rotation) * (position - parent.Position);
  // Below an object scaled to nothing, every local position is the same place.
  SetLocalPosition(glm::mix(scaled / parent.Scale, Vec3(0), glm::equal(parent.Scale, Vec3(0))));
}

void GameObject::SetRotation(Quat rotation) {
  SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
  const Pose& world = WorldPose();
  return world.Position + world.Rotation * (world.Scale * local);
}

Vec3 GameObject::DrawnPosition() const {
  Vec3 position = Position();
  // Offsets add up in world axes, unaffected by the rotation or scale of the objects that carry
  // them.
  for (const GameObject* object = this; object; object = object->_parent) position += object->DrawOffset;
  return position;
}

void GameObject::PoseChanged() {
  // Nobody has read a stale pose since it went stale, so its descendants are stale too.
  if (_worldIsStale) return;
  _worldIsStale = true;
  // Several changes between two reads of the pose count as one.
  ++_poseVersion;
  for (GameObject* child : _children) child->PoseChanged();
}

// Reading a pose also refreshes every ancestor's. A fresh object therefore never has a stale
// ancestor, which is what lets `PoseChanged` stop early at a stale one.
const GameObject::Pose& GameObject::WorldPose() const {
  if (!_worldIsStale) return _world;
  _worldIsStale = false;
  if (!_parent) return _world = _local;
  return _world = {_parent->TransformPoint(_local.Position), _parent->Rotation() * _local.Rotation,
                   _parent->Scale() * _local.Scale};
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  component->_object = this;
  // Ownership leaves the smart pointer here; the list holds plain pointers.
  _components.push_back(component.release());
  World::Introduce(*_components.back());
  return *_components.back();
}

void GameObject::Visit(const std::function<void(GameObject&)>& visit) {
  visit(*this);
  for (GameObject* child : std::vector(_children)) child->Visit(visit);
}

namespace {

GameObject& BuildInto(GameObject& object, const Template& build) {
  World::Assemble([&] { build(object); });
  return object;
}

}  // namespace

GameObject& Instantiate(const Template& build, Vec3 position, Quat rotation) {
  // The empty name keeps the object out of the name index until the template names it.
  GameObject& object = Scenes::Active().Add("", position);
  object.SetLocalRotation(rotation);
  return BuildInto(object, build);
}

GameObject& Instantiate(const Template& build, GameObject& parent) { return BuildInto(parent.AddChild(""), build); }

GameObject& Instantiate(const Template& build, GameObject& parent, Vec3 worldPosition, Quat worldRotation) {
  GameObject& object = parent.AddChild("");
  // The parent must be linked already, since both setters convert from world space through it.
  object.SetPosition(worldPosition);
  object.SetRotation(worldRotation);
  return BuildInto(object, build);
}

void Destroy(GameObject& object) { World::Destroy(object); }

void DestroyAfter(GameObject& object, float seconds, Clock clock) {
  Scheduler::Call(object, seconds, 0, clock, [&object] { Destroy(object); });
}

void DestroyChildren(GameObject& object) {
  // A copy, because destroying a child takes it out of the list.
  for (GameObject* child : std::vector(object.Children())) Destroy(*child);
}

void DestroyComponent(Component& component) { World::Destroy(component); }

GameObject* Find(std::string_view name) { return World::Names().First(name); }

GameObject* FindWithTag(std::string_view tag) { return World::Tags().First(tag); }

std::vector<GameObject*> FindAllWithTag(std::string_view tag) { return World::Tags().All(tag); }

}  // namespace engine
