#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/service.h"

struct SDL_Window;

namespace Engine {

struct DisplayMode {
  int width = 0;
  int height = 0;
  int refreshRate = 0;  ///< Hz; 0 when unknown.

  bool operator==(const DisplayMode&) const = default;
};

/// The game's window with its OpenGL ES 3.1 context. Off screen it opens only when something is drawn, and
/// keeps the size the world was given.
class Window : public Service {
 public:
  static void Describe(Type<Window>& type);

  /// Throws one plain sentence when there is no display or the graphics driver is too old.
  Window();
  ~Window() override;

  /// Makes sure that the context exists.
  void Open();
  /// Shows what was drawn, then waits as long as the target frame rate asks.
  void Present();

  /// In pixels, as the window really has them after whatever the window manager or the display did; measured
  /// when the window system says the size changed, and after each change that the game asks for.
  IVec2 Size() const;
  /// Asks the window system for the window's size.
  void Measure();
  /// As the player would by dragging its edge, as far as the desktop has room.
  void Resize(IVec2 size);
  /// Drawable pixels for each of the points in which the mouse is counted.
  Vec2 PixelsPerPoint() const;
  /// The part that no notch or rounded corner hides: x, y from the top left, width and height, in pixels.
  Vec4 SafeArea() const;
  /// Pixels hidden at the left, top, right and bottom.
  Vec4 hiddenMargins{0};

  /// The main display as the desktop uses it.
  DisplayMode Display() const;
  /// Each that the main display supports, smallest first.
  std::vector<DisplayMode> DisplayModes() const;

  /// The size at which the scene is drawn before it is stretched over the window; never above `Size`.
  IVec2 RenderSize() const;
  /// A window takes this size as far as the desktop has room. Full screen keeps the desktop's mode and
  /// only draws the scene at this size.
  void SetResolution(int width, int height, bool fullscreen);
  /// What was last asked for; the window's size before that.
  IVec2 Resolution() const { return resolution_.x > 0 ? resolution_ : Size(); }
  bool Fullscreen() const { return fullscreen_; }
  void SetFullscreen(bool fullscreen);

  bool VSync() const { return vSync_; }
  void SetVSync(bool on);
  int TargetFrameRate() const { return targetFrameRate_; }
  /// 0 or less follows the display.
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

 private:
  void Close();
  /// The part of the display that a window and its frame may take, without its frame.
  IVec2 Room() const;
  void FitToResolution();
  void WaitForNextFrame();

  bool offscreen_;
  IVec2 firstSize_;
  IVec2 size_{0};
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  IVec2 resolution_{0};
  bool fullscreen_ = false;
  bool vSync_ = false;
  int targetFrameRate_ = 0;
  double nextFrameAt_ = 0;
};

}  // namespace Engine
