#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "game/core/script.h"

namespace Scripts {

/// Shows the frames of each second of game time on its object's label.
class FPSCounter : public Component {
 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<Text> fpsText_;
  int count_ = 0;
  float timer_ = 1;
};
ENGINE_TYPE(FPSCounter);

void FPSCounter::OnCreate() { fpsText_ = Owner().Get<Text>(); }

void FPSCounter::OnFrame() {
  // Frames in stopped time belong to no second, and would swell the next figure.
  if (Time::Delta() == 0) return;
  ++count_;
  timer_ -= Time::Delta();
  if (timer_ >= 0) return;
  timer_ += 1;
  fpsText_->SetText(std::to_string(std::exchange(count_, 0)));
}

}  // namespace Scripts
