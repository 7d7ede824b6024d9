#include "framework/utils/crypto_random_source.h"

#include <limits>

#include "engine/core/random.h"

namespace KestFramework {

uint8_t CryptoRandomSource::NextByte() {
  if (_next == _bytes.size()) {
    Engine::Random::CryptoBytes(_bytes.data(), _bytes.size());
    _next = 0;
  }
  return _bytes[_next++];
}

size_t CryptoRandomSource::Below(size_t n) {
  if (n <= 1) return 0;
  if (n <= 255) {
    const unsigned limit = 255u - 255u % static_cast<unsigned>(n);
    unsigned b;
    do b = NextByte();
    while (b >= limit);
    return b % n;
  }
  // One byte cannot serve more than 255 elements (the rule above would reject every byte).
  constexpr uint64_t top = std::numeric_limits<uint64_t>::max();
  const uint64_t limit = top - top % n;
  uint64_t value;
  do {
    value = 0;
    for (int i = 0; i < 8; ++i) value = (value << 8) | NextByte();
  } while (value >= limit);
  return static_cast<size_t>(value % n);
}

}  // namespace KestFramework
