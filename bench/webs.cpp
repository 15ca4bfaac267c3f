#include "bench/bench.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "game/web/web_controller.h"
#include "game/web/web_joint.h"
#include "game/web/web_thread.h"
#include "tools/playtest/playtest.h"

namespace {

using namespace Engine;
using Scripts::Singletons::WebController;
using Scripts::Web::WebJoint;

/// A level net of about this many threads, pinned along its edge, in a level of its own.
class Net {
 public:
  explicit Net(int threads) {
    play_.Run(
        R"(spawn [[return { import "prefabs/level" {}, object "Floor" { at = { 0, -1, 0 }, BoxCollider { size = { 20, 2, 20 } } } }]]
                 wait(0.1))");
    const int side = static_cast<int>(std::ceil(0.5 + std::sqrt(threads / 2.0)));
    std::vector<WebController::End> knots;
    for (int i = 0; i < side * side; ++i) {
      const int x = i % side, z = i / side;
      const bool edge = x == 0 || z == 0 || x == side - 1 || z == side - 1;
      knots.emplace_back(edge ? &WebController::Instance()->Owner() : nullptr,
                         Vec3(x * 4 - side * 2, 12, z * 4 + 15));
      if (x > 0) WebController::Instance()->CreateNewWebThread(knots[i - 1], knots[i]);
      if (z > 0) WebController::Instance()->CreateNewWebThread(knots[i - side], knots[i]);
    }
    joints_ = play_.GetWorld().FindAll<WebJoint>();
  }

  double SwayingStep() {
    play_.Run("wait(15)");  // A new net first falls, and a larger one falls farther and faster.
    std::vector<double> samples;
    for (int frame = 0; frame < 300; ++frame) {
      if (frame % 50 == 0) Shake();
      samples.push_back(Bench::Milliseconds([this] { play_.RunFrame(); }));
    }
    return Bench::Percentile(samples, 0.5);
  }

  double RestingStep() {
    play_.Run("wait(30)");
    return Bench::MedianMilliseconds(200, [this] { play_.RunFrame(); });
  }

  double Deletion() {
    return Bench::MedianMilliseconds(21, [this, index = size_t{30}]() mutable {
      WebController::Instance()->DeletePiece(joints_[index += 19], nullptr);
    });
  }

  int DrawCalls() {
    for (int frame = 0; frame < 3; ++frame) play_.RunFrame(true);
    return play_.GetWorld().Get<Renderer>().Stats().drawCalls;
  }

 private:
  void Shake() const {
    for (const WebJoint* joint : joints_) joint->Rb()->AddImpulse({0.1f, 0.4f, 0});
  }

  Playtest play_{{}, 50};
  std::vector<WebJoint*> joints_;
};

}  // namespace

// Whole frames of one physics step each, with the player and the aim, but without drawing.
BENCH(Webs) {
  double thousand = 0;
  {
    Net net(1000);
    thousand = net.SwayingStep();
    Bench::AtMost("a step with 1,000 swaying threads", thousand, 4, "ms");
    Bench::AtMost("a step with 1,000 resting threads", net.RestingStep(), 0.2, "ms");
    const int withThreads = net.DrawCalls();
    Bench::AtMost("a deletion with clean-up in 1,000 threads", net.Deletion(), 2, "ms");
    WebController::Instance()->webContainer->Owner().SetActive(false);
    Bench::AtMost("draw calls that 1,000 threads add", withThreads - net.DrawCalls(), 8, "calls");
  }
  // The islands' own webs have well under a hundred threads, so how the cost grows past 1,000 is watched, not
  // budgeted.
  Bench::Shown("4,000 swaying threads against 1,000", Net(4000).SwayingStep() / thousand, "times");
}
