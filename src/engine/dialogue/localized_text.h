#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {

/// Keeps the `Text` on its object at a field of the text tables, in the current language.
class LocalizedText : public Component {
 public:
  static void Describe(Type<LocalizedText>& type);

  const std::string& Field() const { return field_; }
  void SetField(const std::string& field);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Show();

  std::string field_;
};

}  // namespace Engine
