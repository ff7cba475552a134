/*
 * Opens an SDL window with an OpenGL ES 3 context and turns its events into calls on `Input` and
 * `Screen`. The constructor tries EGL first, then SDL's other way, restarting the video subsystem
 * in between. `PumpEvents` hands each event to `Handle`, which converts positions to pixels and
 * passes window changes and fingers on to handlers of their own. `RunAside` gives work to threads
 * that each have a context of their own.
 */
#include "engine/window/window.h"

#include <EGL/egl.h>
#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/base/errors.h"
#include "engine/base/shared_library.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

constexpr int IconSize = 64;

// SDL has loaded it already when it drives the window through EGL, as it does unless EGL fails it.
struct EglLibrary : SharedLibrary {
  EglLibrary() : SharedLibrary("libEGL.so.1") {}
  LIBRARY_FUNCTION(eglGetCurrentDisplay);
  LIBRARY_FUNCTION(eglGetCurrentContext);
  LIBRARY_FUNCTION(eglQueryContext);
  LIBRARY_FUNCTION(eglChooseConfig);
  LIBRARY_FUNCTION(eglCreatePbufferSurface);
  LIBRARY_FUNCTION(eglCreateContext);
  LIBRARY_FUNCTION(eglMakeCurrent);
  LIBRARY_FUNCTION(eglDestroyContext);
  LIBRARY_FUNCTION(eglDestroySurface);
  LIBRARY_FUNCTION(eglReleaseThread);
  LIBRARY_FUNCTION(eglBindAPI);
};

// The error text is taken first, since shutting SDL down may change it. The shutdown is done here
// because a constructor that throws gets no destructor call.
[[noreturn]] void Fail(std::string_view what) {
  const std::string line = fmt::format("{}: {}", what, SDL_GetError());
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw FatalError(line);
}

}  // namespace

Window::Window(const std::string& title, Vec2 size, Kind kind) {
  const bool onScreen = kind == Kind::OnScreen;
  // Override priority beats an SDL_VIDEODRIVER set in the environment. The hint must be set before
  // the video subsystem starts.
  if (!onScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Only a real window turns an interrupt into a request to close.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, onScreen ? "0" : "1");
  // Otherwise a touch would arrive twice, as a finger and as a made-up mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Straight to EGL: left to itself, SDL on X11 starts the graphics driver once under GLX only to read its extensions,
  // then a second time under EGL. Where EGL cannot give a context, GLX's own OpenGL ES profile is the way back.
  for (const bool egl : {true, false}) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, egl ? "1" : "0");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, egl ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO)) Fail("cannot open a display");
    // SDL may settle for its offscreen driver when no display answers, and the window would then
    // be invisible. That is accepted only if the driver was asked for by name.
    if (onScreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0) {
      SDL_SetError("neither X11 nor Wayland answers");
      Fail("cannot open a display");
    }
    if (Open(title, size)) break;
    if (!egl) Fail("cannot get an OpenGL ES 3 context");
    // The video subsystem has to start over: SDL keeps to EGL once it has chosen it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  // Makes `Present` keep to the display's refresh; without a screen there is nothing to wait for.
  if (onScreen) SDL_GL_SetSwapInterval(1);
  // The drawable may differ from the size asked for, so the true size is reported before any event
  // arrives.
  ReportSize();
}

// Leaves `_window` null when it fails, so that the constructor can try again. The attributes come
// first because SDL reads them when it creates the window and the context.
bool Window::Open(const std::string& title, Vec2 size) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  _window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                       static_cast<int>(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (_window) _context = SDL_GL_CreateContext(_window);
  if (_context) return true;
  if (_window) SDL_DestroyWindow(std::exchange(_window, nullptr));
  return false;
}

