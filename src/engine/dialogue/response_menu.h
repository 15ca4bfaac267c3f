#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

class Button;

/// Offers the player's responses as buttons. Its object is active while it does.
class ResponseMenu : public Component {
 public:
  static void Describe(Type<ResponseMenu>& type);

  void Show(const std::vector<std::string>& responses);
  void Hide();

  /// An inactive `Button` with a `Text` on or below it. Its copies go beside it.
  Ref<SceneObject> buttonTemplate;

 private:
  void OnFrame() override;

  std::vector<Ref<Button>> buttons_;
};

}  // namespace Engine
