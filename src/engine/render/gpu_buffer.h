#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/asset.h"

namespace Engine {

/// Records in GPU memory, for compute programs and indirect draws. Writes wait here until it is next used.
class GpuBuffer : public Asset {
 public:
  enum class Kind {
    Structured,
    Append,  ///< Shaders see a `uint` counter before the first record.
    IndirectArguments,
  };

  GpuBuffer(Kind kind, int count, int stride) : kind_(kind), count_(count), stride_(stride) {}

  int Count() const { return count_; }
  size_t HeaderSize() const { return kind_ == Kind::Append ? sizeof(uint32_t) : 0; }
  size_t ByteSize() const { return HeaderSize() + static_cast<size_t>(count_) * stride_; }

  /// Writes from the first record on.
  template <class Records>
  void SetData(const Records& records) {
    const auto bytes = std::as_bytes(std::span(records));
    pendingData_.assign(bytes.begin(), bytes.end());
  }
  void SetCounter(uint32_t value) { pendingCounter_ = value; }

 private:
  friend class Resources;

  Kind kind_;
  int count_;
  int stride_;  ///< Bytes in a record.
  mutable std::vector<std::byte> pendingData_;
  mutable std::optional<uint32_t> pendingCounter_;
};

}  // namespace Engine
