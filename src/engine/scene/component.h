#pragma once

#include <array>

#include "engine/base/math.h"
#include "engine/scene/object.h"
#include "engine/scene/sequence.h"

namespace Engine {

class Collider;
class SceneObject;
class Transform;
struct Collision;

/// The callbacks for which only components that override them are visited.
enum class Callback { PhysicsStep, Frame, LateFrame, Gui, Start, Moved };
constexpr int Bit(Callback callback) { return 1 << static_cast<int>(callback); }

enum class MoveCause {
  Code,       ///< Game code, a tween or an animation set a pose.
  Solver,     ///< Physics wrote the result of a step.
  Smoothing,  ///< Only the pose shown between two physics steps changed; `OnMoved` is not called.
};

/// One behaviour of a scene object. Override the callbacks privately (or protected, in a base class).
class Component : public Object {
 public:
  static void Describe(Type<Component>& type);

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& Owner() const { return *owner_; }
  Transform& GetTransform() const { return *transform_; }
  std::string Path() const override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Between `OnEnable` and `OnDisable`: enabled, on an object that is active in the tree.
  bool IsRunning() const { return running_; }
  /// `OnCreate` has run.
  bool IsCreated() const { return created_; }

  /// Runs it at once up to its first wait. It ends when the object is deactivated or destroyed, but not
  /// when the component is only disabled. On an inactive object it doesn't start.
  SequenceId StartSequence(Sequence sequence);
  void StopSequence(SequenceId id);
  void StopAllSequences();
  bool IsSequenceRunning(SequenceId id) const;

  /// Once, when its object is first active, even if the component is disabled. Its fields are set.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before its first frame or step, after `OnCreate` and `OnEnable` of all that came with it.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  /// Inside a frame of the immediate-mode GUI.
  virtual void OnGui() {}
  virtual void OnDisable() {}
  /// Only after an `OnCreate`. Handles to the component and its object still work here.
  virtual void OnDestroy() {}

  /// The object's world pose changed, by itself or with an ancestor. Called only while running, and
  /// often: set a flag here, and move, add or destroy nothing.
  virtual void OnMoved(MoveCause) {}
  /// The object or one of its ancestors got another parent or another place among its siblings.
  virtual void OnParentChanged() {}
  virtual void OnLayerChanged() {}

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnJointBreak(float /*force*/) {}

  virtual void OnFocusChanged(bool /*hasFocus*/) {}
  /// The application went to the background or came back.
  virtual void OnSuspendChanged(bool /*suspended*/) {}
  virtual void OnQuit() {}

 private:
  friend class CallbackList;
  friend class SceneObject;
  friend class Transform;
  friend class World;

  /// Makes the calls that bring it in line with its own and its object's state.
  void Refresh();
  void Run();
  void Halt();

  SceneObject* owner_ = nullptr;
  Transform* transform_ = nullptr;
  Component* nextWatcher_ = nullptr;                    ///< The next on its object that overrides `OnMoved`.
  std::array<int, 5> listIndices_{-1, -1, -1, -1, -1};  ///< By `Callback`, up to `Start`.
  uint8_t callbacks_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool dying_ = false;
  bool hasSequences_ = false;
};

/// At the end of the frame. Null is ignored.
void Destroy(Component* component);
/// Its callbacks run and its handles turn false at once.
void DestroyNow(Component* component);

}  // namespace Engine
