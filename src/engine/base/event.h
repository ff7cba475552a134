// A list of listeners. Each has an owner and is never called after that owner is gone.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

template <class... Args>
class Event {
 public:
  void Subscribe(const Entity& owner, std::function<void(Args...)> listener) {
    std::erase_if(_listeners, [](const Listener& old) { return !old.Owner.IsAlive(); });
    _listeners.push_back({owner.Life(), std::move(listener)});
  }

  void Clear() { _listeners.clear(); }

  // Listeners may subscribe, or destroy the event's holder, while it is raised.
  void Raise(Args... args) const {
    for (const Listener& listener : std::vector(_listeners)) {
      if (listener.Owner.IsAlive()) listener.Call(args...);
    }
  }

 private:
  struct Listener {
    Lifetime Owner;
    std::function<void(Args...)> Call;
  };

  std::vector<Listener> _listeners;
};

}  // namespace engine
