#include "engine/scene/type.h"
#include "game/core/game_controller.h"
#include "game/ui/main_menu.h"

namespace Scripts {

/// Opens a window of the level's menus, or of the main menu, whichever is there.
class MenuButton : public Component {
 public:
  static void Describe(Type<MenuButton>& type) {
    type.Field("menuWindow", &MenuButton::menuWindow)
        .Operation("ActivateMenuWindow", &MenuButton::ActivateMenuWindow);
  }

  void ActivateMenuWindow() {
    if (auto game = Singletons::GameController::Instance()) game->SetActiveMenuWindow(menuWindow);
    if (auto menu = Ui::MainMenu::Instance()) menu->SetActiveMenuWindow(menuWindow);
  }

  General::MenuWindow menuWindow = General::MenuWindow::None;
};

ENGINE_TYPE(MenuButton);

}  // namespace Scripts
