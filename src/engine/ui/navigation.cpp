/*
 * Works out where selection goes when the player steps left, up, right or down, and where it
 * starts. FindNeighbour prefers the control named for the direction; failing that, it scores the
 * registered selectables by the distance between screen rectangles and takes the cheapest. Both
 * searches pass over controls that IsReachable turns down, and no state is kept between calls.
 */
#include "engine/ui/navigation.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

bool IsReachable(const Selectable& control) {
  if (!control.IsRunning() || !control.IsInteractable() ||
      control.navigation == Selectable::Navigation::None) {
    return false;
  }
  // One group without alpha anywhere above is enough, since PaintTree skips the whole subtree of
  // such a group.
  for (const SceneObject* object = &control.Owner(); object; object = object->Parent()) {
    const auto* group = object->Get<CanvasGroup>();
    if (group && group->alpha <= 0) return false;
  }
  return true;
}

/// How far a step has to go, with straying sideways counting extra; infinite when `to` is not in that
/// direction.
float StepCost(const Rect& from, const Rect& to, NavigationDirection direction) {
  const int along = direction == NavigationDirection::Up || direction == NavigationDirection::Down;
  const int across = 1 - along;
  const bool forward = direction == NavigationDirection::Up || direction == NavigationDirection::Right;
  const float gap = forward ? to.min[along] - from.max[along] : from.min[along] - to.max[along];
  // Neighbours may overlap by up to 40% of the smaller one: rows 50 high that overlap by 15 still
  // count, by 25 they don't.
  if (gap < -0.4f * std::min(from.Size()[along], to.Size()[along])) return INFINITY;
  const float stray = std::max(0.0f, -from.Overlap(to).Size()[across]);
  // With a gap of 20, a stray of 10 and centres 60 apart the cost is 20 + 40 + 3 = 63. The small
  // last term decides between controls that are otherwise equally near.
  return gap + 4 * stray + 0.05f * std::abs(to.Center()[across] - from.Center()[across]);
}

}  // namespace

Selectable* FindNeighbour(const Selectable& from, NavigationDirection direction) {
  using Navigation = Selectable::Navigation;
  // Must stay in the order of NavigationDirection's values, which index it.
  const Ref<Selectable> named[] = {from.selectOnLeft, from.selectOnUp, from.selectOnRight, from.selectOnDown};
  Selectable* best = named[static_cast<int>(direction)];
  if (best && best->IsRunning()) return best;
  const bool sideways = direction == NavigationDirection::Left || direction == NavigationDirection::Right;
  if (from.navigation != Navigation::Automatic && (from.navigation != Navigation::Vertical || sideways))
    return nullptr;

  const Rect origin = RectTransform::Of(from).ScreenRect();
  const Canvas* canvas = from.Owner().GetInParents<Canvas>();
  const RectMask* list = from.Owner().GetInParents<RectMask>();
  std::pair<bool, float> lowest{true, INFINITY};
  best = nullptr;
  for (Selectable* other : CanvasSystem::Get().selectables) {
    if (other == &from || other->Owner().GetInParents<Canvas>() != canvas || !IsReachable(*other)) continue;
    // A list is left only at its end, however near something else is to its hidden entries.
    const std::pair cost(other->Owner().GetInParents<RectMask>() != list,
                         StepCost(origin, RectTransform::Of(*other).ScreenRect(), direction));
    // Pairs compare their first member first, so a control in the same list beats one outside at
    // whatever distance. Infinity needs its own test, because {false, infinity} would still sort
    // below {true, infinity}.
    if (std::isinf(cost.second) || cost >= lowest) continue;
    lowest = cost;
    best = other;
  }
  return best;
}

Selectable* FindFirstSelectable() {
  if (CanvasSystem::Get().selectables.empty()) return nullptr;
  const std::vector<Canvas*> canvases = CanvasSystem::Get().ScreenCanvases();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    for (Selectable* control : (*canvas)->Owner().GetAllInChildren<Selectable>()) {
      if (IsReachable(*control)) return control;
    }
  }
  return nullptr;
}

}  // namespace Engine
