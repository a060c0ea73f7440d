// What one reading of a file saw, in two numbers: how many bytes, and a
// 64-bit FNV-1a hash of them. The companions read each input twice, first
// to check it whole and then to write its rows, and compare the two
// readings' fingerprints: a file changed in between, in any byte and
// however its size and times look, reads differently the second time.
// Not a defence against a file made to collide: only against a file that
// someone edits, copies over or cuts while a tool reads it.
#ifndef PAWEDGE_PLATFORM_CONTENT_FINGERPRINT_H_
#define PAWEDGE_PLATFORM_CONTENT_FINGERPRINT_H_

#include <cstdint>
#include <string_view>

class ContentFingerprint {
 public:
  // The next bytes of the reading, in order.
  void add(std::string_view bytes);
  // The bytes added so far.
  std::uint64_t size() const { return size_; }

  bool operator==(const ContentFingerprint&) const = default;

 private:
  std::uint64_t size_ = 0;
  std::uint64_t hash_ = 0xcbf29ce484222325u;  // FNV-1a's offset basis
};

#endif  // PAWEDGE_PLATFORM_CONTENT_FINGERPRINT_H_
