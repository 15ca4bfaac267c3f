/*
 * Runs the developers' console: it builds the list of commands once, opens and closes with the
 * `Debugging` state, and draws the input line and the help. The return key only sets
 * `returnPending_`; `OnGui` later draws the field, takes the request and calls `HandleInput`,
 * which matches the text against `commandList_`. Commands reach the game through the other
 * controllers' instances, looked up when the command runs. `IsOpen` stands before
 * opening-dependent work, because the game can leave `Debugging` without telling the console.
 */
#include "game/console/debug_controller.h"

#include <utility>

#include "engine/dialogue/dialogue_system.h"
#include "engine/dialogue/localization.h"
#include "engine/rig/virtual_camera.h"
#include "engine/scene/type.h"
#include "engine/ui/gui.h"
#include "engine/ui/screen.h"
#include "game/camera/camera_controller.h"
#include "game/camera/follow_target.h"
#include "game/core/game_controller.h"
#include "game/core/utils.h"
#include "game/web/web_controller.h"

namespace Scripts::Singletons {
namespace {

using GameState = GameController::GameState;

/// Far beyond any island, yet near enough for physics and cameras to stay finite.
constexpr float kFarthest = 10000;

GameController& Game() { return *GameController::Instance(); }
Camera::FollowTarget& Anchor() { return *CameraController::Instance()->FollowCameraFollowTarget(); }
// Limits a length to -10000 to 10000, so 25000 becomes 10000. Not-a-number would pass through, but
// the reading of the line has already refused it.
float Bounded(float length) { return std::clamp(length, -kFarthest, kFarthest); }

// `Args` are named by the caller and must be the types that the action takes; `Parts` are deduced.
// Three parts choose the constructor that uses the id as format, four give a format of their own.
template <class... Args, class... Parts>
auto Command(Parts... parts) {
  return std::make_shared<const DebugCommand<Args...>>(parts...);
}

// Makes an action that changes the first quest, in the order of `Names()`, whose name contains the
// typed part. Further matches stay as they are, and without a match nothing happens.
auto QuestSetter(QuestState state) {
  return [state](const std::string& part) {
    QuestLog& quests = DialogueSystem::Get().Quests();
    for (const std::string& name : quests.Names()) {
      if (!Utils::ContainsIgnoringCase(name, part)) continue;
      quests.SetState(name, state);
      return;
    }
  };
}

// Keeps only the pointer to the setter. The follow target is looked up on each run, so the command
// list can be built without touching the camera.
auto OffsetSetter(void (Camera::FollowTarget::*set)(float, float, float)) {
  return [set](float x, float y, float z) { (Anchor().*set)(Bounded(x), Bounded(y), Bounded(z)); };
}

}  // namespace

ENGINE_TYPE(DebugController);

void DebugController::Describe(Type<DebugController>& type) {
  using Self = DebugController;
  type.Inherit<Singleton>()
      .Field("heightHelpBox", &Self::heightHelpBox)
      .Field("openDebugInputAction", &Self::openDebugInputAction)
      .Field("closeDebugInputAction", &Self::closeDebugInputAction)
      .Field("returnInputAction", &Self::returnInputAction)
      .Property("input", &Self::input_)
      .Property("showConsole", &Self::showConsole_)
      .Property("showHelp", &Self::showHelp_)
      .Operation("OnOpenDebug", &Self::OnOpenDebug)
      .Operation("OnCloseDebug", &Self::OnCloseDebug)
      .Operation("OnReturn", &Self::OnReturn)
      .Operation("HandleInput", &Self::HandleInput)
      .Operation("Cancel", &Self::Cancel);
}

void DebugController::OnCreate() {
  Singleton::OnCreate();
  // A duplicate that is not the instance gets no commands.
  if (IsInstance()) DefineDebugCommands();
}

void DebugController::DefineDebugCommands() {
  using Camera::FollowTarget;
  const auto HELP = Command<>("help", "Show a list of commands.", [this] { showHelp_ = true; });
  const auto RESET_PLAYER =
      Command<>("reset_player", "Set the player back to the reset position.", [this] { ResetPlayer(); });
  const auto ADD_COINS = Command<int>("add_coins", "Add the amount of coins.", "add_coins <coin_amount>",
                                      [](int amount) { Game().AddCoins(amount); });
  const auto SET_COINS = Command<int>("set_coins", "Set the amount of coins.", "set_coins <coin_amount>",
                                      [](int amount) { Game().SetCoins(amount); });
  const auto SET_WEB_DISTANCE =
      Command<float>("set_web_distance", "Set the maximum web distance.", "set_web_distance <web_distance>",
                     [](float distance) {
                       // A negative distance becomes 0, and one above 10000 becomes 10000.
                       WebController::Instance()->SetWebDistance(std::clamp(distance, 0.0f, kFarthest));
                     });

  const auto MOVE_TO = Command<std::string>(
      "move_to", "Move the player to an NPC.", "move_to <npc_name>", [this](const std::string& name) {
        // "move_to " with a space at its end passes an empty name, which moves nobody. Nor does a
        // name for which no spider is found.
        const Transform* spider = name.empty() ? nullptr : Game().GetSpiderPosition(name);
        if (spider) MovePlayer(spider->Position());
      });
  // A place without a height is listed, but leads nowhere.
  const auto MOVE_TO_X_Z = Command<float, float>("move_to", "Move the player to the specified position.",
                                                 "move_to <x> <z>", [](float, float) {});
  const auto MOVE_TO_X_Z_Y =
      Command<float, float, float>("move_to", "Move the player to the specified position.",
                                   "move_to <x> <y> <z>", [this](float x, float y, float z) {
                                     MovePlayer({Bounded(x), Bounded(y), Bounded(z)});
                                   });

  const auto RESET_QUEST = Command<std::string>("reset_quest", "Reset Quest.", "reset_quest <quest_name>",
                                                QuestSetter(QuestState::Unassigned));
  const auto START_QUEST = Command<std::string>("start_quest", "Start Quest.", "start_quest <quest_name>",
                                                QuestSetter(QuestState::Active));
  const auto FINISH_QUEST = Command<std::string>("finish_quest", "Finish Quest.", "finish_quest <quest_name>",
                                                 QuestSetter(QuestState::Success));

  const auto WORLD_OFFSET =
      Command<float, float, float>("world_offset", "Change world offset for follow camera.",
                                   "world_offset <x> <y> <z>", OffsetSetter(&FollowTarget::SetWorldOffset));
  const auto SPIDER_OFFSET =
      Command<float, float, float>("spider_offset", "Change spider offset for follow camera.",
                                   "spider_offset <x> <y> <z>", OffsetSetter(&FollowTarget::SetSpiderOffset));
  const auto CAMERA_OFFSET =
      Command<float, float, float>("camera_offset", "Change camera offset for follow camera.",
                                   "camera_offset <x> <y> <z>", OffsetSetter(&FollowTarget::SetCameraOffset));
  const auto RESET_CAMERA =
      Command<>("reset_camera", "Reset camera offsets.", [] { Anchor().ResetCameraOffsets(); });
  // Lowers the flag alone. `OnCloseDebug` is not called, so the console does not resume the last
  // state after the toggle.
  const auto FREE_LOOK = Command<>("free_look", "Toggle free look camera.", [this] {
    CameraController::Instance()->ToggleFreeLookCamera();
    showConsole_ = false;
  });
  const auto CROSSHAIRS = Command<>("crosshairs", "Toggle crosshairs.",
                                    [] { WebController::Instance()->ToggleWebTargetActive(); });

  // The order here is both the order of the search and that of the help. The three `move_to`
  // commands share an id and are told apart by their number of words: "move_to 1 2 3" has four,
  // which fits only the form with three numbers.
  commandList_ = {HELP,         RESET_PLAYER, ADD_COINS,    SET_COINS,    SET_WEB_DISTANCE, MOVE_TO,
                  RESET_QUEST,  START_QUEST,  FINISH_QUEST, WORLD_OFFSET, SPIDER_OFFSET,    CAMERA_OFFSET,
                  RESET_CAMERA, FREE_LOOK,    CROSSHAIRS,   MOVE_TO_X_Z,  MOVE_TO_X_Z_Y};
}

// Hides the console without resuming the last state, so whatever state the reset leaves stands.
void DebugController::ResetPlayer() {
  Game().ResetPlayer();
  showConsole_ = false;
}

void DebugController::MovePlayer(Vec3 position) {
  Game().MovePlayer(position);
  // After the move, since closing resumes the state from before the console. If the move itself
  // has ended `Debugging`, `Cancel` finds the console closed and changes no state.
  Cancel();
}

// The world goes on behind the console. When a fall or a conversation takes the state over, it gives way:
// the last state is then no longer one to return to.
bool DebugController::IsOpen() {
  // The result is written back, so a later return to `Debugging` by another way does not bring the
  // console up again; `OnOpenDebug` has to raise the flag.
  showConsole_ = showConsole_ && GameController::Instance() && Game().State() == GameState::Debugging;
  return showConsole_;
}

void DebugController::OnOpenDebug() {
  if (!GameController::Instance()) return;
  if (Game().State() != GameState::Running && Game().State() != GameState::FreeLook) return;
  // If the controls window is up, this restarts the clock and shows the view of the state that
  // still holds, `Running` or `FreeLook`.
  Game().CloseControls();
  // `WriteState` keeps the state being left as the last one, to which closing returns.
  Game().WriteState(GameState::Debugging);
  showConsole_ = true;
}

// Checks the state first, so that a close request outside `Debugging` cannot resume an old state.
// The typed text stays; `Cancel` is the way that clears it too.
void DebugController::OnCloseDebug() {
  if (!GameController::Instance() || Game().State() != GameState::Debugging) return;
  Game().ResumeLastState();
  showConsole_ = false;
}

// The field takes this frame's letters only when the GUI runs, after the input actions; so the line runs
// there, or a letter typed in the same frame as the return key would be left out of it.
void DebugController::OnReturn() {
  if (IsOpen()) returnPending_ = true;
}

void DebugController::HandleInput() {
  const std::string line = input_;  // A command may clear the field.
  // In German "1,5" is read as 1.5. In other languages the comma stays in the word and makes the
  // number malformed.
  RunCommandLine(line, commandList_, Localization::Get().Language() == Translations::kGerman ? ',' : '.');
}

void DebugController::Cancel() {
  if (!IsOpen()) return;
  OnCloseDebug();
  input_.clear();
}

void DebugController::OnGui() {
  if (!IsOpen()) {
    // A return key that came just before the console closed is dropped, or it would run a line at
    // the next opening.
    returnPending_ = false;
    return;
  }
  if (showHelp_) DrawHelp();
  // With help shown, the input line moves below its box: at the default height of 100 the line's
  // box starts at 100 and the field at 105.
  const float y = showHelp_ ? heightHelpBox : 0, width = ScreenSize().x;
  Gui& gui = Gui::Get();
  gui.Box({0, y, width, 30});
  gui.TextField("console", {10, y + 5, width - 20, 20}, input_);
  // Asked for on each drawing, so typing goes to the field without a click.
  gui.FocusControl("console");
  // The request is taken back before the line runs, so one key press runs it once.
  if (std::exchange(returnPending_, false)) {
    // The controls window can be opened over the console and stops the clock. It is closed first,
    // so the command starts with time running.
    Game().CloseControls();
    HandleInput();
    // Also clears a line that matched no command or held a malformed number.
    input_.clear();
  }
}

void DebugController::DrawHelp() {
  constexpr float kLineHeight = 20;
  Gui& gui = Gui::Get();
  const float width = ScreenSize().x;
  // The height is 20 for each command: 17 commands need 340, of which a box of 100 shows 90 at a
  // time. The rest is reached by scrolling.
  const Vec2 content(width - 30, kLineHeight * static_cast<float>(commandList_.size()));
  gui.Box({0, 0, width, heightHelpBox});
  gui.ScrollView({0, 5, width, heightHelpBox - 10}, content, scroll_, [&] {
    float y = 0;
    for (const auto& command : commandList_) {
      gui.Label({5, y, content.x - 100, kLineHeight},
                command->CommandFormat() + " - " + command->CommandDescription());
      y += kLineHeight;
    }
  });
}

}  // namespace Scripts::Singletons
