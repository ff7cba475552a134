/*
 * Keeps the loaded scenes and a queue of requested changes in one shared `state`. Load,
 * LoadAdditive and Unload only add to the queue; CarryOutRequests later builds or removes the
 * scenes and calls back. Open must come first, since it makes the active and persistent scenes
 * that the rest relies on.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <deque>
#include <memory>

#include "engine/base/errors.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

enum class Change { Single, Additive, Unload };

struct Request {
  Change Kind;
  std::string Name;
  Lifetime Owner;
  Scenes::Loaded Done;
  // Stamped when the request is made: one from frame 10 waits until the frame number is at least
  // 11.
  long Frame = Time::FrameNumber();
};

struct State {
  SceneCatalog Catalog;
  std::unique_ptr<Scene> Persistent;
  std::vector<std::unique_ptr<Scene>> Loaded;  // the active scene first
  std::deque<Request> Requests;
};

State state;

void Empty(Scene& scene) {
  while (!scene.Roots().empty()) Destroy(*scene.Roots().back());
}

void Remove(Scene& scene) {
  Empty(scene);
  // Compared by address, as overlays may share a name. `scene` no longer exists after this line.
  std::erase_if(state.Loaded, [&](const auto& loaded) { return loaded.get() == &scene; });
}

Scene* Build(const Request& request) {
  const SceneBuilder build = state.Catalog(request.Name);
  // Checked before anything is removed, so an unknown name leaves the current scenes in place.
  if (!build) {
    LogBug("there is no scene named {}", request.Name);
    return nullptr;
  }
  if (request.Kind == Change::Single) {
    while (state.Loaded.size() > 1) Remove(*state.Loaded.back());
    // Emptied while still listed, so that Active() keeps working for hooks that run as its objects
    // die.
    Empty(Scenes::Active());
    state.Loaded.clear();
  }
  Scene& scene = *state.Loaded.emplace_back(std::make_unique<Scene>(request.Name));
  World::Assemble([&] { build(scene); });
  World::StartNewComponents();
  return &scene;
}

// Returns the active scene even when no overlay was found, which lets the callback run. The active
// scene itself is not removed, whatever its name.
Scene* TakeAway(const Request& request) {
  Scene* overlay = Scenes::Find(request.Name);
  if (overlay && overlay != &Scenes::Active()) Remove(*overlay);
  return &Scenes::Active();
}

}  // namespace

GameObject& Scene::Add(std::string_view name, Vec3 position) {
  auto& object = *new GameObject(name, this, nullptr);
  object.SetLocalPosition(position);
  return object;
}

void Scenes::Load(const Entity& owner, std::string_view name, Loaded loaded) {
  std::erase_if(state.Requests, [](const Request& request) { return request.Kind == Change::Additive; });
  state.Requests.push_back({Change::Single, std::string(name), owner.Life(), std::move(loaded)});
}

void Scenes::LoadAdditive(const Entity& owner, std::string_view name, Loaded loaded) {
  state.Requests.push_back({Change::Additive, std::string(name), owner.Life(), std::move(loaded)});
}

void Scenes::Unload(const Entity& owner, std::string_view name, std::function<void()> unloaded) {
  // The wrapper fits the callback to the type of `Done` and drops the scene.
  state.Requests.push_back({Change::Unload, std::string(name), owner.Life(), [unloaded = std::move(unloaded)](Scene&) {
                              if (unloaded) unloaded();
                            }});
}

bool Scenes::Exists(std::string_view name) { return state.Catalog(name) != nullptr; }

bool Scenes::IsBusy() { return !state.Requests.empty(); }

Scene& Scenes::Active() { return *state.Loaded.at(0); }

Scene& Scenes::Persistent() { return *state.Persistent; }

Scene* Scenes::Find(std::string_view name) {
  // Searches backwards, so the newest overlay wins and the active scene comes last.
  const auto found = std::find_if(state.Loaded.rbegin(), state.Loaded.rend(),
                                  [name](const auto& scene) { return scene->Name() == name; });
  return found == state.Loaded.rend() ? nullptr : found->get();
}

std::vector<Scene*> Scenes::All() {
  std::vector<Scene*> scenes;
  for (const auto& scene : state.Loaded) scenes.push_back(scene.get());
  scenes.push_back(state.Persistent.get());
  return scenes;
}

void Scenes::Open(SceneCatalog catalog) {
  state.Catalog = std::move(catalog);
  state.Persistent = std::make_unique<Scene>("");
  state.Loaded.push_back(std::make_unique<Scene>(""));
}

void Scenes::CarryOutRequests() {
  while (IsBusy() && state.Requests.front().Frame < Time::FrameNumber()) {
    // Taken off the queue first, because a builder or callback may add or cancel requests. New
    // ones carry this frame's number, so the loop leaves them for a later frame.
    const Request request = std::move(state.Requests.front());
    state.Requests.pop_front();
    Scene* scene = request.Kind == Change::Unload ? TakeAway(request) : Build(request);
    // The owner is checked after the change, which may have destroyed it.
    if (scene && request.Done && request.Owner.IsAlive()) Guarded([&] { request.Done(*scene); });
  }
}

void Scenes::Close() {
  for (Scene* scene : All()) Empty(*scene);
  // What the persistent objects made while they died.
  Empty(Active());
  World::BuryDead();
  state = {};
}

}  // namespace engine
