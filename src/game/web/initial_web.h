#pragma once

#include "game/core/script.h"

namespace Engine {
class LineRenderer;
}  // namespace Engine

namespace Scripts::Web {

/// A web that is there from the start, drawn as lines below this object. The web controller builds it.
class InitialWeb : public Component {
 public:
  static void Describe(Type<InitialWeb>& type);

  bool IsWardrobeWeb() const { return isWardrobeWeb; }
  const std::vector<Ref<LineRenderer>>& WebLineRenderers() const { return webLineRenderers_; }

  bool isWardrobeWeb = false;

 private:
  void OnCreate() override;
  void OnStart() override;

  std::vector<Ref<LineRenderer>> webLineRenderers_;
};

}  // namespace Scripts::Web
