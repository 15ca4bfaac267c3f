/*
 * Writes the text of a field into the `Text` on the same object, and again at each language change
 * while enabled. Enabling shows it at once, which catches up with a field or language changed in
 * the meantime.
 */
#include "engine/dialogue/localized_text.h"

#include "engine/base/log.h"
#include "engine/dialogue/localization.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"
#include "engine/ui/text.h"

namespace Engine {

ENGINE_TYPE(LocalizedText);

void LocalizedText::Describe(Type<LocalizedText>& type) {
  type.Field("field", &LocalizedText::Field, &LocalizedText::SetField);
}

void LocalizedText::SetField(const std::string& field) {
  field_ = field;
  if (IsRunning()) Show();
}

void LocalizedText::OnEnable() {
  Localization::Get().languageChanged.Add(this, &LocalizedText::Show);
  Show();
}

void LocalizedText::OnDisable() { Localization::Get().languageChanged.Remove(this); }

void LocalizedText::Show() {
  const Localization& texts = Localization::Get();
  // An empty field gives no warning, so a label may be left without one.
  if (!field_.empty() && !texts.Has(field_)) LogWarning("{}: no text table holds \"{}\".", Path(), field_);
  Ref<Text>(Owner().Get<Text>())->SetText(texts.Text(field_));
}

}  // namespace Engine