Window::~Window() {
  // The context goes before its window, and both before the subsystem that made them.
  SDL_GL_DeleteContext(_context);
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetIcon(const Picture& icon) {
  Bitmap pixels = icon.RasteriseSvg(IconSize);
  // The surface borrows the bitmap's memory, so `pixels` has to live until the surface is freed.
  // SDL keeps its own copy of the icon. Rows of 64 pixels take 256 bytes.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.Pixels.data(), pixels.Width, pixels.Height, 32,
                                                            pixels.Width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(_window, surface);
  SDL_FreeSurface(surface);
}

Window::Aside::~Aside() = default;

// Runs `work` with 0 to `count` - 1, each on its own thread. Call it where the window's context is
// current, since display and configuration are taken from there. Without EGL, or without the
// matching configuration, nothing is run and the result holds no threads.
std::unique_ptr<Window::Aside> Window::RunAside(int count, const std::function<void(int)>& work) const {
  auto aside = std::unique_ptr<Aside>(new Aside);
  const EglLibrary* egl = LoadLibrary<EglLibrary>();
  const EGLDisplay display = egl ? egl->eglGetCurrentDisplay() : EGL_NO_DISPLAY;
  if (display == EGL_NO_DISPLAY) return aside;
  EGLint id = 0, found = 0;
  if (!egl->eglQueryContext(display, egl->eglGetCurrentContext(), EGL_CONFIG_ID, &id)) return aside;
  const EGLint wanted[] = {EGL_CONFIG_ID, id, EGL_NONE};
  EGLConfig config{};
  // A search by configuration id ignores all other attributes, so it finds the window's own
  // configuration or none.
  if (!egl->eglChooseConfig(display, wanted, &config, 1, &found) || found != 1) return aside;

  // Each makes its own context, which takes a while too.
  for (int i = 0; i < count; ++i) {
    // Everything is captured by value, because the threads may still run after this function has
    // returned.
    aside->_threads.emplace_back([egl, display, config, work, i] {
      const EGLint size[] = {EGL_WIDTH, 8, EGL_HEIGHT, 8, EGL_NONE};
      const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
      egl->eglBindAPI(EGL_OPENGL_ES_API);
      // A tiny surface out of sight, only there so that the context can be made current.
      const EGLSurface surface = egl->eglCreatePbufferSurface(display, config, size);
      // No context is named to share with, so textures, programs and the like made here are not
      // visible in the window's context.
      const EGLContext context =
          surface == EGL_NO_SURFACE ? EGL_NO_CONTEXT : egl->eglCreateContext(display, config, EGL_NO_CONTEXT, version);
      if (context != EGL_NO_CONTEXT && egl->eglMakeCurrent(display, surface, surface, context)) {
        // What fails aside fails in the window's context too, which reports it.
        try {
          // An exception that left the thread's function would end the whole program.
          work(i);
        } catch (const std::exception&) {
        }
        // A context that is still current would only be marked for destruction, so it is let go
        // first.
        egl->eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      }
      if (context != EGL_NO_CONTEXT) egl->eglDestroyContext(display, context);
      if (surface != EGL_NO_SURFACE) egl->eglDestroySurface(display, surface);
      egl->eglReleaseThread();
    });
  }
  return aside;
}

void Window::Present() { SDL_GL_SwapWindow(_window); }

void Window::ReportSize() const {
  glm::ivec2 size;
  // Counts pixels, which on a high-density display are more than the units of the window size.
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  Screen::SetWindowSize(size);
}

Vec2 Window::ToPixels(int x, int y) const {
  glm::ivec2 size;
  SDL_GetWindowSize(_window, &size.x, &size.y);
  // In a window of 800 by 600 units and 1600 by 1200 pixels, the point (400, 300) becomes (800,
  // 600).
  return Vec2(x, y) * Screen::WindowSize() / Vec2(size);
}

void Window::PumpEvents(double seconds) {
  // On a phone this is what raises the keyboard.
  const bool typing = InputField::Focused() != nullptr;
  // Compared with SDL's own state, so text input is started or stopped only when the focus has
  // changed that.
  if (typing != SDL_IsTextInputActive()) {
    if (typing) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }

  SDL_Event event;
  // Waits for the first event at most, then takes the rest without waiting. 0.016 seconds is 16
  // milliseconds; anything under 0.001 is cut to 0 and does not wait.
  if (seconds > 0 && SDL_WaitEventTimeout(&event, static_cast<int>(seconds * 1000))) Handle(event);
  while (SDL_PollEvent(&event)) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: _closed = true; break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
    case SDL_MOUSEMOTION:
      // Moves count only while the left button is held, so mere hovering reports nothing.
      if (event.motion.state & SDL_BUTTON_LMASK) Input::Move(MousePointer, ToPixels(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      (event.type == SDL_MOUSEBUTTONDOWN ? Input::Press : Input::Release)(MousePointer,
                                                                          ToPixels(event.button.x, event.button.y));
      break;
    case SDL_MOUSEWHEEL:
      if (event.wheel.preciseY != 0 && !IsInBackground()) {
        Input::Wheel(ToPixels(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event); break;
    case SDL_TEXTINPUT: Input::Type(event.text.text); break;
    case SDL_KEYDOWN:
      // These keys produce no text event, so they are taken from the key itself. Repeats from a
      // held key count as further hits.
      if (event.key.keysym.sym == SDLK_BACKSPACE) Input::Hit(Key::Backspace);
      if (event.key.keysym.sym == SDLK_RETURN) Input::Hit(Key::Enter);
      break;
  }
}

void Window::HandleWindowEvent(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: ReportSize(); break;
    case SDL_WINDOWEVENT_EXPOSED: _needsRepaint = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: _unfocused = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: _unfocused = false; break;
    case SDL_WINDOWEVENT_MINIMIZED: _minimised = true; break;
    // A minimised window can come back maximised, without a restore event of its own, so both
    // clear the flag.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: _minimised = false; break;
  }
}

void Window::HandleFinger(const SDL_Event& event) {
  // SDL gives finger positions as fractions of the window: 0.5 across 1600 pixels is 800.
  const Vec2 pixel = Vec2(event.tfinger.x, event.tfinger.y) * Screen::WindowSize();
  if (event.type == SDL_FINGERDOWN) {
    // Takes the lowest number not in use. With two fingers down, lifting the first frees
    // `FirstTouch`, and the next finger gets it again while the second keeps its own.
    int id = FirstTouch;
    while (std::ranges::any_of(_fingers, [id](const auto& finger) { return finger.second == id; })) ++id;
    Input::Press(_fingers[event.tfinger.fingerId] = id, pixel);
    return;
  }
  const auto finger = _fingers.find(event.tfinger.fingerId);
  // A finger whose press was not seen here has no number, so its moves and its release are
  // ignored.
  if (finger == _fingers.end()) return;
  if (event.type == SDL_FINGERMOTION) {
    Input::Move(finger->second, pixel);
    return;
  }
  // Must come before the erase, which invalidates `finger`.
  Input::Release(finger->second, pixel);
  _fingers.erase(finger);
}

}  // namespace engine
