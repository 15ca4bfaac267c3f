/*
 * Opens an SDL window with its OpenGL ES context, keeps its measured size, and shows and paces
 * frames in the Present phase. On a desktop the constructor opens it at once; off screen that
 * waits for a call to Open, and the size is firstSize_. Desktop size changes go through SDL and
 * are then measured, since the system may grant something else. The resolution is a wish kept
 * apart from the size: it shapes the window itself, or in full screen the size of the drawing.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/base/error.h"
#include "engine/platform/drawable_size.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr int kUsualRefreshRate = 60;
const IVec2 kSmallestWindow{480, 270};

/// Without a desktop, SDL falls back on drivers that show nothing.
bool IsInvisibleDriver(std::string_view name) {
  return name == "offscreen" || name == "dummy" || name == "evdev";
}

}  // namespace

ENGINE_TYPE(Window);

void Window::Describe(Type<Window>& type) {
  type.Field("hiddenMargins", &Window::hiddenMargins)
      .Property("Size", &Window::Size)
      .Property("RenderSize", &Window::RenderSize)
      .Property("Fullscreen", &Window::Fullscreen, &Window::SetFullscreen)
      .Property("VSync", &Window::VSync, &Window::SetVSync)
      .Property("TargetFrameRate", &Window::TargetFrameRate, &Window::SetTargetFrameRate);
}

Window::Window()
    : offscreen_(World::Current().Options().offscreen), firstSize_(World::Current().Options().size) {
  if (!offscreen_) Open();
  World::Current().At(Phase::Present).Add(this, &Window::Present);
}

Window::~Window() {
  if (window_) Close();
}

void Window::Open() {
  if (context_) return;
  // Override priority beats the SDL_VIDEODRIVER environment variable, and keeps the weaker hint
  // below from replacing this one.
  if (offscreen_) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Wayland can't work without this folder, and would say so in words of its own.
  if (!std::getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM,offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw Error("Gossamer found no display to open its window on ({}).", SDL_GetError());
  }
  // Starting video can succeed with a driver that shows nothing, so success alone doesn't prove
  // that there is a display.
  if (!offscreen_ && IsInvisibleDriver(SDL_GetCurrentVideoDriver())) {
    // A constructor that throws gets no destructor call, so Open has to clean up before the error
    // leaves it.
    Close();
    throw Error("Gossamer found no display to open its window on.");
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  const IVec2 size = offscreen_ ? firstSize_ : glm::min(firstSize_, Room());
  window_ = SDL_CreateWindow("Gossamer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
  if (!context_) {
    // Copied before Close, whose SDL calls could replace the message.
    const std::string reason = SDL_GetError();
    Close();
    throw Error("Gossamer needs a graphics driver with OpenGL ES 3.1 or newer ({}).", reason);
  }
  if (!offscreen_) {
    const IVec2 smallest = glm::min(kSmallestWindow, Room());
    SDL_SetWindowMinimumSize(window_, smallest.x, smallest.y);
  }
  // The swap interval belongs to the context, so the stored choice can be applied only now.
  SetVSync(vSync_);
  Measure();
}

void Window::Close() {
  // Copes with a half-finished Open, where the window or the context may be null.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  context_ = nullptr;
  window_ = nullptr;
}

void Window::Present() {
  // With no swap and no wait, off-screen frames follow one another as fast as they are made.
  if (offscreen_) return;
  SDL_GL_SwapWindow(window_);
  WaitForNextFrame();
}

void Window::WaitForNextFrame() {
  using Seconds = std::chrono::duration<double>;
  int rate = targetFrameRate_ > 0 ? targetFrameRate_ : Display().refreshRate;
  // An unknown rate is 0, which would make the period infinite.
  if (rate <= 0) rate = kUsualRefreshRate;
  // With vertical sync the display sets the pace; the cap then only catches a driver that ignores it.
  const double period = (vSync_ ? 0.9 : 1.0) / rate;
  const double now = Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
  // Deadlines are counted from the last one, so a sleep that runs over shortens the next. At 50
  // frames a second without vertical sync and a last deadline of 10.00 s, a call at 10.015 sleeps
  // 5 ms. A call at 10.05 is late: it doesn't sleep, and counting restarts from there, so no burst
  // of frames follows to catch up.
  nextFrameAt_ = std::max(nextFrameAt_ + period, now);
  std::this_thread::sleep_for(Seconds(nextFrameAt_ - now));
}

// Never below 1, so RenderSize can divide by it even when the window measures 0.
IVec2 Window::Size() const { return glm::max(offscreen_ ? firstSize_ : size_, 1); }

void Window::Measure() {
  if (!offscreen_ && window_) size_ = DrawableSize(window_);
}

void Window::Resize(IVec2 size) {
  // Kept even without a window: off screen, Size reports it and a later Open uses it.
  firstSize_ = size;
  if (!window_) return;
  const IVec2 fitted = offscreen_ ? size : glm::min(size, Room());
  SDL_SetWindowSize(window_, fitted.x, fitted.y);
  Measure();
}

Vec2 Window::PixelsPerPoint() const {
  IVec2 points{0}, pixels{0};
  if (window_) {
    SDL_GetWindowSize(window_, &points.x, &points.y);
    SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
  }
  // A window of 800 by 600 points with 1600 by 1200 pixels gives (2, 2).
  return points.x > 0 && points.y > 0 ? Vec2(pixels) / Vec2(points) : Vec2(1);
}

IVec2 Window::Room() const {
  constexpr int kBoundless = 1 << 20;
  SDL_Rect room{0, 0, kBoundless, kBoundless};
  // The huge room stands if SDL can't fill in the bounds, so it limits nothing. A failed display
  // index is negative and becomes display 0.
  SDL_GetDisplayUsableBounds(window_ ? std::max(SDL_GetWindowDisplayIndex(window_), 0) : 0, &room);
  int top = 0, left = 0, bottom = 0, right = 0;
  if (window_) SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);
  // A desktop of 1920 by 1040 with a title bar of 30 and other edges of 1 leaves 1918 by 1009.
  return glm::max(IVec2(room.w - left - right, room.h - top - bottom), 1);
}

Vec4 Window::SafeArea() const {
  const Vec2 corner(hiddenMargins.x, hiddenMargins.y);
  // Margins of (90, 0, 30, 20) in 2400 by 1080 give (90, 0, 2280, 1060).
  return {corner, Vec2(Size()) - corner - Vec2(hiddenMargins.z, hiddenMargins.w)};
}

DisplayMode Window::Display() const {
  SDL_DisplayMode mode;
  if (offscreen_ || SDL_GetDesktopDisplayMode(0, &mode) != 0) {
    return {firstSize_.x, firstSize_.y, kUsualRefreshRate};
  }
  return {mode.w, mode.h, mode.refresh_rate};
}

std::vector<DisplayMode> Window::DisplayModes() const {
  if (offscreen_) return {Display()};
  std::vector<DisplayMode> modes;
  // SDL lists larger modes first, hence the walk backwards.
  for (int i = SDL_GetNumDisplayModes(0) - 1; i >= 0; --i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(0, i, &mode) == 0) modes.push_back({mode.w, mode.h, mode.refresh_rate});
  }
  // Modes that differ only in pixel format look equal here; neighbours of that sort are merged.
  modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
  return modes;
}

IVec2 Window::RenderSize() const {
  const Vec2 size(Size()), share = Vec2(Resolution()) / size;
  const bool stretched = fullscreen_ || offscreen_;
  // The smaller share keeps the window's proportions, and 1 caps it. A resolution of 1280 by 800
  // in 1920 by 1080 has shares of 0.667 and 0.741, so the scene is drawn at 1280 by 720.
  return stretched ? glm::max(IVec2(size * std::min({share.x, share.y, 1.f}) + 0.5f), 1) : Size();
}

void Window::SetResolution(int width, int height, bool fullscreen) {
  // Stored first, because SetFullscreen fits a window to it.
  resolution_ = glm::max(IVec2(width, height), 1);
  SetFullscreen(fullscreen);
}

void Window::SetFullscreen(bool fullscreen) {
  fullscreen_ = fullscreen;
  if (offscreen_) return;
  SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Zero means that no resolution was ever asked for, so the window keeps the size that the system
  // gives back.
  if (!fullscreen && resolution_.x > 0) FitToResolution();
  Measure();
}

void Window::FitToResolution() {
  const IVec2 size = glm::min(resolution_, Room());
  SDL_SetWindowSize(window_, size.x, size.y);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void Window::SetVSync(bool on) {
  vSync_ = on;
  if (!offscreen_) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

}  // namespace Engine
