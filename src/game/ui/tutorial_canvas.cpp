/*
 * Shows the instructions of the current language by activating one list of objects and
 * deactivating another. The choice is made on enable, on start and at each settings update.
 * DisableAllInstructions works through a list of its own, and a later update can show an object
 * again if a language list holds it too.
 */
#include "game/ui/tutorial_canvas.h"

#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "engine/ui/canvas.h"
#include "game/camera/camera_controller.h"
#include "game/settings/settings_controller.h"

namespace Scripts::Game {

using Singletons::SettingsController;

ENGINE_TYPE(TutorialCanvas);

void TutorialCanvas::Describe(Type<TutorialCanvas>& type) {
  type.Field("tutorialCanvas", &TutorialCanvas::tutorialCanvas)
      .Field("englishInstructions", &TutorialCanvas::englishInstructions)
      .Field("germanInstructions", &TutorialCanvas::germanInstructions)
      .Field("tutorialInstructions", &TutorialCanvas::tutorialInstructions)
      .Operation("UpdateInstructions", &TutorialCanvas::UpdateInstructions)
      .Operation("DisableAllInstructions", &TutorialCanvas::DisableAllInstructions);
}

void TutorialCanvas::OnEnable() {
  SettingsController::Instance()->OnSettingsUpdated.Add(this, &TutorialCanvas::UpdateInstructions);
  // Changes made while this was disabled were not heard, so the language is read afresh.
  UpdateInstructions();
}

void TutorialCanvas::OnDisable() {
  if (SettingsController::Instance()) SettingsController::Instance()->OnSettingsUpdated.Remove(this);
}

void TutorialCanvas::OnStart() {
  // The canvas is optional; without one, only the instructions are updated.
  if (tutorialCanvas) {
    tutorialCanvas->worldCamera = Singletons::CameraController::Instance()->UICamera();
    tutorialCanvas->sortingLayerName = "UI";
  }
  UpdateInstructions();
}

void TutorialCanvas::UpdateInstructions() {
  const SystemLanguage language = SettingsController::Instance()->Language();
  // Each list is switched both on and off, so a change of language hides the old text. A language
  // other than these two leaves both lists hidden.
  for (const auto& instruction : englishInstructions)
    instruction->SetActive(language == SystemLanguage::English);
  for (const auto& instruction : germanInstructions)
    instruction->SetActive(language == SystemLanguage::German);
}

void TutorialCanvas::DisableAllInstructions() {
  for (const auto& instruction : tutorialInstructions) instruction->SetActive(false);
}

}  // namespace Scripts::Game
