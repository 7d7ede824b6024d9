#pragma once
// Uniform draws from the operating system's cryptographic byte source, fetched a block at a
// time. Made for one shuffle and thrown away with it.
#include <array>
#include <cstddef>
#include <cstdint>

namespace KestFramework {

class CryptoRandomSource {
 public:
  /// A uniform integer in [0, n), n >= 1. Up to 255 one byte per draw, redrawn while it is
  /// at or above 255 - (255 mod n); beyond that eight bytes per draw with the same rule.
  size_t Below(size_t n);
  /// The next byte of the source.
  uint8_t NextByte();

 private:
  std::array<uint8_t, 64> _bytes{};
  size_t _next = _bytes.size();
};

}  // namespace KestFramework
