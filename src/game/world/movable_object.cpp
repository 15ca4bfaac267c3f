/*
 * Gives a prop its reactions to impacts, webs and breaking. A collision is judged by its relative
 * speed and either breaks the object or plays a sound scaled to that speed. The list of connected
 * web joints, together with canBePushed, decides the layer of the object and of its listed
 * renderers. Breaking frees the prepared pieces, spawns the coins and the object inside from their
 * templates, and only then destroys the object, because all of them take their place or motion
 * from it.
 */
#include "game/world/movable_object.h"

#include "engine/animation/tweens.h"
#include "engine/audio/sound_emitter.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/type.h"
#include "game/core/dont_destroy_me.h"
#include "game/web/web_controller.h"
#include "game/web/web_joint.h"
#include "game/world/interactable_coin.h"

namespace Scripts::Environment {

ENGINE_TYPE(MovableObject);

void MovableObject::Describe(Type<MovableObject>& type) {
  type.Field("canBePushed", &MovableObject::canBePushed)
      .Field("minSpeedForCollisionSound", &MovableObject::minSpeedForCollisionSound)
      .Field("maxSpeedForCollisionSound", &MovableObject::maxSpeedForCollisionSound)
      .Field("jointBreakPopForce", &MovableObject::jointBreakPopForce)
      .Field("meshRenderers", &MovableObject::meshRenderers)
      .Field("canBreak", &MovableObject::canBreak)
      .Field("breakSpeed", &MovableObject::breakSpeed)
      .Field("brokenPieces", &MovableObject::brokenPieces)
      .Field("coinsInside", &MovableObject::coinsInside)
      .Field("coinSpawnRadius", &MovableObject::coinSpawnRadius)
      .Field("objectInside", &MovableObject::objectInside)
      .Field("collisionSound", &MovableObject::collisionSound)
      .Field("jointBreakSound", &MovableObject::jointBreakSound)
      .Field("breakSound", &MovableObject::breakSound)
      .Property("connectedWebJoints", &MovableObject::connectedWebJoints_)
      .Operation("Break", &MovableObject::Break)
      .Operation("SetLayer", &MovableObject::SetLayer);
}

void MovableObject::OnCreate() { rb_ = Owner().Get<Rigidbody>(); }

void MovableObject::OnDisable() {
  // Switched off or going, it holds its knots no longer.
  const Ref<Singletons::WebController> webs = Singletons::WebController::Instance();
  if (webs && !connectedWebJoints_.empty()) webs->CheckForLooseWebs();
}

void MovableObject::OnDestroy() {
  // An entry may have become empty by now, so each is tested before it is told to let go.
  for (Web::WebJoint* joint : connectedWebJoints_) {
    if (joint) joint->LetGoOfObject();
  }
}

void MovableObject::AddWebJoint(Web::WebJoint& webJoint) {
  // A joint that is already listed is ignored, so OnDestroy tells each joint once.
  if (std::ranges::count(connectedWebJoints_, &webJoint, &Ref<Web::WebJoint>::Get) > 0) return;
  connectedWebJoints_.emplace_back(webJoint);
  UpdateLayer();
}

void MovableObject::RemoveWebJoint(const Web::WebJoint& webJoint) {
  std::erase(connectedWebJoints_, &webJoint);
  UpdateLayer();
}

// "Movable" takes both conditions: with canBePushed false the object lies on "WebbedObject" even
// when no web holds it. Setting canBePushed does not move the object by itself; the new value
// counts at the next call of this method.
void MovableObject::UpdateLayer() {
  SetLayer(canBePushed && connectedWebJoints_.empty() ? "Movable" : "WebbedObject");
}

// A layer set from outside lasts until a joint is next added or removed, when UpdateLayer chooses
// again.
void MovableObject::SetLayer(const std::string& layer) {
  const int index = Layers::Named(layer);
  Owner().SetLayer(index);
  for (const MeshRenderer* renderer : meshRenderers) {
    if (renderer) renderer->Owner().SetLayer(index);
  }
}

void MovableObject::OnCollisionEnter(const Collision& collision) {
  if (!collisionSound) return;
  const float speed = glm::length(collision.relativeVelocity);
  // Breaking is tested first, so a hit that breaks the object does not play the collision sound as
  // well. The comparison is strict: a hit at exactly breakSpeed leaves it whole.
  if (canBreak && speed > breakSpeed) {
    Break();
  } else if (speed > minSpeedForCollisionSound) {
    // The parameter is the place of the speed between the two limits. With the defaults 3 and 15,
    // an impact at 9 gives (9 - 3) / (15 - 3) = 0.5.
    collisionSound->SetFirstParameter(
        InverseLerp(minSpeedForCollisionSound, maxSpeedForCollisionSound, speed));
    collisionSound->Play();
  }
}

// The pop along the object's own up direction goes with the sound: without jointBreakSound neither
// happens.
void MovableObject::OnJointBreak(float) {
  if (!jointBreakSound) return;
  rb_->AddImpulse(GetTransform().Up() * jointBreakPopForce);
  jointBreakSound->Play();
}

void MovableObject::Break() {
  if (Owner().IsDoomed()) return;  // It may be hit twice in one step.
  for (const Ref<SceneObject>& piece : brokenPieces) {
    // The pieces are existing objects, not templates. They are detached first, since a child would
    // be destroyed along with this object at the end.
    piece->GetTransform().SetParent(nullptr);
    piece->SetActive(true);
    PassMotionTo(*piece, 1);
  }
  ReleaseCoins();
  if (objectInside) ReleaseObjectInside();

  const Ref<Singletons::WebController> webs = Singletons::WebController::Instance();
  // The web is released only if it holds this very object, so a web on something else survives the
  // break.
  if (webs && webs->WebTargetObject() == &Owner()) webs->ReleaseWeb();
  General::DontDestroyMe::RescueFrom(Owner());
  if (breakSound) breakSound->Play();
  Destroy(&Owner());
}

// A piece without a rigidbody is left as it is. The object inside gets half the motion: if this
// object moves at 4 units/s, it starts at 2, while the broken pieces start at the full 4.
void MovableObject::PassMotionTo(SceneObject& piece, float share) const {
  Rigidbody* body = piece.Get<Rigidbody>();
  if (!body) return;
  body->SetVelocity(rb_->Velocity() * share);
  body->SetAngularVelocity(rb_->AngularVelocity() * share);
}

void MovableObject::ReleaseCoins() {
  for (const auto& original : coinsInside) {
    // A random point within coinSpawnRadius of the object; a radius of 0 puts each coin at its
    // centre.
    const Vec3 place = GetTransform().Position() + Random::Shared().InsideUnitSphere() * coinSpawnRadius;
    SceneObject& coin = Instantiate(original->Owner(), place, kNoRotation);
    coin.SetActive(true);
    coin.Get<Interactable::InteractableCoin>()->OnPlayerEnter();
  }
}

void MovableObject::ReleaseObjectInside() {
  SceneObject& inner = Instantiate(*objectInside, GetTransform().Position(), GetTransform().Rotation());
  // Only the x scale is read and used for all three axes, so the template should be scaled evenly.
  // With a scale of 2 the copy appears at 1.8 and is tweened back to 2.
  const Vec3 size(inner.GetTransform().LocalScale().x);
  inner.GetTransform().SetLocalScale(size * 0.9f);
  inner.SetActive(true);
  Tweens::Scale(inner.GetTransform(), size, 2);
  PassMotionTo(inner, 0.5f);
}

}  // namespace Scripts::Environment
