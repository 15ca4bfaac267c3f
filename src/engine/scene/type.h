// Each class describes itself once; that serves loading, template copies, event bindings, animation
// tracks and playtests. Include this in the class's source file only:
//
//   ENGINE_TYPE(WeightButton);
//
//   void WeightButton::Describe(Type<WeightButton>& type) {
//     type.Inherit<Activator>()
//         .Field("button", &WeightButton::button)
//         .Field("mass", &WeightButton::Mass, &WeightButton::SetMass)
//         .Property("IsDown", &WeightButton::IsDown)
//         .Operation("Press", &WeightButton::Press)
//         .Operation("Press", [](WeightButton& self, float force) { self.Press(force); });
//   }
//
// A class with nothing of its own to describe needs no `Describe`. A plain struct needs no ENGINE_TYPE.
#pragma once

#include <tuple>

#include "engine/scene/component.h"
#include "engine/scene/convert.h"
#include "engine/scene/service.h"

/// Makes a component, asset or service known to content, under its class name.
#define ENGINE_TYPE(Class)                                    \
  [[maybe_unused]] static const bool k##Class##IsRegistered = \
      ::Engine::TypeInfo::Register(#Class, typeid(Class), &::Engine::TypeOf<Class>)

namespace Engine {
namespace Detail {

/// The parameters of a method, or of a lambda after its first one.
template <class F>
struct Signature : Signature<decltype(&F::operator())>::WithoutFirst {};
template <class... Args>
struct ParameterList {
  using Parameters = std::tuple<Args...>;
};
template <class R, class C>
struct Signature<R (C::*)()> : ParameterList<> {};
template <class R, class C, class First, class... Args>
struct Signature<R (C::*)(First, Args...)> : ParameterList<First, Args...> {
  using WithoutFirst = ParameterList<Args...>;
};
template <class R, class C, class... Args>
struct Signature<R (C::*)(Args...) const> : Signature<R (C::*)(Args...)> {};

template <class Parameter>
decltype(auto) Argument(const Value& value) {
  using Bare = std::remove_cvref_t<Parameter>;
  if constexpr (std::derived_from<Bare, Object>) {
    return *Ref<Bare>(FromValue<Bare*>(value));
  } else if constexpr (std::same_as<Bare, std::string_view>) {
    return FromValue<std::string>(value);
  } else {
    return FromValue<Bare>(value);
  }
}

template <class Parameter>
void CheckArgument(const Value& value) {
  static_cast<void>(Argument<Parameter>(value));
}

template <class Described>
Described* DescribedBy(void (*)(Type<Described>&));

/// An override is either out of reach, being private, or a member of another class.
template <class T>
uint8_t OverriddenCallbacks() {
  using Plain = void (Component::*)();
  using Moved = void (Component::*)(MoveCause);
  const auto unless = [](bool inherited, Callback callback) { return inherited ? 0 : Bit(callback); };
  return static_cast<uint8_t>(
      unless(
          requires { requires std::same_as<decltype(&T::OnPhysicsStep), Plain>; }, Callback::PhysicsStep) |
      unless(
          requires { requires std::same_as<decltype(&T::OnFrame), Plain>; }, Callback::Frame) |
      unless(
          requires { requires std::same_as<decltype(&T::OnLateFrame), Plain>; }, Callback::LateFrame) |
      unless(
          requires { requires std::same_as<decltype(&T::OnGui), Plain>; }, Callback::Gui) |
      unless(
          requires { requires std::same_as<decltype(&T::OnStart), Plain>; }, Callback::Start) |
      unless(
          requires { requires std::same_as<decltype(&T::OnMoved), Moved>; }, Callback::Moved));
}

}  // namespace Detail

/// What `Describe` writes into. Getters, setters and operations are methods, or lambdas that take `T&`
/// first; a getter may also be a data member. Names must be string literals.
template <class T>
class Type {
 public:
  explicit Type(TypeInfo& info) : info_(info) {}

  /// Takes over a base class's members; call it first. Those of `Component` and `Asset` come unasked.
  template <class Base>
  Type& Inherit() {
    static_assert(std::derived_from<T, Base> && std::derived_from<Base, Object>);
    info_.base = &TypeOf<Base>();
    info_.members = std::vector<Member>(info_.base->members);
    info_.listField = info_.base->listField;
    return *this;
  }

  template <class Data, class Owner>
  Type& Field(std::string_view name, Data Owner::*data) {
    Member& member = Add(Member::Kind::Field, name);
    member.get = [data](void* self) { return ToValue(Self(self).*data); };
    member.set = [data](void* self, const Value& value) { ReadValue(value, Self(self).*data); };
    member.parameters.push_back(&Detail::CheckArgument<Data>);
    return *this;
  }

  /// For a field whose change has an effect. Content calls the setter before `OnCreate`.
  template <class Getter, class Setter>
  Type& Field(std::string_view name, Getter getter, Setter setter) {
    return Accessors(Add(Member::Kind::Field, name), getter, setter);
  }

  /// Names the field that takes the unnamed items of the class's table in content.
  Type& ListField(std::string_view name) {
    info_.listField = name;
    return *this;
  }

  template <class Getter>
  Type& Property(std::string_view name, Getter getter) {
    return Readable(Add(Member::Kind::Property, name), getter);
  }

  template <class Getter, class Setter>
  Type& Property(std::string_view name, Getter getter, Setter setter) {
    return Accessors(Add(Member::Kind::Property, name), getter, setter);
  }

  /// Overloads share a name and differ in their number of parameters.
  template <class Method>
  Type& Operation(std::string_view name, Method method) {
    using Parameters = typename Detail::Signature<Method>::Parameters;
    Callable<Parameters>(Add(Member::Kind::Operation, name), method,
                         std::make_index_sequence<std::tuple_size_v<Parameters>>());
    return *this;
  }

 private:
  static T& Self(void* self) {
    if constexpr (std::derived_from<T, Object>) {
      return static_cast<T&>(*static_cast<Object*>(self));
    } else {
      return *static_cast<T*>(self);
    }
  }

  Member& Add(Member::Kind kind, std::string_view name) { return info_.members.emplace_back(kind, name); }

  template <class Getter>
  Type& Readable(Member& member, Getter getter) {
    member.get = [getter](void* self) { return ToValue(std::invoke(getter, Self(self))); };
    return *this;
  }

  template <class Getter, class Setter>
  Type& Accessors(Member& member, Getter getter, Setter setter) {
    using Parameter = std::tuple_element_t<0, typename Detail::Signature<Setter>::Parameters>;
    member.set = [setter](void* self, const Value& value) {
      std::invoke(setter, Self(self), Detail::Argument<Parameter>(value));
    };
    member.parameters.push_back(&Detail::CheckArgument<Parameter>);
    return Readable(member, getter);
  }

  template <class Parameters, class Method, size_t... I>
  static void Callable(Member& member, Method method, std::index_sequence<I...>) {
    member.call = [method](void* self, [[maybe_unused]] Values values) -> Value {
      if constexpr (std::is_void_v<
                        std::invoke_result_t<Method, T&, std::tuple_element_t<I, Parameters>...>>) {
        std::invoke(method, Self(self), Detail::Argument<std::tuple_element_t<I, Parameters>>(values[I])...);
        return {};
      } else {
        return ToValue(std::invoke(method, Self(self),
                                   Detail::Argument<std::tuple_element_t<I, Parameters>>(values[I])...));
      }
    };
    member.parameters = {&Detail::CheckArgument<std::tuple_element_t<I, Parameters>>...};
  }

  TypeInfo& info_;
};

namespace Detail {

template <class T>
const TypeInfo& Describe() {
  TypeInfo& info = TypeInfo::Make(kTypeName<T>, typeid(T));
  Type<T> type(info);
  if constexpr (std::derived_from<T, Component>) {
    info.family = TypeInfo::Family::Component;
    info.callbacks = OverriddenCallbacks<T>();
    if constexpr (!std::same_as<T, Component>) type.template Inherit<Component>();
  } else if constexpr (std::derived_from<T, Asset>) {
    info.family = TypeInfo::Family::Asset;
    if constexpr (!std::same_as<T, Asset>) type.template Inherit<Asset>();
  } else if constexpr (std::derived_from<T, Service>) {
    info.family = TypeInfo::Family::Service;
  }
  if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
    info.create = []() -> Object* { return new T(); };
  }
  if constexpr (requires { T::Describe(type); }) {
    T::Describe(type);
  } else if constexpr (requires { &T::Describe; }) {
    type.template Inherit<std::remove_pointer_t<decltype(DescribedBy(&T::Describe))>>();
  }
  return info;
}

}  // namespace Detail

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo& info = Detail::Describe<T>();
  return info;
}

}  // namespace Engine
