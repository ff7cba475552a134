/*
 * Draws each frame into the window or, when multisampling, scaling or margins call for it, into
 * targets of its own that are then copied there. `Draw` picks the size and targets and clears
 * them, `DrawLayers` paints canvases and world in order, and the copies follow. The framebuffer
 * binding is shared state that passes from step to step, so the order of the calls matters.
 * `Capture` reads back what `Draw` left in the window.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/painter.h"
#include "engine/render/quality.h"
#include "engine/render/world_pass.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"

namespace engine {

// A framebuffer with colour and depth.
class Renderer::Target {
 public:
  Target(glm::ivec2 size, int samples) : _size(size) {
    glGenFramebuffers(1, &Framebuffer);
    glGenRenderbuffers(2, _buffers);
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
    const GLenum formats[] = {GL_RGBA8, GL_DEPTH_COMPONENT24},
                 attachments[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    for (int i = 0; i < 2; ++i) {
      glBindRenderbuffer(GL_RENDERBUFFER, _buffers[i]);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, formats[i], size.x, size.y);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachments[i], GL_RENDERBUFFER, _buffers[i]);
    }
  }

  ~Target() {
    glDeleteFramebuffers(1, &Framebuffer);
    glDeleteRenderbuffers(2, _buffers);
  }

  // Only a change of size rebuilds a wanted target. The sample count is not compared, which suits
  // a table of levels with a single count above one.
  static void Keep(std::unique_ptr<Target>& target, bool wanted, glm::ivec2 size, int samples) {
    if (!wanted || (target && target->_size != size)) target.reset();
    if (wanted && !target) target = std::make_unique<Target>(size, samples);
  }

  void CopyTo(GLuint framebuffer, glm::ivec2 corner, glm::ivec2 size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Equal sizes copy pixel for pixel; only a scaled copy needs smoothing.
    glBlitFramebuffer(0, 0, _size.x, _size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, size == _size ? GL_NEAREST : GL_LINEAR);
  }

  GLuint Framebuffer = 0;

 private:
  glm::ivec2 _size;
  GLuint _buffers[2] = {};
};

namespace {

constexpr Color Margin = Color::Hex(0x07061A);

void ClearFramebuffer(GLuint framebuffer) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glClearColor(Margin.R, Margin.G, Margin.B, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// One interface layer anywhere up the chain of parents is enough to keep a drawable out of the
// world.
bool IsInWorld(const Drawable* drawable) {
  for (const GameObject* object = &drawable->Object(); object; object = object->Parent()) {
    if (object->Layer == InterfaceLayer) return false;
  }
  return true;
}

// The part of the screen in which the world, and the canvases behind it, can be seen: the camera's frame, less what
// an opaque footer covers of its whole width.
Rect Uncovered(const std::vector<Canvas*>& canvases) {
  const Camera* camera = Camera::Main();
  Rect open = camera ? camera->Frame() : Rect{{}, Screen::Size()};
  for (const Canvas* canvas : canvases) {
    // A footer that is still partly see-through covers nothing. One that counts must span the
    // frame's width and reach its bottom: with a frame down to 1000 and a footer from 900, the
    // open part ends at 900.
    if (!canvas->OpaqueFooter || canvas->OpaqueFooter->SeenAlpha() < 1) continue;
    const Rect footer = canvas->OpaqueFooter->Bounds();
    if (footer.Min.x <= open.Min.x && footer.Max.x >= open.Max.x && footer.Max.y >= open.Max.y)
      open.Max.y = std::min(open.Max.y, footer.Min.y);
  }
  return open;
}

void DrawWorld(Device& device, const Rect& uncovered) {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  std::vector<const Drawable*> drawables;
  std::ranges::copy_if(Drawable::All(), std::back_inserter(drawables), IsInWorld);
  const auto toPixels = [&](Vec2 point) { return point / Screen::Size() * device.TargetSize(); };
  const Rect frame = camera->Frame();
  const Rect shown{toPixels(frame.Min), toPixels(frame.Max)};
  // Rounded outwards, so that a pixel partly uncovered is still drawn.
  const Rect clip{glm::floor(toPixels(uncovered.Min)), glm::ceil(toPixels(uncovered.Max))};
  WorldPass::Draw(device,
                  {camera->View(), camera->Projection(), shown, clip, camera->FadeStart, camera->FadeEnd, 1, true},
                  std::move(drawables));
}

}  // namespace

Renderer::Renderer(std::string_view savedPrograms) : _device(std::make_unique<Device>(savedPrograms)) {}

// Defined here because the header only declares `Device` and `Target`, whose full types the owning
// pointers need for deletion.
Renderer::~Renderer() = default;

void Renderer::Rehearse(int part, int parts) { Device::Rehearse(part, parts); }

int Renderer::DrawCalls() const { return _device->DrawCalls(); }

std::optional<std::string> Renderer::ProgramsToSave() const { return _device->ProgramsToSave(); }

void Renderer::FinishLaunch() { _device->Pictures.Grow(); }

void Renderer::Draw() {
  const QualityLevel& quality = Quality::Current();
  const Rect viewport = Screen::Viewport();
  const glm::ivec2 corner = viewport.Min, shown = viewport.Size();
  // Scales down, never up: a viewport of 2560 by 1600 with a limit of 800 is drawn at 1280 by 800.
  const glm::ivec2 size = glm::round(viewport.Size() * std::min(quality.MaxHeight / viewport.Height(), 1.f));
  // A window with margins is drawn aside too, so that every pass may count its pixels from the corner.
  const bool multisampled = quality.Samples > 1;
  Target::Keep(_multisampled, multisampled, size, quality.Samples);
  Target::Keep(_offscreen, multisampled || size != glm::ivec2(Screen::WindowSize()), size, 0);

  // The window comes first, and its colour shows in the margins. The framebuffer cleared last
  // stays bound, and that is the one to draw into.
  ClearFramebuffer(0);
  if (_offscreen) ClearFramebuffer((multisampled ? _multisampled : _offscreen)->Framebuffer);
  glViewport(0, 0, size.x, size.y);
  DrawLayers(size);
  // OpenGL cannot scale while it resolves multisampled pixels, so they are resolved at equal size
  // first and stretched to the window afterwards.
  if (_multisampled) _multisampled->CopyTo(_offscreen->Framebuffer, {}, size);
  if (_offscreen) _offscreen->CopyTo(0, corner, shown);
  // `CopyTo` leaves a target bound for reading; without this, `Capture` would read that and not
  // the window.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::DrawLayers(Vec2 size) {
  _device->BeginFrame(size);
  Painter painter(*_device, size.x / Screen::Size().x);
  const std::vector<Canvas*> canvases = Canvas::Visible();
  const Rect uncovered = Uncovered(canvases);
  // Relies on canvases sorted by rising `Order`. Orders -1, 0 and 5 give canvas -1, the world,
  // then 0 and 5. The world is left out only when the first canvas has order 0 or more and hides
  // what is behind it.
  bool worldIsDue = canvases.empty() || !canvases.front()->HidesWhatIsBehind() || canvases.front()->Order < 0;
  for (Canvas* canvas : canvases) {
    if (canvas->Order >= 0 && std::exchange(worldIsDue, false)) DrawWorld(*_device, uncovered);
    const Painter::Scope scope(painter);
    if (canvas->Order < 0) painter.ClipTo(uncovered);
    canvas->PaintAll(painter);
  }
  if (worldIsDue) DrawWorld(*_device, uncovered);
  _device->Flush();
}

Bitmap Renderer::Capture() const {
  const glm::ivec2 size = Screen::WindowSize();
  Bitmap shot{size.x, size.y, std::vector<std::uint8_t>(size.x * size.y * 4)};
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, shot.Pixels.data());
  const auto row = [&](int y) { return shot.Pixels.begin() + y * size.x * 4; };
  // OpenGL gives the bottom row first, while a bitmap starts at the top. With 5 rows, 0 swaps with
  // 4 and 1 with 3, and the middle one stays.
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
  for (std::size_t alpha = 3; alpha < shot.Pixels.size(); alpha += 4) shot.Pixels[alpha] = 255;
  return shot;
}

}  // namespace engine
