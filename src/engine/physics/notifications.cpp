/*
 * Turns the report of a step into calls on components. The constructor copies what it needs out of
 * the report, with a touch becoming two meetings, one from either side. `Deliver` then sends the
 * meetings and after them the breaks, checking its handles as it goes, because a receiver may
 * destroy or switch off whatever comes later.
 */
#include "engine/physics/notifications.h"

#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sim/convert.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

using Phase = Sim::Touch::Phase;

template <class Call>
void Send(SceneObject& object, Call call) {
  // A call may add or remove components, so the loop runs over a copy made of handles, and skips
  // those that have since gone or stopped.
  const std::vector<Ref<Component>> components(object.Components().begin(), object.Components().end());
  for (const Ref<Component>& component : components) {
    if (component && component->IsRunning()) Guarded(component, [&] { call(*component); });
  }
}

}  // namespace

Notifications::Notifications(const Sim::StepReport& report) {
  for (const Sim::Touch& touch : report.touches) {
    const Vec3 point = Sim::FromBullet(touch.point);
    const Vec3 normal = Sim::FromBullet(touch.normal);
    const Vec3 velocity = Sim::FromBullet(touch.velocity);
    meetings_.push_back({touch.phase, touch.a->owner, {touch.b->owner, point, normal, velocity}});
    // The second side sees the same contact reversed, so the normal and the relative velocity
    // change sign.
    meetings_.push_back({touch.phase, touch.b->owner, {touch.a->owner, point, -normal, -velocity}});
  }
  for (const Sim::Breakage& breakage : report.breakages) {
    breaks_.push_back({breakage.link->owner, static_cast<float>(breakage.force)});
  }
}

void Notifications::Deliver() const {
  for (const Meeting& meeting : meetings_) {
    if (!meeting.receiver || !meeting.receiver->IsRunning()) continue;
    SceneObject& object = meeting.receiver->Owner();
    // Looked up before the first delivery, whose calls may move the collider or destroy the body;
    // the handle then turns empty.
    const Ref<Rigidbody> body = meeting.receiver->Body();
    Deliver(meeting, object);
    // A collider on the same object as its body would otherwise get its calls twice.
    if (body && &body->Owner() != &object) Deliver(meeting, body->Owner());
  }
  for (const Break& broken : breaks_) {
    if (!broken.joint) continue;
    // Both ends hear of it: a web knot holds the joint that ties a crate, and the crate is what pops.
    const Ref<SceneObject> object = broken.joint->Owner();
    const Ref<Rigidbody>& other = broken.joint->connectedBody;
    const Ref<SceneObject> otherObject = other ? Ref<SceneObject>(other->Owner()) : Ref<SceneObject>();
    // The joint is gone before anyone hears of the break. Both objects had to be fetched first, as
    // it can't be asked for them afterwards.
    DestroyNow(broken.joint.Get());
    const auto call = [&](Component& component) { component.OnJointBreak(broken.force); };
    if (object) Send(*object, call);
    if (otherObject && otherObject != object) Send(*otherObject, call);
  }
}

void Notifications::Deliver(const Meeting& meeting, SceneObject& object) {
  Send(object, [&](Component& component) {
    const Ref<Collider>& other = meeting.collision.collider;
    // Tested again for the next component, since the previous one may have destroyed either
    // collider.
    if (!other || !meeting.receiver) return;
    if (meeting.receiver->isTrigger || other->isTrigger) {
      meeting.phase == Phase::Enter ? component.OnTriggerEnter(*other) : component.OnTriggerExit(*other);
    } else if (meeting.phase == Phase::Enter) {
      component.OnCollisionEnter(meeting.collision);
    } else if (meeting.phase == Phase::Stay) {
      component.OnCollisionStay(meeting.collision);
    } else {
      component.OnCollisionExit(meeting.collision);
    }
  });
}

}  // namespace Engine
