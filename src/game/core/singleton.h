#pragma once

#include "engine/scene/world.h"
#include "game/core/script.h"

namespace Scripts {

/// Removes a second copy of something that exists once. It is switched off first, so that the rest of
/// its object never starts.
inline void DestroyDuplicate(Component& duplicate) {
  duplicate.Owner().SetActive(false);
  Destroy(&duplicate.Owner());
}

namespace Singletons {

/// A manager that exists once and is reached from anywhere. Its `Describe` starts with
/// `type.Inherit<Singleton>()`.
template <class T>
class Singleton : public Component {
 public:
  static void Describe(Type<Singleton>& type) {
    type.Field("dontDestroyOnLoad", &Singleton::dontDestroyOnLoad);
  }

  /// Empty before the manager is created and after it is destroyed.
  static Ref<T> Instance() { return instance; }

  bool dontDestroyOnLoad = false;

 protected:
  /// An override calls this first.
  void OnCreate() override {
    if (instance) {
      DestroyDuplicate(*this);
      return;
    }
    instance = static_cast<T*>(this);
    if (!dontDestroyOnLoad) return;
    GetTransform().SetParent(nullptr);
    World::Current().KeepAcrossScenes(Owner());
  }

  bool IsInstance() const { return instance.Get() == this; }

 private:
  static inline Ref<T> instance;
};

}  // namespace Singletons
}  // namespace Scripts
