#pragma once

#include <map>
#include <string>

#include "engine/animation/clip_player.h"

namespace Engine {

/// Plays the clip of one state at a time on its object. It starts in the first state, and leaving a state
/// undoes what its clip has changed.
class Animator : public Component {
 public:
  struct State {
    static void Describe(Type<State>& type);

    std::string name;  ///< A trigger of this name enters it, from any state.
    std::shared_ptr<AnimationClip> clip;
    std::string next;       ///< Entered when the clip ends; without one the last pose is held.
    std::string whileBool;  ///< It is entered while this bool is set, and left for the first state after.
  };

  static void Describe(Type<Animator>& type);

  /// Takes effect at the animator's next update. One that no state answers gives a warning.
  void SetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  bool GetBool(const std::string& name) const { return bools_.contains(name) && bools_.at(name); }
  /// Goes to a state at once, and forgets a waiting trigger.
  void Play(const std::string& state);
  bool HasState(const std::string& name) const { return Find(name) != nullptr; }
  std::string CurrentState() const { return current_ ? current_->name : ""; }

  std::vector<State> states;
  float speed = 1;
  bool unscaledTime = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update();
  const State* Find(const std::string& name) const;
  const State* Wanted();
  void Enter(const State& state);

  ClipPlayer player_;
  const State* current_ = nullptr;
  const State* triggered_ = nullptr;
  std::map<std::string, bool> bools_;
};

}  // namespace Engine
