#include "engine/input/input_prompts.h"

#include <cmath>
#include <limits>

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

/// The saved bindings; of a number or a truth value in their place, its JSON, which reads as damaged. None
/// for a list, an object or null, which the store gives no way to copy.
std::optional<std::string> SavedText(const Preferences& preferences) {
  // A text comes back whatever stands in for it.
  const std::string text = preferences.Load<std::string>(kPreferenceKey, "");
  if (!preferences.Has(kPreferenceKey) || text == preferences.Load<std::string>(kPreferenceKey, "-"))
    return text;
  const bool truth = preferences.Load(kPreferenceKey, false);
  if (truth == preferences.Load(kPreferenceKey, true)) return truth ? "true" : "false";
  const auto number = preferences.Load(kPreferenceKey, std::numeric_limits<double>::quiet_NaN());
  if (std::isnan(number)) return std::nullopt;
  const auto whole = preferences.Load<std::int64_t>(kPreferenceKey, 0);
  return whole == preferences.Load<std::int64_t>(kPreferenceKey, 1) ? fmt::to_string(whole)
                                                                    : fmt::to_string(number);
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
  const std::optional<std::string> saved = SavedText(preferences);
  leftAlone_ = !saved;
  if (leftAlone_ && !std::exchange(toldLeftAlone_, true)) {
    LogWarning(
        "The saved key bindings in preferences.json are not a text and can't be kept aside; they are left as "
        "they are, and rebinds last only until the game ends.");
  } else if (saved && !ReadOverrides(Input::Get(), *saved)) {
    KeepAside(preferences, *saved);
    Save({});  // which writes what is whole of it again
  }
  AnnounceBindings();
}

// Only the bindings that the player changed since the last save go onto those in the file, so that another
// game's rebinds since then last; and each of them goes, so that the player's latest word is this one.
void InputPrompts::SaveOverrides() {
  if (leftAlone_) return;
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
