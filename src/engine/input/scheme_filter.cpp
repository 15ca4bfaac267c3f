/*
 * Switches a list of objects on or off with the control scheme, listening for changes only while
 * it is enabled.
 */
#include "engine/input/scheme_filter.h"

#include "engine/input/input.h"
#include "engine/scene/type.h"

namespace Engine {

ENGINE_TYPE(SchemeFilter);

void SchemeFilter::Describe(Type<SchemeFilter>& type) {
  type.Field("schemes", &SchemeFilter::schemes).Field("objects", &SchemeFilter::objects);
}

void SchemeFilter::OnEnable() {
  Input::Get().schemeChanged.Add(this, &SchemeFilter::Apply);
  // The scheme may have changed while nothing listened, so the objects catch up at once.
  Apply();
}

void SchemeFilter::OnDisable() { Input::Get().schemeChanged.Remove(this); }

void SchemeFilter::Apply() {
  const bool shown = std::ranges::count(schemes, Input::Get().CurrentScheme()) > 0;
  for (const Ref<SceneObject>& object : objects) object->SetActive(shown);
}

}  // namespace Engine
