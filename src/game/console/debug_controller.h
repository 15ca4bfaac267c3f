#pragma once

#include "engine/input/input_action.h"
#include "game/console/debug_command.h"
#include "game/core/singleton.h"

namespace Scripts::Singletons {

/// The developers' console: a line at the top of the screen. While it is open the game is `Debugging`.
class DebugController : public Singleton<DebugController> {
 public:
  static void Describe(Type<DebugController>& type);

  /// Only from `Running` and `FreeLook`.
  void OnOpenDebug();
  void OnCloseDebug();
  /// Runs the line and clears it, in this frame once the field has taken its letters.
  void OnReturn();
  void HandleInput();
  /// Closes it and clears the line.
  void Cancel();

  float heightHelpBox = 100;  ///< Pixels.
  /// It listens to none of them itself: the scene binds them to the three handlers.
  InputActionReference openDebugInputAction, closeDebugInputAction, returnInputAction;

 private:
  void OnCreate() override;
  void OnGui() override;

  void DefineDebugCommands();
  void ResetPlayer();
  void MovePlayer(Vec3 position);
  void DrawHelp();
  bool IsOpen();

  std::string input_;
  bool showConsole_ = false;
  bool showHelp_ = false;
  bool returnPending_ = false;  ///< The return key came in this frame.
  Vec2 scroll_{0};
  DebugCommands commandList_;
};

}  // namespace Scripts::Singletons
