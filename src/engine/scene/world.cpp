// The world's life and its frame. `world_objects.cpp` has the making, finding and destroying of objects.
#include "engine/scene/world.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "engine/base/random.h"
#include "engine/scene/callback_list.h"
#include "engine/scene/sequence_runner.h"
#include "engine/scene/smoother.h"

namespace Engine {
namespace {

/// After a stall the game falls behind the clock instead of running ever more steps to catch up.
constexpr float kLongestFrame = 0.1f;
constexpr int kMostStepsInFrame = 10;
constexpr double kStep = 0.02;

}  // namespace

Time::State Time::state_;

World::World(WorldOptions options)
    : options_(std::move(options)),
      sequences_(std::make_unique<SequenceRunner>()),
      smoother_(std::make_unique<Smoother>()) {
  if (current_) throw Error("there is a world already");
  current_ = this;
  Time::state_ = {};
  Random::Shared() = Random(options_.seed);
  for (int i = 0; i <= static_cast<int>(Callback::Start); ++i) {
    lists_.push_back(std::make_unique<CallbackList>(static_cast<Callback>(i)));
  }
}

World::~World() {
  quitting_ = true;
  // Last first: managers stand first, and others still talk to them while they go.
  KillScene();
  while (!roots_.empty()) Kill(roots_.back()->Owner());
  while (!dormantRoots_.empty()) Kill(dormantRoots_.back()->Owner());
  sequences_->Sweep();
  graveyard_.clear();
  while (!services_.empty()) {
    const std::unique_ptr<Service> last = std::move(services_.back());
    services_.pop_back();
  }
  DrainReleases();
  current_ = nullptr;
}

void World::RunFrame(float seconds, bool draw) {
  Time::State& time = Time::state_;
  ++time.frames;
  time.unscaledDelta = std::clamp(seconds, 0.0f, kLongestFrame);
  time.unscaledNow += time.unscaledDelta;

  RunStarts();
  for (const Phase phase : {Phase::Events, Phase::Input, Phase::Interface}) At(phase).Raise();
  // Only now, so that a pause that was just pressed holds for this frame.
  time.delta = time.unscaledDelta * time.scale;
  time.now += time.delta;

  RunPhysicsSteps();
  Visit(Callback::Frame, &Component::OnFrame);
  sequences_->ResumeAfterFrame();
  At(Phase::Animation).Raise();
  Visit(Callback::LateFrame, &Component::OnLateFrame);
  for (const Phase phase : {Phase::Rigs, Phase::Cameras, Phase::Layout, Phase::Audio}) At(phase).Raise();
  if (draw) Draw();
  EndFrame();
}

void World::Draw() {
  for (const Phase phase : {Phase::Draw, Phase::Overlay, Phase::Present}) At(phase).Raise();
}

void World::RunGui() { Visit(Callback::Gui, &Component::OnGui); }

void World::RunPhysicsSteps() {
  constexpr double kRounding = 1e-7;  // Frames of exactly one step must each run exactly one.
  Time::State& time = Time::state_;
  unsteppedTime_ = std::min(unsteppedTime_ + time.delta, kMostStepsInFrame * kStep);
  while (unsteppedTime_ + kRounding >= kStep && time.scale > 0) {
    // Not below 0, or what the rounding lets through would add up over the frames and cost a step.
    unsteppedTime_ = std::max(unsteppedTime_ - kStep, 0.0);
    RunStarts();
    smoother_->BeginStep();
    ++time.steps;
    time.inStep = true;
    Visit(Callback::PhysicsStep, &Component::OnPhysicsStep);
    At(Phase::Physics).Raise();
    At(Phase::AfterPhysics).Raise();
    time.inStep = false;
  }
  smoother_->Show(Clamp01(static_cast<float>(unsteppedTime_ / kStep)));
}

void World::Visit(Callback callback, void (Component::*method)()) {
  RunStarts();
  List(callback).Visit([method](Component& component) {
    // One that was enabled during this very visit is listed, but has not started.
    if (component.listIndices_[static_cast<size_t>(Callback::Start)] >= 0) return;
    Guarded(&component, [&] { (component.*method)(); });
  });
}

void World::RunStarts() {
  CallbackList& waiting = List(Callback::Start);
  while (!waiting.IsEmpty()) {
    waiting.Visit([&](Component& component) {
      waiting.Remove(component);
      component.started_ = true;
      Guarded(&component, [&] { component.OnStart(); });
    });
  }
}

void World::EndFrame() {
  At(Phase::FrameEnd).Raise();
  KillDoomed();
  if (!pendingScene_.empty()) {
    try {
      LoadSceneNow(std::exchange(pendingScene_, ""));
    } catch (const std::exception& failure) {
      LogError("{}", failure.what());
    }
  }
  sequences_->Sweep();
  graveyard_.clear();
  DrainReleases();
}

Service& World::Get(const std::type_info& type) {
  const TypeInfo* info = TypeInfo::Find(type);
  if (!info) throw Error("the service {} lacks its ENGINE_TYPE line", type.name());
  return Get(*info);
}

Service& World::Get(const TypeInfo& type) {
  for (const auto& service : services_) {
    if (&service->GetType() == &type) return *service;
  }
  if (type.family != TypeInfo::Family::Service || !type.create) throw Error("{} is not a service", type.name);
  // Listed only once it is made, and so after the services that its constructor asked for.
  std::unique_ptr<Service> service(static_cast<Service*>(type.create()));
  return *services_.emplace_back(std::move(service));
}

void World::Broadcast(const std::function<void(Component&)>& call) {
  for (Component* component : FindAll<Component>()) {
    if (component->IsRunning()) Guarded(component, [&] { call(*component); });
  }
}

void World::SetFocus(bool hasFocus) {
  Broadcast([hasFocus](Component& component) { component.OnFocusChanged(hasFocus); });
}

void World::SetSuspended(bool suspended) {
  Broadcast([suspended](Component& component) { component.OnSuspendChanged(suspended); });
}

void World::Quit() {
  if (std::exchange(quitting_, true)) return;
  Broadcast([](Component& component) { component.OnQuit(); });
}

}  // namespace Engine
