#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace Engine::Sim {

/// Bullet's solver, mended for springs. Bullet leaves a joint row's softness out of the diagonal, so each
/// iteration on a soft spring overshoots more than the last. This folds it in.
class SoftSolver : public btSequentialImpulseConstraintSolver {
  void convertJoints(btTypedConstraint** joints, int count, const btContactSolverInfo& info) override {
    btSequentialImpulseConstraintSolver::convertJoints(joints, count, info);
    for (int i = 0; i < m_tmpSolverNonContactConstraintPool.size(); ++i) {
      btSolverConstraint& row = m_tmpSolverNonContactConstraintPool[i];
      const double softness = row.m_cfm * row.m_jacDiagABInv;
      row.m_rhs /= 1 + softness;
      row.m_jacDiagABInv /= 1 + softness;
      row.m_cfm = softness / (1 + softness);
    }
  }
};

}  // namespace Engine::Sim
