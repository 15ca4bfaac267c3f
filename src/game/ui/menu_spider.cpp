#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/music_controller.h"

namespace Scripts {

/// The little spider of the menus, who says hello.
class MenuSpider : public Component {
 public:
  static void Describe(Type<MenuSpider>& type) { type.Operation("PlaySound", &MenuSpider::PlaySound); }

  void PlaySound() {
    Singletons::MusicController::Instance()->PlaySound("event:/character/general/emotes/2D/emote_hi");
  }
};

/// Brings the picture of a spider to the height of its own object.
class SpiderMover : public Component {
 public:
  static void Describe(Type<SpiderMover>& type) {
    type.Field("spider", &SpiderMover::spider).Operation("MoveSpider", &SpiderMover::MoveSpider);
  }

  void MoveSpider() {
    Ref(Owner().GetInParents<RectTransform>())
        ->RebuildLayoutNow();  // A menu that has only just appeared has none.
    Transform& picture = spider->GetTransform();
    picture.SetPosition({picture.Position().x, GetTransform().Position().y, picture.Position().z});
  }

  Ref<RectTransform> spider;
};

ENGINE_TYPE(MenuSpider);
ENGINE_TYPE(SpiderMover);

}  // namespace Scripts
