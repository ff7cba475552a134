/*
 * Queues pointer and key events and turns them into calls on listeners. Press, Type and their like
 * append closures to one queue, which Dispatch runs in order of arrival. A pointer that is down
 * has a Gesture in the shared state: HandlePress makes it, HandleMove updates it and End takes it
 * out, while moves and releases without one are ignored. Listeners are found by climbing from the
 * touched object through its parents.
 */
#include "engine/ui/input.h"

#include <map>

#include "engine/base/errors.h"
#include "engine/base/shutdown.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"

namespace engine {
namespace {

constexpr float DragThreshold = 14;

struct Gesture {
  PointerEvent Event;
  Ref<GameObject> Caught;
  Ref<GameObject> Pressed;
  Ref<GameObject> Dragged;
  bool DragWasOffered = false;
};

struct State {
  std::vector<std::function<void()>> Queue;
  std::map<int, Gesture> Gestures;
  PointerEvent Primary;
  bool WentDown = false;
  bool WentUp = false;
};

State state;
const OnShutdown resetState([] { state = {}; });

// Calls `ask` on the object's enabled listeners; true when any said yes.
bool Ask(const Ref<GameObject>& object, const std::function<bool(PointerListener&)>& ask) {
  if (!object) return false;
  bool yes = false;
  // A copy, since a listener may change the component list while it is walked.
  for (Component* component : std::vector(object->Components())) {
    auto* listener = dynamic_cast<PointerListener*>(component);
    if (listener && component->IsAlive() && component->IsEnabled()) Guarded([&] { yes |= ask(*listener); });
  }
  return yes;
}

void Tell(const Ref<GameObject>& object, void (PointerListener::*hook)(const PointerEvent&),
          const PointerEvent& event) {
  Ask(object, [&](PointerListener& listener) {
    (listener.*hook)(event);
    return true;
  });
}

GameObject* NearestTo(GameObject* object, const std::function<bool(PointerListener&)>& agree) {
  while (object && !Ask(object, agree)) object = object->Parent();
  return object;
}

GameObject* NearestListener(GameObject* object) {
  return NearestTo(object, [](PointerListener&) { return true; });
}

GameObject* ObjectAt(Vec2 point) {
  const Widget* hit = Canvas::HitTest(point);
  return hit ? &hit->Object() : nullptr;
}

void Track(PointerEvent& event, Vec2 point) {
  event.Delta = point - event.Position;
  event.Position = point;
  event.Over = ObjectAt(point);
  if (event.Id <= FirstTouch) state.Primary = event;
}

void End(int pointer, bool mayClick) {
  // The pointer must have a gesture. It leaves the map before a listener hears of the end, so a
  // CancelPresses called from one does not end it twice.
  Gesture gesture = state.Gestures.extract(pointer).mapped();
  gesture.Event.Cancelled = !mayClick;
  const PointerEvent& event = gesture.Event;
  const bool clicked = mayClick && !gesture.Dragged && NearestListener(event.Over.Get()) == gesture.Pressed.Get();
  Tell(gesture.Pressed, &PointerListener::OnPointerUp, event);
  if (clicked) Tell(gesture.Pressed, &PointerListener::OnClick, event);
  Tell(gesture.Dragged, &PointerListener::OnEndDrag, event);
}

void HandlePress(int pointer, Vec2 point) {
  // A second press without a release in between ends the old gesture first, without a click.
  if (state.Gestures.contains(pointer)) End(pointer, false);
  Gesture& gesture = state.Gestures[pointer];
  gesture.Event = {pointer, point, point};
  Track(gesture.Event, point);
  gesture.Caught = gesture.Event.Over;
  gesture.Pressed = NearestListener(gesture.Caught.Get());
  state.WentDown |= pointer <= FirstTouch;
  Tell(gesture.Pressed, &PointerListener::OnPointerDown, gesture.Event);
}

void HandleMove(int pointer, Vec2 point) {
  const auto held = state.Gestures.find(pointer);
  if (held == state.Gestures.end()) return;
  Gesture& gesture = held->second;
  const PointerEvent& event = gesture.Event;
  Track(gesture.Event, point);
  if (!gesture.DragWasOffered && glm::distance(point, event.PressPosition) > DragThreshold) {
    // Set even when nobody takes it: the drag is offered once a gesture, and without a taker the
    // release can still click.
    gesture.DragWasOffered = true;
    gesture.Dragged =
        NearestTo(gesture.Caught.Get(), [&](PointerListener& listener) { return listener.TakesDrag(event); });
    if (gesture.Dragged && gesture.Dragged != gesture.Pressed) {
      // Clearing Pressed keeps End from sending a second release or a click.
      Tell(std::exchange(gesture.Pressed, nullptr), &PointerListener::OnPointerUp, event);
    }
  }
  if (event.Delta != Vec2(0)) Tell(gesture.Dragged, &PointerListener::OnDrag, event);
}

void HandleRelease(int pointer, Vec2 point) {
  if (!state.Gestures.contains(pointer)) return;
  // Brings Over up to date, and lets a release that jumped past the threshold become a drag, if a
  // listener takes it, instead of a click.
  HandleMove(pointer, point);
  state.WentUp |= pointer <= FirstTouch;
  End(pointer, true);
}

void Queue(void (*handle)(int, Vec2), int pointer, Vec2 pixel) {
  state.Queue.push_back([=] { handle(pointer, Screen::ToCanvas(pixel)); });
}

void QueueForField(std::function<void(InputField&)> edit) {
  state.Queue.push_back([edit = std::move(edit)] {
    // Focus is looked up on handling, so an earlier event in the queue may still move it; without
    // a focused field the edit is dropped.
    if (InputField* field = InputField::Focused()) edit(*field);
  });
}

}  // namespace

void Input::Press(int pointer, Vec2 pixel) { Queue(HandlePress, pointer, pixel); }

void Input::Move(int pointer, Vec2 pixel) { Queue(HandleMove, pointer, pixel); }

void Input::Release(int pointer, Vec2 pixel) { Queue(HandleRelease, pointer, pixel); }

void Input::Wheel(Vec2 pixel, float notches) {
  state.Queue.push_back([=] {
    NearestTo(ObjectAt(Screen::ToCanvas(pixel)), [&](PointerListener& listener) { return listener.OnWheel(notches); });
  });
}

void Input::Type(std::string_view text) {
  // Copied, because the viewed text may be gone by the time of Dispatch.
  QueueForField([typed = std::string(text)](InputField& field) { field.Append(typed); });
}

void Input::Hit(Key key) {
  QueueForField([key](InputField& field) {
    if (key == Key::Backspace) {
      field.EraseLast();
    } else {
      field.Submitted.Raise();
    }
  });
}

bool Input::WentDown() { return state.WentDown; }

bool Input::WentUp() { return state.WentUp; }

const PointerEvent& Input::Primary() { return state.Primary; }

void Input::Dispatch() {
  state.WentDown = state.WentUp = false;
  // The queue is emptied first, so events added by a listener wait for the next Dispatch.
  for (const auto& handle : std::exchange(state.Queue, {})) Guarded(handle);
}

void Input::CancelPresses() {
  // Waiting events go too, or a queued press would start a new hold afterwards.
  state.Queue.clear();
  while (!state.Gestures.empty()) End(state.Gestures.begin()->first, false);
}

}  // namespace engine
