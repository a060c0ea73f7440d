/*
 * Folds each byte into the running FNV-1a hash, so pieces added in order hash as their
 * concatenation.
 */
#include "platform/content_fingerprint.h"

void ContentFingerprint::add(std::string_view bytes) {
  constexpr std::uint64_t kPrime = 0x100000001b3u;  // FNV-1a's 64-bit prime
  std::uint64_t h = hash_;
  for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * kPrime;
  hash_ = h;
  size_ += bytes.size();
}
