/*
 * Copies a sorting layer and an order onto the canvas of the same object, once, when the component
 * starts. Changing the fields after that does not reach the canvas.
 */
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "game/core/script.h"

namespace Scripts {

/// Sorts the canvas of its object.
class CanvasSettings : public Component {
 public:
  static void Describe(Type<CanvasSettings>& type);

  std::string sortingLayerName = "Default";
  int orderInLayer = 0;

 private:
  void OnStart() override;
};
ENGINE_TYPE(CanvasSettings);

void CanvasSettings::Describe(Type<CanvasSettings>& type) {
  type.Field("sortingLayerName", &CanvasSettings::sortingLayerName)
      .Field("orderInLayer", &CanvasSettings::orderInLayer);
}

void CanvasSettings::OnStart() {
  Canvas* canvas = Owner().Get<Canvas>();
  // An object without a canvas is left alone, with no error.
  if (!canvas) return;
  canvas->sortingLayerName = sortingLayerName;
  canvas->sortingOrder = orderInLayer;
}

}  // namespace Scripts
