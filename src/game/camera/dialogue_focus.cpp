#include "game/camera/dialogue_focus.h"

#include "engine/dialogue/dialogue_system.h"
#include "engine/scene/type.h"
#include "game/core/game_controller.h"
#include "game/spider/body_movement.h"

namespace Scripts::Camera {

using Singletons::GameController;

ENGINE_TYPE(DialogueFocus);

void DialogueFocus::OnStart() { player_ = GameController::Instance()->Player()->GetTransform(); }

void DialogueFocus::UpdateDialogueConversant() {
  dialogueConversant_ = DialogueSystem::Get().Conversant();
  // With nobody to look at, the camera would fly to wherever the last conversation was.
  if (GameController::Instance()->IsMonolog() || !dialogueConversant_) dialogueConversant_ = player_;
  OnFrame();
}

void DialogueFocus::OnFrame() {
  if (dialogueConversant_)
    GetTransform().SetPosition((player_->Position() + dialogueConversant_->Position()) / 2.0f);
}

}  // namespace Scripts::Camera
