/*
 * Answers a resize of its own rectangle by starting a sequence that rebuilds the layout of
 * contenfitter. Several resizes each start a sequence of their own.
 */
#include "engine/scene/type.h"
#include "engine/ui/rect_transform.h"
#include "game/core/script.h"

namespace Scripts {

/// Rebuilds another layout one frame after its own rectangle changed size.
class ContentFitterUpdater : public Component, public ResizeHandler {
 public:
  static void Describe(Type<ContentFitterUpdater>& type);
  Sequence MyCor();

  Ref<RectTransform> contenfitter;

 private:
  void OnResized() override { StartSequence(MyCor()); }
};
ENGINE_TYPE(ContentFitterUpdater);

void ContentFitterUpdater::Describe(Type<ContentFitterUpdater>& type) {
  type.Field("contenfitter", &ContentFitterUpdater::contenfitter);
}

Sequence ContentFitterUpdater::MyCor() {
  // The rebuild is put off, so it runs after the resize callback has returned.
  co_await NextFrame();
  contenfitter->RebuildLayoutNow();
}

}  // namespace Scripts
