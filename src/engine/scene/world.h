#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/service.h"
#include "engine/scene/time.h"

namespace Engine {

class CallbackList;
class SequenceRunner;
class Smoother;

/// The points of a frame at which services and engine components work, in the order they come.
enum class Phase {
  Events,        ///< The system's events are read.
  Input,         ///< Input actions are performed.
  Interface,     ///< The UI answers pointers and navigation.
  Physics,       ///< In each physics step, after `OnPhysicsStep`: the solver, then trigger calls.
  AfterPhysics,  ///< The end of each physics step.
  Animation,     ///< After `OnFrame` and sequences: tweens, animators, particles.
  Rigs,          ///< After `OnLateFrame`: bones follow their targets.
  Cameras,
  Layout,  ///< The UI is laid out, and the immediate-mode GUI runs.
  Audio,
  Draw,     ///< Only in frames that are drawn, like the next two.
  Overlay,  ///< On top of the finished picture.
  Present,
  FrameEnd,  ///< Before destruction and a pending scene load.
};

struct WorldOptions {
  /// No display and no sound device: tests, playtests and benchmarks.
  bool offscreen = true;
  IVec2 size{1280, 720};  ///< Of the window, and of the whole display when off screen.
  uint64_t seed = 1;
  std::filesystem::path saves;  ///< Empty: nothing is read or written.
};

/// Where scenes come from.
class SceneSource {
 public:
  virtual ~SceneSource() = default;
  virtual bool HasScene(const std::string& name) const = 0;
  /// Builds the scene from `World::CreateDormant` objects and returns its roots. Throws for bad content.
  virtual std::vector<Ref<SceneObject>> BuildScene(const std::string& name) = 0;
};

/// The tree of scene objects, the services, and the frame that drives them. There is one at a time.
class World {
 public:
  explicit World(WorldOptions options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current() { return *current_; }
  const WorldOptions& Options() const { return options_; }

  /// Runs one frame that is `seconds` of real time after the last.
  void RunFrame(float seconds, bool draw = false);
  /// Draws the world as it is, without advancing it.
  void Draw();
  Event<>& At(Phase phase) { return phases_[static_cast<size_t>(phase)]; }
  /// Calls `OnGui` of the running components.
  void RunGui();

  /// The service of this registered class, made on first use. Keep the reference in a hot loop.
  template <class T>
  T& Get() {
    static Ref<T> known;
    if (!known) known = static_cast<T&>(Get(typeid(T)));
    return *known;
  }
  Service& Get(const TypeInfo& type);

  SceneObject& Create(std::string name, Transform* parent = nullptr);
  /// A root outside the scene: it is inactive, and no search finds it, until `Awaken`.
  SceneObject& CreateDormant(std::string name);
  /// Puts a dormant root into the scene, keeping its local pose.
  void Awaken(SceneObject& root, Transform* parent = nullptr);
  /// Puts several in as roots, so that each one's `OnCreate` already finds the others.
  void Awaken(const std::vector<Ref<SceneObject>>& roots);
  /// Lets the tree that this object is in survive scene loads.
  void KeepAcrossScenes(SceneObject& object);

  const std::vector<Transform*>& Roots() const { return roots_; }
  /// The first object of this name in tree order; "A/B" is the child B of an object A.
  SceneObject* Find(std::string_view name, Search search = Search::Active) const;
  Component* FindComponent(const SceneObject::ComponentTest& test, Search search) const;
  template <class T>
  T* FindFirst(Search search = Search::Active) const {
    return dynamic_cast<T*>(
        FindComponent([](Component& c) { return dynamic_cast<T*>(&c) != nullptr; }, search));
  }
  template <class T>
  std::vector<T*> FindAll(Search search = Search::Active) const {
    std::vector<T*> found;
    FindComponent(SceneObject::CollectInto(found), search);
    return found;
  }

  void SetSceneSource(SceneSource* source) { sceneSource_ = source; }
  bool HasScene(const std::string& name) const { return sceneSource_ && sceneSource_->HasScene(name); }
  /// Replaces the scene when the frame ends. One that is missing or bad logs an error and changes nothing.
  void LoadScene(std::string name) { pendingScene_ = std::move(name); }
  /// The same at once, from outside a frame; it throws instead of logging.
  void LoadSceneNow(const std::string& name);
  const std::string& SceneName() const { return sceneName_; }
  /// Raised after the new scene's `OnCreate` and `OnEnable`, before its `OnStart`.
  Event<> sceneLoaded;

  void SetFocus(bool hasFocus);
  void SetSuspended(bool suspended);
  /// Tells the components; the application ends after this frame.
  void Quit();
  bool IsQuitting() const { return quitting_; }

 private:
  friend class Component;
  friend class Transform;
  friend void Destroy(Component*);
  friend void Destroy(SceneObject*);
  friend void DestroyNow(Component*);
  friend void DestroyNow(SceneObject*);

  Service& Get(const std::type_info& type);
  CallbackList& List(Callback callback) { return *lists_[static_cast<size_t>(callback)]; }
  void Visit(Callback callback, void (Component::*method)());
  void RunStarts();
  void RunPhysicsSteps();
  void EndFrame();
  void Broadcast(const std::function<void(Component&)>& call);

  void Doom(Component& component);
  void Doom(SceneObject& object);
  void Kill(Component& component);
  void Kill(SceneObject& root);
  void KillDoomed();
  /// All but what is kept across scenes.
  void KillScene();

  static inline World* current_ = nullptr;

  WorldOptions options_;
  std::array<Event<>, static_cast<size_t>(Phase::FrameEnd) + 1> phases_;
  std::vector<std::unique_ptr<CallbackList>> lists_;
  std::unique_ptr<SequenceRunner> sequences_;
  std::unique_ptr<Smoother> smoother_;
  std::vector<std::unique_ptr<Service>> services_;
  std::vector<Transform*> roots_;
  std::vector<Transform*> dormantRoots_;
  std::vector<Ref<Object>> doomed_;
  std::vector<std::unique_ptr<Object>> graveyard_;  ///< Destroyed, but maybe still on the call stack.
  SceneSource* sceneSource_ = nullptr;
  std::string sceneName_;
  std::string pendingScene_;
  double unsteppedTime_ = 0;
  bool quitting_ = false;
};

}  // namespace Engine
