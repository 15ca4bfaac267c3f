#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"
#include "game/core/script.h"

namespace Scripts::UI {

/// Stands on the picture of the map, its parent, where the map's camera sees an object.
class MapPin : public Component {
 public:
  static void Describe(Type<MapPin>& type) {
    type.Field("camera", &MapPin::camera).Field("target", &MapPin::target);
  }

  Ref<Engine::Camera> camera;
  Ref<Transform> target;

 private:
  void OnLateFrame() override {
    const Vec2 share = Vec2(camera->WorldToScreen(target->Position())) / Vec2(camera->PixelSize());
    const Vec2 anchor = glm::clamp(Vec2(share.x, 1 - share.y), 0.03f, 0.97f);
    RectTransform::Of(*this).SetAnchorMin(anchor);
    RectTransform::Of(*this).SetAnchorMax(anchor);
  }
};

ENGINE_TYPE(MapPin);

}  // namespace Scripts::UI
