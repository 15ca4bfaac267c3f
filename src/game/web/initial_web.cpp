/*
 * Gathers the line renderers below its object on creation and switches them off at the start, so
 * that their points serve only as a plan for building.
 */
#include "game/web/initial_web.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/type.h"

namespace Scripts::Web {

ENGINE_TYPE(InitialWeb);

void InitialWeb::Describe(Type<InitialWeb>& type) { type.Field("isWardrobeWeb", &InitialWeb::isWardrobeWeb); }

void InitialWeb::OnCreate() {
  for (LineRenderer* line : Owner().GetAllInChildren<LineRenderer>()) webLineRenderers_.emplace_back(line);
}

void InitialWeb::OnStart() {
  for (const Ref<LineRenderer>& line : webLineRenderers_) line->SetEnabled(false);
}

}  // namespace Scripts::Web
