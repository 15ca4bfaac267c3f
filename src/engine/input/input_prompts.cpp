#include "engine/input/input_prompts.h"

#include "engine/base/log.h"
#include "engine/input/binding_overrides.h"
#include "engine/input/input.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/storage/stores.h"

namespace Engine {

ENGINE_TYPE(InputPrompts);

namespace {

constexpr const char* kPreferenceKey = "Button-Rebinds";

constexpr std::pair<BindingType, std::string_view> kPartNames[] = {
    {BindingType::Up, "up"},     {BindingType::Forward, "forward"},   {BindingType::Left, "left"},
    {BindingType::Down, "down"}, {BindingType::Backward, "backward"}, {BindingType::Right, "right"},
};

/// Keeps damaged bindings under the first free "Button-Rebinds.damaged-N", so that the next save can't
/// lose them, unless they are kept already.
void KeepAside(Preferences& preferences, const std::string& damaged) {
  for (int n = 1;; ++n) {
    const std::string key = fmt::format("{}.damaged-{}", kPreferenceKey, n);
    if (preferences.Has(key) && preferences.Load<std::string>(key, "") == damaged) return;
    if (preferences.Has(key)) continue;
    preferences.Save(key, damaged);
    LogWarning(
        "The saved key bindings were damaged; those that still read are used, and the rest is kept as "
        "\"{}\" in preferences.json.",
        key);
    return;
  }
}

std::string TagOf(const InputBinding& binding) {
  const auto tag = [](const std::string& path) { return "<sprite name=\"" + path + "\">"; };
  return (binding.modifier ? tag(binding.modifier->Path()) : "") + tag(binding.EffectivePath());
}

}  // namespace

void InputPrompts::Describe(Type<InputPrompts>& type) {
  type.Operation("SpriteTags", &InputPrompts::SpriteTags);
}

InputPrompts& InputPrompts::Get() { return World::Current().Get<InputPrompts>(); }

InputPrompts::InputPrompts() {
  Input::Get().schemeChanged.Add(this, [this] { controlSchemeChanged.Raise(); });
}

void InputPrompts::InitializePlayerInput() {
  Preferences& preferences = World::Current().Get<Preferences>();
  // Bindings of another type than a text, such as a number or an object, are read as their JSON, as far as
  // it reads, and kept aside as damaged ones are.
  const std::optional<std::string> json = preferences.LoadJson(kPreferenceKey);
  const bool isText = !json || json->starts_with('"');
  const std::string saved = isText ? preferences.Load<std::string>(kPreferenceKey, "") : *json;
  if (!ReadOverrides(Input::Get(), saved) || !isText) {
    KeepAside(preferences, saved);
    Save({});  // which writes what is whole of it again, as a text
  }
  AnnounceBindings();
}

// Only the bindings that the player changed since the last save go onto those in the file, so that another
// game's rebinds since then last; and each of them goes, so that the player's latest word is this one.
void InputPrompts::SaveOverrides() {
  const OverrideChanges changes = TakeChanges(Input::Get());
  if (!changes.empty()) Save(changes);
}

void InputPrompts::Save(const OverrideChanges& changes) {
  World::Current().Get<Preferences>().SaveMerged(
      kPreferenceKey, [changes, defaults = DefaultsOf(Input::Get())](const std::string& stored) {
        return MergeOverrides(stored, changes, defaults);
      });
}

void InputPrompts::AnnounceBindings() { bindingsChanged.Raise(); }

Scheme InputPrompts::ActiveScheme() const {
  return Input::Get().CurrentScheme() == Scheme::Gamepad ? Scheme::Gamepad : Scheme::KeyboardAndMouse;
}

bool InputPrompts::IsComposite(const InputAction& action) const {
  const auto first = std::ranges::find(action.bindings, ActiveScheme(), &InputBinding::GetScheme);
  return first != action.bindings.end() && first->part != BindingType::None;
}

std::vector<size_t> InputPrompts::BindingIndices(const InputAction& action, BindingType part) const {
  if (!IsComposite(action)) part = BindingType::None;
  std::vector<size_t> indices;
  for (size_t i = 0; i < action.bindings.size(); ++i) {
    if (action.bindings[i].GetScheme() == ActiveScheme() && action.bindings[i].part == part)
      indices.push_back(i);
  }
  return indices;
}

std::string InputPrompts::SpriteTags(std::string_view name) const {
  const size_t partStart = name.find('/', name.find('/') + 1);
  const InputAction* action = Input::Get().FindAction(name.substr(0, partStart));
  if (!action) return "";

  std::string tags;
  for (const auto& [part, partName] : kPartNames) {
    const std::vector<size_t> indices = BindingIndices(*action, part);
    if (indices.empty()) continue;
    if (!IsComposite(*action)) return TagOf(action->bindings[indices[0]]);
    if (partStart == name.npos || name.substr(partStart + 1) == partName)
      tags += TagOf(action->bindings[indices[0]]);
  }
  return tags.empty() ? "<sprite name=\"\">" : tags;
}

}  // namespace Engine
