#pragma once

#include "engine/ui/selectable.h"

namespace Engine {

/// Where a step from this control leads on its canvas; null when nowhere.
Selectable* FindNeighbour(const Selectable& from, NavigationDirection direction);
/// The first control that can be navigated to on the topmost canvas that has one.
Selectable* FindFirstSelectable();

}  // namespace Engine
