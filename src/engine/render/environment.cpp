/*
 * Passes the colours and haze of a place to the shaders and keeps the shared sun direction in step
 * with the enabled environments. Enabling one appends it to the renderer's list and writes its
 * direction; disabling it hands the direction back to what the list still holds.
 */
#include "engine/render/environment.h"

#include "engine/render/renderer.h"
#include "engine/scene/type.h"
#include "engine/scene/world.h"

namespace Engine {

void Atmosphere::Publish(ShaderProperties& globals, Vec3 eye) const {
  constexpr float kUnderwaterSight = 9;
  const bool submerged = eye.y < seaLevel;
  const Color murk = Lerp(shallowWater, deepWater, 0.7f);
  globals.SetColor("_SunColor", sunColor);
  globals.SetColor("_ShadeColor", shadeColor);
  globals.SetColor("_BounceColor", bounceColor);
  globals.SetColor("_SkyColor", skyColor);
  // The haze takes this colour as well, so under water distant things fade into the murk and not
  // into the sky.
  globals.SetColor("_HorizonColor", submerged ? murk : horizonColor);
  globals.SetColor("_CloudColor", cloudColor);
  globals.SetFloat("_Stars", stars);
  // Holds the start and the inverse of the distance: the defaults give 50 and 1/650. The lower
  // limit keeps a distance of zero or less from dividing by zero or turning the haze negative.
  globals.SetVector("_Haze", submerged ? Vec2(0, 1 / kUnderwaterSight)
                                       : Vec2(hazeStart, 1 / std::max(hazeDistance, 0.01f)));
  globals.SetColor("_ShallowWater", shallowWater);
  globals.SetColor("_DeepWater", deepWater);
}

ENGINE_TYPE(Environment);

void Environment::Describe(Type<Environment>& type) {
  type.Field("sunColor", &Environment::sunColor)
      .Field("shadeColor", &Environment::shadeColor)
      .Field("bounceColor", &Environment::bounceColor)
      .Field("skyColor", &Environment::skyColor)
      .Field("horizonColor", &Environment::horizonColor)
      .Field("cloudColor", &Environment::cloudColor)
      .Field("stars", &Environment::stars)
      .Field("hazeStart", &Environment::hazeStart)
      .Field("hazeDistance", &Environment::hazeDistance)
      .Field("shallowWater", &Environment::shallowWater)
      .Field("deepWater", &Environment::deepWater)
      .Field("seaLevel", &Environment::seaLevel);
}

void Environment::OnEnable() {
  Renderer& renderer = World::Current().Get<Renderer>();
  renderer.Contents().environments.push_back(this);
  renderer.Globals().SetVector("_SunDirection", GetTransform().Forward());
}

void Environment::OnDisable() {
  Renderer& renderer = World::Current().Get<Renderer>();
  std::erase(renderer.Contents().environments, this);
  // Must follow the erase, so that the rotation is taken from a list without this one.
  renderer.Globals().SetVector("_SunDirection", renderer.Contents().SunRotation() * kForward);
}

}  // namespace Engine
