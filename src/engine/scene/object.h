#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <string>

namespace Engine {

class TypeInfo;
template <class T>
class Type;

/// Whatever a `Ref` can point at and content can describe: scene objects, components, assets, services.
class Object {
 public:
  Object();
  /// A copy is another object: handles to the original don't point at it.
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }  // NOLINT(*-self-assignment): it copies nothing.
  virtual ~Object();

  /// Throws for a class that is neither registered nor was ever added to a scene object.
  const TypeInfo& GetType() const;
  /// Where to look for it, for messages.
  virtual std::string Path() const;

  /// False once it is destroyed. Its memory lasts to the end of the frame, so `this` may still ask.
  bool IsAlive() const { return *slot_ == generation_; }

 protected:
  /// Makes every handle to it test false.
  void Retire();

 private:
  template <class T>
  friend class Ref;

  uint32_t* slot_;  ///< A counter that outlives the object, and is raised when it dies.
  uint32_t generation_;
  mutable const TypeInfo* type_ = nullptr;
};

[[noreturn]] void ThrowEmptyRef(bool wasDestroyed);

/// A checked handle: it acts as a pointer that turns null when its target is destroyed, and using it
/// then raises an error. `T` may be only forward-declared where a `Ref<T>` is declared or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (!target) return;
    const Object& object = *target;
    slot_ = object.slot_;
    generation_ = object.generation_;
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return slot_ && *slot_ == generation_ ? target_ : nullptr; }
  /// It had a target, which is gone.
  bool WasDestroyed() const { return slot_ && *slot_ != generation_; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = Get();
    if (!target) ThrowEmptyRef(slot_ != nullptr);
    return target;
  }

 private:
  T* target_ = nullptr;
  const uint32_t* slot_ = nullptr;
  uint32_t generation_ = 0;
};

void LogFailure(const Object* culprit, const std::exception& failure);

/// Runs a callback so that its failure is logged with the culprit's path, and the frame goes on.
template <class Callback>
void Guarded(Object* culprit, Callback&& callback) {
  const Ref<Object> survivor = culprit;
  try {
    callback();
  } catch (const std::exception& failure) {
    LogFailure(survivor, failure);
  }
}

}  // namespace Engine
