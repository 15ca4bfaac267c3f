#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Fades or locks its object with everything below it.
class CanvasGroup : public Component {
 public:
  static void Describe(Type<CanvasGroup>& type);

  float alpha = 1;  ///< At 0 nothing in it is hit or navigated to.
  bool interactable = true;
  bool blocksRaycasts = true;
};

/// Hides whatever below its object lies outside its rectangle, from the eye and from pointers.
class RectMask : public Component {};

}  // namespace Engine
