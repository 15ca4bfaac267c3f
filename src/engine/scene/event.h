#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/convert.h"

namespace Engine {

/// A call that content has wired up: `call(ref "Door", "SlidingDoor.Open", arguments...)`.
class Binding {
 public:
  /// `member` is "Class.Member". Without a target it goes to whichever instance exists.
  static Binding To(Object* target, const std::string& member, std::vector<Value> arguments);

  /// Throws unless the member exists and takes these arguments.
  void ReadFrom(const Value& value);
  Value ToValue() const;

  /// Without arguments of its own it passes on the event's, when the member takes that many.
  /// A target that has been destroyed is skipped.
  void Invoke(Values eventArguments = {}) const;

 private:
  Object* FindTarget() const;

  Ref<Object> target_;
  bool anyInstance_ = false;  ///< No target was named: whichever component or service of the class exists.
  const TypeInfo* type_ = nullptr;
  std::string member_;
  std::vector<Value> arguments_;
};

/// What all events share, whatever their arguments.
class EventBase {
 public:
  /// Removes every listener of this owner.
  void Remove(const Object* owner);
  bool IsEmpty() const { return listeners_.empty() && !bindings_; }

  /// Takes one `call` or a list of them.
  void ReadFrom(const Value& value);
  Value ToValue() const;

 protected:
  void AddListener(Object* owner, std::function<void(void* arguments)> callback);
  void Dispatch(void* arguments, Values values) const;
  bool HasBindings() const { return bindings_ != nullptr; }

 private:
  struct Listener {
    Ref<Object> owner;
    std::function<void(void*)> callback;
  };

  std::vector<std::shared_ptr<Listener>> listeners_;
  std::shared_ptr<const std::vector<Binding>> bindings_;
};

/// Calls its bindings from content, then its listeners in the order they came. Listeners may come, go or
/// die during a call; one that fails is logged and the rest still run. As a described field it is bound
/// in content.
template <class... Args>
class Event : public EventBase {
 public:
  /// Listens until `Remove(owner)` or the owner's destruction. `callback` is a method of the owner or any
  /// callable, and may leave out the arguments.
  template <class Owner, class Listener>
  void Add(Owner* owner, Listener callback) {
    AddListener(owner, [=](void* packed) mutable {
      std::apply(
          [&]([[maybe_unused]] Args&... args) {
            if constexpr (std::is_member_function_pointer_v<Listener>) {
              if constexpr (std::invocable<Listener, Owner*, Args&...>) {
                (owner->*callback)(args...);
              } else {
                (owner->*callback)();
              }
            } else if constexpr (std::invocable<Listener, Args&...>) {
              callback(args...);
            } else {
              callback();
            }
          },
          *static_cast<std::tuple<Args&...>*>(packed));
    });
  }

  void Raise(Args... args) const {
    if (IsEmpty()) return;
    std::tuple<Args&...> packed(args...);
    std::vector<Value> values;
    if (HasBindings()) (Append(values, args), ...);
    Dispatch(&packed, values);
  }

 private:
  /// Bindings get the arguments that content could have written itself.
  template <class T>
  static void Append(std::vector<Value>& values, [[maybe_unused]] const T& argument) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_constructible_v<Value, const T&> ||
                  std::is_convertible_v<const T&, std::string_view> ||
                  std::is_convertible_v<T, const Object*> || std::is_convertible_v<T*, const Object*>) {
      values.push_back(Engine::ToValue(argument));
    }
  }
};

}  // namespace Engine
