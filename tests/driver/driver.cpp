#include "driver/driver.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/game.h"
#include "core/flow/transitions_controller.h"
#include "core/hub/game.h"
#include "core/progress/player_status.h"
#include "core/save/progress_json.h"
#include "engine/base/log.h"
#include "engine/base/mailbox.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/window/window.h"
#include "platform/device/notification_center.h"

#include "support/leaks.h"

namespace driver {

using namespace engine;

namespace {

void Gather(Widget& widget, std::vector<Widget*>& all) {
  all.push_back(&widget);
  for (Widget* child : widget.ChildWidgets()) Gather(*child, all);
}

// The active widgets of one type on the visible canvases, the topmost canvas first.
template <class T>
std::vector<T*> OnScreen() {
  std::vector<Widget*> all;
  const std::vector<Canvas*> canvases = Canvas::Visible();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) Gather(**canvas, all);
  std::vector<T*> found;
  for (Widget* widget : all) {
    if (auto* typed = dynamic_cast<T*>(widget)) found.push_back(typed);
  }
  return found;
}

std::vector<Text*> VisibleTexts() {
  std::vector<Text*> texts = OnScreen<Text>();
  std::erase_if(texts, [](Text* text) { return text->Value.empty() || !text->IsEnabled() || text->SeenAlpha() <= 0; });
  return texts;
}

bool IsCutBySides(Text& text) {
  for (Widget* above = text.ParentWidget(); above; above = above->ParentWidget()) {
    if (above->ClipsChildren || above->Object().Get<ScrollView>() || above->Place.Offset.x != 0) return false;
  }
  return text.Box().Min.x < -1 || text.Box().Max.x > Screen::Size().x + 1;
}

bool IsSettled() { return !Scenes::IsBusy() && core::GameManager::Instance && !core::Transitions().IsBusy(); }

}  // namespace

Driver::Driver(const Launch& launch) : _frameRate(launch.FrameRate), _clock(launch.Now, launch.Seed) {
  platform::Options options = launch.Platform;
  options.Unattended = true;
  _game = std::make_unique<app::Game>(options, _clock, launch.Scenes);
  SetLogWatcher([this, log = launch.Log](LogLevel level, std::string_view line) {
    if (log) log(level, line);
    if (level == LogLevel::Bug) _bugs.emplace_back(line);
  });
  try {
    Frame();
  } catch (...) {
    SetLogWatcher(nullptr);
    throw;
  }
}

Driver::~Driver() {
  _renderer.reset();
  _game.reset();
  SetLogWatcher(nullptr);
}

void Driver::Frame() {
  Mailbox::WaitUntilIdle();
  _clock.Advance(1.0 / (_frameRate ? _frameRate : Engine::TargetFrameRate()));
  const auto start = std::chrono::steady_clock::now();
  _game->Engine().RunFrame();
  if (AfterFrame) AfterFrame(std::chrono::steady_clock::now() - start);
}

void Driver::Wait(double seconds) {
  const double end = _clock.Seconds() + seconds - 1e-6;
  while (_clock.Seconds() < end) Frame();
}

void Driver::WaitFor(std::string_view what, const std::function<bool()>& condition, double seconds) {
  const double end = _clock.Seconds() + seconds;
  while (!condition()) {
    if (_clock.Seconds() >= end)
      throw DriveError(fmt::format("waited {} s in vain for {}; loaded: {}", seconds, what, Scenes()));
    Frame();
  }
}

void Driver::Until(std::string_view scene) {
  WaitFor(scene, [&] { return HasScene(scene) && IsSettled(); });
}

void Driver::Background(double seconds) {
  _game->Engine().SetInBackground(true);
  Mailbox::WaitUntilIdle();
  _clock.Advance(seconds);
  platform::Notifications().ShowDue();
  _game->Engine().SetInBackground(false);
  Frame();
}

Widget* Driver::FindWidget(std::string_view name) const {
  const std::size_t mark = name.find('#');
  int skip = mark == name.npos ? 0 : std::atoi(std::string(name.substr(mark + 1)).c_str()) - 1;
  for (Widget* widget : OnScreen<Widget>()) {
    if (widget->Object().Name() == name.substr(0, mark) && skip-- == 0) return widget;
  }
  return nullptr;
}

