#pragma once

#include "game/core/script.h"

namespace Scripts::Puzzles {

/// The ridge on top of a door leaf. Whatever rests on it is pushed off toward the side that it leans to,
/// so that a rising leaf never lifts a balanced crate into its lintel.
class TippingCrest : public Component {
 public:
  static void Describe(Type<TippingCrest>& type);

  float crest = 0;  ///< Local height at which the ridge begins.
  float push = 3;   ///< Units/s, across the leaf.

 private:
  void OnCollisionStay(const Collision& collision) override;
};

}  // namespace Scripts::Puzzles
