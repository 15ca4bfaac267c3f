/*
 * Turns presses on two areas of the screen into either an event or a choice on the wheel.
 */
#include "game/wardrobe/emote_areas.h"

#include "engine/scene/type.h"
#include "game/wardrobe/emote_wheel.h"

namespace Scripts::Mobile {

ENGINE_TYPE(EmoteCancelArea);
ENGINE_TYPE(EmoteSelectionArea);

void EmoteCancelArea::Describe(Type<EmoteCancelArea>& type) {
  type.Field("onPointerDown", &EmoteCancelArea::onPointerDown);
}

void EmoteSelectionArea::OnPointerDown(const PointerEvent& event) {
  // The wheel is looked up at each press; without one among the parents, the press does nothing.
  if (auto* wheel = Owner().GetInParents<Emotes::EmoteWheel>()) wheel->MobileExecuteEmote(event.position);
}

}  // namespace Scripts::Mobile
