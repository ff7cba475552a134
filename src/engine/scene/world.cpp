/*
 * Moves components through shared lists: asleep, then unstarted, then one list for each pass they
 * want. Each pass first wakes and starts whatever waits. Destroying runs the hooks and ends the
 * life at once, but the memory stays until BuryDead, so code still on the stack can go on using a
 * dead object.
 */
#include "engine/scene/world.h"

#include "engine/base/errors.h"
#include "engine/base/shutdown.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct Lists {
  ObjectIndex Names;
  ObjectIndex Tags;
  std::vector<Ref<Component>> Asleep;
  std::vector<Ref<Component>> Unstarted;
  std::vector<Ref<Component>> Passes[3];
  std::vector<GameObject*> DeadObjects;
  std::vector<std::unique_ptr<Component>> DeadComponents;
  int Builders = 0;
};

Lists lists;
const OnShutdown clearLists([] { lists = {}; });

void Announce(const std::function<void(Component&)>& tell) {
  // Collected before anyone is told, because a hook may add or destroy objects and so change the
  // lists being walked.
  std::vector<Component*> listeners;
  for (Scene* scene : Scenes::All()) {
    for (GameObject* root : scene->Roots()) {
      root->Visit([&](GameObject& object) {
        listeners.insert(listeners.end(), object.Components().begin(), object.Components().end());
      });
    }
  }
  for (Component* listener : listeners) {
    if (listener->IsActiveAndEnabled()) Guarded([&] { tell(*listener); });
  }
}

}  // namespace

ObjectIndex& World::Names() { return lists.Names; }

ObjectIndex& World::Tags() { return lists.Tags; }

// `first` marks what was already asleep, and only later arrivals are woken here. A nested call
// sees a count above 0 at its end and leaves its components to the outermost one, so no Awake
// meets a half-built tree.
void World::Assemble(const std::function<void()>& build) {
  const std::size_t first = lists.Asleep.size();
  ++lists.Builders;
  Guarded(build);
  if (--lists.Builders == 0) Wake(first);
}

void World::Introduce(Component& component) { lists.Asleep.emplace_back(component); }

void World::Wake(std::size_t first) {
  const std::vector<Ref<Component>> waking(lists.Asleep.begin() + first, lists.Asleep.end());
  // Cut before the first Awake runs: components that Awake introduces are appended from here on
  // and must not be lost.
  lists.Asleep.resize(first);
  for (const Ref<Component>& handle : waking) {
    Component* component = handle.Get();
    if (!component) continue;
    Guarded([&] { component->Awake(); });
    component->_awake = true;
    component->Refresh();
  }
}

// Called twice on the way to a pass: before the start it only queues the component, and
// StartNewComponents calls it again afterwards.
void World::Enlist(Component& component) {
  if (!component._started) {
    lists.Unstarted.emplace_back(component);
    return;
  }
  for (int pass = 0; pass < Component::PassCount; ++pass) {
    // The flag keeps a component from being listed twice, which would run its hook twice in a
    // pass.
    if (component._wants[pass] && !std::exchange(component._listed[pass], true)) {
      lists.Passes[pass].emplace_back(component);
    }
  }
}

void World::StartNewComponents() {
  // Awake and Start may create further components, so this repeats until both lists are empty.
  while (!lists.Asleep.empty() || !lists.Unstarted.empty()) {
    Wake(0);
    for (const Ref<Component>& handle : std::exchange(lists.Unstarted, {})) {
      Component* component = handle.Get();
      if (!component || !component->_running || component->_started) continue;
      // Set before Enlist, which would otherwise put the component back among the unstarted. It
      // also skips a second entry of the same component.
      component->_started = true;
      Enlist(*component);
      Guarded([&] { component->Start(); });
    }
  }
}

void World::RunPass(Component::Pass pass, void (Component::*hook)()) {
  StartNewComponents();
  auto& list = lists.Passes[pass];
  std::size_t kept = 0;
  // The size is read anew each round, since hooks may append. Entries that stay are moved down
  // over those that go: of A, B, C with B stopped, C moves to index 1 and the list shrinks to 2.
  for (std::size_t i = 0; i < list.size(); ++i) {
    Component* component = list[i].Get();
    if (!component) continue;
    if (component->_running) Guarded([&] { (component->*hook)(); });
    component->_listed[pass] = component->_running && component->_wants[pass];
    if (component->_listed[pass]) list[kept++] = list[i];
  }
  list.resize(kept);
}

void World::AnnouncePause(bool paused) {
  Announce([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::AnnounceQuit() {
  Announce([](Component& component) { component.OnApplicationQuit(); });
}

void World::Retire(Component& component) {
  // The flag makes OnDestroy run at most once. A component that never woke gets none.
  if (std::exchange(component._dying, true)) return;
  component.Refresh();
  if (component._awake) Guarded([&] { component.OnDestroy(); });
}

void World::Destroy(Component& component) {
  if (component._dying) return;
  Retire(component);
  component.EndLife();
  std::erase(component.Object()._components, &component);
  lists.DeadComponents.emplace_back(&component);
}

void World::Destroy(GameObject& object) {
  if (object._dying) return;
  std::erase(object.Siblings(), &object);
  lists.DeadObjects.push_back(&object);

  // The whole tree is marked before any hook runs, so a hook that destroys part of it again has no
  // effect.
  object.Visit([](GameObject& dying) { dying._dying = true; });
  object.RefreshActivity();
  object.Visit([](GameObject& dying) {
    for (Component* component : std::vector(dying._components)) Retire(*component);
  });
  // A separate walk, so that no life in the tree ends before every OnDestroy has run.
  object.Visit([](GameObject& dead) {
    for (Component* component : dead._components) component->EndLife();
    lists.Names.Remove(dead, dead._name);
    lists.Tags.Remove(dead, dead._tag);
    dead.EndLife();
  });
  object._scene = nullptr;
}

void World::Free(GameObject& object) {
  for (GameObject* child : object._children) Free(*child);
  // Something may have been added to the object after its death.
  if (object.IsAlive()) {
    // Such an object is still in both indexes, which would keep a pointer to freed memory.
    lists.Names.Remove(object, object._name);
    lists.Tags.Remove(object, object._tag);
  }
  for (Component* component : object._components) delete component;
  delete &object;
}

void World::BuryDead() {
  // Components destroyed singly have left their object's list, so Free does not delete them again.
  lists.DeadComponents.clear();
  for (GameObject* object : std::exchange(lists.DeadObjects, {})) Free(*object);
}

}  // namespace engine
