#include "engine/base/paths.h"

#include <fmt/format.h>
#include "engine/scene/type.h"
#include "engine/ui/text.h"
#include "game/core/script.h"

namespace Scripts::UI {

/// Appends the game's version to its label.
class Version : public Component {
  void OnStart() override {
    const Ref<Text> versionText = Owner().Get<Text>();
    versionText->SetText(fmt::format("{} v{}", versionText->GetText(), ApplicationVersion()));
  }
};

ENGINE_TYPE(Version);

}  // namespace Scripts::UI
