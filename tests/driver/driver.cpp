#include "driver/driver.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "action/pad/card_view.h"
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
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/window/window.h"
#include "look/key.h"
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

// Letters keep this share of their size from the top and the foot of their own box and of what they are drawn on.
constexpr float Clearance = 0.15f;
// A key's label, and a card's face, keep this share of the rounding of the key's or the card's corners from its
// sides: nearer, they fill it edge to edge.
constexpr float CornerClearance = 0.7f;
// A widget drawn over this share of a text's letters, and not over all of them, crowds it.
constexpr float CoveredShare = 0.1f;

bool Inside(const Rect& inner, const Rect& outer) {
  constexpr float Slack = 0.5f;
  return inner.Min.x >= outer.Min.x - Slack && inner.Min.y >= outer.Min.y - Slack &&
         inner.Max.x <= outer.Max.x + Slack && inner.Max.y <= outer.Max.y + Slack;
}

float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Width() * rect.Height(); }

// What letters are drawn on: a panel, a key or a card.
struct Holder {
  Rect Face;
  float Radius = 0;
  // Keys and cards have framed faces; on a panel letters only keep out of its rounded corners.
  bool Framed = false;

  // How far letters that reach from `top` to `bottom` keep from the sides.
  float SideClearance(float top, float bottom) const {
    if (Framed) return CornerClearance * Radius;
    const float intoCorner = Radius - std::min(top - Face.Min.y, Face.Max.y - bottom);
    return intoCorner <= 0 ? 0 : Radius - std::sqrt(Radius * Radius - intoCorner * intoCorner);
  }
};

// The nearest panel or key around a widget.
std::optional<Holder> HolderOf(const Widget& widget) {
  for (Widget* above = widget.ParentWidget(); above; above = above->ParentWidget()) {
    const Rect box = above->Box();
    if (dynamic_cast<look::Key*>(above))
      return Holder{{box.Min, box.Max - Vec2(0, look::KeyDepth)}, look::Key::CornerRadius(box.Height()), true};
    if (auto* shape = dynamic_cast<Shape*>(above))
      return Holder{box, std::min({shape->Style.Radius, box.Width() / 2, box.Height() / 2})};
  }
  return std::nullopt;
}

// The box of the canvas that a widget is on, which is the screen as that canvas scales it.
Rect CanvasBox(const Widget& widget) {
  const Widget* top = &widget;
  while (const Widget* above = top->ParentWidget()) top = above;
  return const_cast<Widget*>(top)->Box();
}

// Where a widget can be seen whole: its canvas, or the box of a widget around it that clips. None inside a list,
// whose items show in part on their way, or inside a scaled or turned widget, which is not seen where it is laid out.
std::optional<Rect> SeenRoom(const Widget& widget) {
  Rect room = CanvasBox(widget);
  for (Widget* above = widget.ParentWidget(); above; above = above->ParentWidget()) {
    const Rect box = above->Box(), seen = above->Bounds();
    if (above->Object().Get<ScrollView>() || glm::distance(box.Min, seen.Min) + glm::distance(box.Max, seen.Max) > 1)
      return std::nullopt;
    if (above->ClipsChildren) room = room.Intersection(above->Box());
  }
  return room;
}

// The part of its canvas in which a widget can show: what every widget around it that clips leaves.
Rect ShownPart(const Widget& widget) {
  Rect shown = CanvasBox(widget);
  for (Widget* above = widget.ParentWidget(); above; above = above->ParentWidget()) {
    if (above->ClipsChildren) shown = shown.Intersection(above->Box());
  }
  return shown;
}

// A panel or a key, which hides what came before it in its canvas. Pictures are left out, since their boxes are
// larger than what they show, and so are cards, which lie on each other in stacks.
bool Hides(Widget& widget) {
  return (dynamic_cast<Shape*>(&widget) || dynamic_cast<look::Key*>(&widget)) && widget.IsEnabled() &&
         widget.SeenAlpha() > 0.5f;
}

// One text as the eye meets it: its letters, their size, and what it is drawn on.
struct Lettering {
  std::string Value;
  Rect Inked;
  float Size;
  std::optional<Holder> On;
  Widget& Owner;
};

// Whether a later widget of the canvas lies over the letters. A veil over the whole screen is no crowding.
bool IsCrowded(const Lettering& text, const std::vector<Widget*>& canvas, std::size_t drawnAt) {
  for (std::size_t later = drawnAt + 1; later < canvas.size(); ++later) {
    Widget& over = *canvas[later];
    if (!Hides(over)) continue;
    const Rect box = over.Box();
    if (Inside(CanvasBox(text.Owner), box)) return false;
    const float covered = Area(box.Intersection(text.Inked));
    if (covered > CoveredShare * Area(text.Inked) && !Inside(text.Inked, box)) return true;
  }
  return false;
}

bool KeepsClear(const Lettering& text, const Rect& box, float sideClearance) {
  const float clearance = Clearance * text.Size;
  return Inside(text.Inked, {box.Min + Vec2(sideClearance, clearance), box.Max - Vec2(sideClearance, clearance)});
}

bool IsMisplaced(const Lettering& text, const std::vector<Widget*>& canvas, std::size_t drawnAt) {
  if (Area(text.Inked.Intersection(ShownPart(text.Owner))) <= 0) return false;
  if (!KeepsClear(text, text.Owner.Box(), -INFINITY)) return true;
  if (text.On && !KeepsClear(text, text.On->Face, text.On->SideClearance(text.Inked.Min.y, text.Inked.Max.y)))
    return true;
  if (const auto room = SeenRoom(text.Owner); room && !Inside(text.Inked, *room)) return true;
  return IsCrowded(text, canvas, drawnAt);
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
  for (Canvas* shown : Canvas::Visible()) {
    std::vector<Widget*> canvas;
    Gather(*shown, canvas);
    for (std::size_t at = 0; at < canvas.size(); ++at) {
      Widget& widget = *canvas[at];
      if (!widget.IsEnabled() || widget.SeenAlpha() <= 0) continue;
      if (auto* text = dynamic_cast<Text*>(&widget); text && !text->Value.empty()) {
        const Lettering lettering{text->Value, text->Inked(), text->ShownSize(), HolderOf(*text), *text};
        if (text->Overflows() || IsMisplaced(lettering, canvas, at)) texts.push_back(text->Value);
      }
      if (auto* card = dynamic_cast<action::CardView*>(&widget)) {
        const Rect drawn = card->Drawn();
        const Holder face{drawn, action::CardCornerRadius * drawn.Width() / action::CardSize.x, true};
        for (const action::FaceLine& line : card->Lines()) {
          if (IsMisplaced({line.Text, line.Inked, line.Size, face, *card}, canvas, at)) texts.push_back(line.Text);
        }
      }
    }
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
