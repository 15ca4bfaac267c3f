#include "engine/render/drawable.h"

#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace Engine {

void Drawable::OnEnable() {
  auto& drawables = World::Current().Get<Renderer>().Contents().drawables;
  index_ = drawables.size();
  drawables.push_back(this);
}

void Drawable::OnDisable() {
  auto& drawables = World::Current().Get<Renderer>().Contents().drawables;
  drawables[index_] = drawables.back();
  drawables[index_]->index_ = index_;
  drawables.pop_back();
  // What comes and goes would have the still shadows redrawn each time.
  if (motion_ == Motion::Baked) motion_ = Motion::Moving;
}

}  // namespace Engine
