#pragma once

#include <functional>

namespace Engine {

/// Calls `work` with each index below `count`, on all cores, and waits. An exception reaches the caller.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace Engine