std::optional<Vec2> Driver::ReachablePixel(Widget& widget) const {
  const Rect seen = widget.Bounds().Intersection({{}, Screen::Size()});
  if (seen.IsEmpty()) return std::nullopt;
  const bool isButton = dynamic_cast<Button*>(&widget);
  // The centre, or else somewhere nearer to the edges: a tap area may have other things on it.
  for (const Vec2& share : {Vec2(0.5f), Vec2(0.5f, 0.15f), Vec2(0.5f, 0.85f), Vec2(0.15f, 0.5f), Vec2(0.85f, 0.5f)}) {
    const Vec2 point = seen.Min + seen.Size() * share;
    const Widget* hit = Canvas::HitTest(point);
    if (hit && (isButton ? hit->Object().GetInParent<Button>() == &widget : hit->Object().IsInside(widget))) {
      return Screen::ToPixels(point);
    }
  }
  return std::nullopt;
}

std::vector<Widget*> Driver::ReachableButtons() const {
  std::vector<Widget*> reachable;
  for (Button* button : OnScreen<Button>()) {
    if (button->Interactable && ReachablePixel(*button)) reachable.push_back(button);
  }
  return reachable;
}

void Driver::Tap(std::string_view name) {
  Widget* widget = FindWidget(name);
  if (!widget) throw DriveError(fmt::format("there is no {}; the buttons are {}", name, Buttons()));
  Tap(*widget);
}

void Driver::Tap(Widget& widget) {
  const std::string& name = widget.Object().Name();
  if (const auto* button = dynamic_cast<Button*>(&widget); button && !button->Interactable) {
    throw DriveError(name + " is disabled");
  }
  for (Widget* above = widget.ParentWidget(); above; above = above->ParentWidget()) {
    auto* list = dynamic_cast<ScrollView*>(above);
    if (list && !list->Bounds().Contains(widget.Center())) list->ScrollTo(widget);
  }
  const std::optional<Vec2> pixel = ReachablePixel(widget);
  if (!pixel) throw DriveError(fmt::format("{} is covered; loaded: {}", name, Scenes()));
  Press(*pixel);
  Release();
}

void Driver::Press(Vec2 pixel) {
  Input::Press(MousePointer, _pointer = pixel);
  Frame();
}

void Driver::Move(Vec2 pixel) {
  Input::Move(MousePointer, _pointer = pixel);
  Frame();
}

void Driver::Release() {
  Input::Release(MousePointer, _pointer);
  Frame();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  Press(from);
  const double start = _clock.Seconds();
  while (_clock.Seconds() - start < seconds)
    Move(glm::mix(from, to, static_cast<float>((_clock.Seconds() - start) / seconds)));
  Move(to);
  Release();
}

void Driver::Type(std::string_view text) {
  if (!InputField::Focused()) throw DriveError("there is no input field to type into");
  Input::Type(text);
  Frame();
}

std::vector<std::string> Driver::Scenes() const {
  std::vector<std::string> names;
  for (const Scene* scene : Scenes::All()) {
    if (!scene->Name().empty()) names.push_back(scene->Name());
  }
  return names;
}

bool Driver::HasScene(std::string_view name) const { return Scenes::Find(name) != nullptr; }

std::vector<std::string> Driver::Texts() const {
  std::vector<std::string> texts;
  for (const Text* text : VisibleTexts()) texts.push_back(text->Value);
  return texts;
}

std::vector<std::string> Driver::OverflowingTexts() const {
  std::vector<std::string> texts;
  for (Text* text : VisibleTexts()) {
    if (text->Overflows() || IsCutBySides(*text)) texts.push_back(text->Value);
  }
  return texts;
}

std::vector<std::string> Driver::Buttons() const {
  std::vector<std::string> names;
  for (const Button* button : OnScreen<Button>()) names.push_back(button->Object().Name());
  return names;
}

nlohmann::json Driver::State() const {
  const core::Progress* record = core::Status().currentProgress();
  return {{"now", _clock.UtcNow().time_since_epoch().count()},
          {"scenes", Scenes()},
          {"texts", Texts()},
          {"buttons", Buttons()},
          {"progress", record ? core::ProgressToJson(*record) : nlohmann::json()}};
}

Renderer& Driver::Draw() {
  std::optional<tests::LeaksNotCounted> driverOpening;
  if (!_renderer) {
    driverOpening.emplace();
    _window = std::make_unique<Window>("Starhand", Screen::WindowSize(), Window::Kind::Offscreen);
    _renderer = std::make_unique<Renderer>();
    _renderer->Draw();
    _renderer->FinishLaunch();
    return *_renderer;
  }
  _renderer->Draw();
  return *_renderer;
}

void Driver::Shot(const std::string& file) {
  if (!Draw().Capture().SavePng(file)) throw DriveError("cannot write " + file);
}

}  // namespace driver
