/*
 * Gives a button two operations, registered by name in `Describe`: one asks the current world to
 * quit, the other writes a random number to a text among its children.
 */
#include "engine/base/random.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/core/script.h"

namespace Scripts::Debugging {

class QuitButton : public Component {
 public:
  static void Describe(Type<QuitButton>& type);

  void QuitGame();
  /// Shows a digit on its label, as a sign that presses arrive.
  void RandomNumber();
};
ENGINE_TYPE(QuitButton);

void QuitButton::Describe(Type<QuitButton>& type) {
  type.Operation("QuitGame", &QuitButton::QuitGame).Operation("RandomNumber", &QuitButton::RandomNumber);
}

void QuitButton::QuitGame() { World::Current().Quit(); }

void QuitButton::RandomNumber() {
  // The label is looked up at each press, so no reference has to be kept.
  Ref(Owner().GetInChildren<Text>())->SetText(std::to_string(Random::Shared().Index(10)));
}

}  // namespace Scripts::Debugging
