/*
 * Checks that a fingerprint depends only on the bytes in their order, not on how they were split,
 * and that edits keeping the size, cuts and growths all change it.
 */
#include "platform/content_fingerprint.h"

#include <gtest/gtest.h>

#include <string>

namespace {

ContentFingerprint of(std::initializer_list<std::string_view> pieces) {
  ContentFingerprint f;
  for (const std::string_view p : pieces) f.add(p);
  return f;
}

TEST(ContentFingerprintTest, TheSameBytesInAnyPiecesAgree) {
  EXPECT_EQ(of({"height = 6\n", "phi = 30\n"}), of({"height = 6\nphi = 30\n"}));
  // An empty piece adds nothing to the hash or the size.
  EXPECT_EQ(of({"he", "", "ight = 6\nphi = 30\n"}), of({"height = 6\nphi = 30\n"}));
  // "height = 6\n" has 11 bytes and "phi = 30\n" has 9, so 20 in all.
  EXPECT_EQ(of({"height = 6\nphi = 30\n"}).size(), 20u);
}

TEST(ContentFingerprintTest, AnEditThatKeepsTheSizeIsSeen) {
  static const struct {
    const char* name;
    std::string changed;
  } cases[] = {
      {"one digit", "height = 6\nphi = 31\n"},
      {"two bytes swapped", "height = 6\nphi = 03\n"},
      {"a byte's top bit", "height = 6\nphi = \xb3" "0\n"},
      {"a NUL for a blank", std::string("height =\0" "6\nphi = 30\n", 20)},
      {"lines swapped", "phi = 30\nheight = 6\n"},
  };
  const ContentFingerprint original = of({"height = 6\nphi = 30\n"});
  for (const auto& c : cases) {
    const ContentFingerprint changed = of({c.changed});
    // Each changed text keeps the original's 20 bytes, so only the hash can tell the two apart.
    EXPECT_EQ(changed.size(), original.size()) << c.name;
    EXPECT_NE(changed, original) << c.name;
  }
}

TEST(ContentFingerprintTest, ACutOrAGrowthIsSeen) {
  const ContentFingerprint original = of({"[[wall]]\nheight = 6\n"});
  EXPECT_NE(of({"[[wall]]\n"}), original);
  EXPECT_NE(of({"[[wall]]\nheight = 6\n", "[[wall]]\n"}), original);
  // Trailing NULs, which a hash that ignores zeros would not see.
  EXPECT_NE(of({"[[wall]]\nheight = 6\n", std::string_view("\0\0", 2)}), original);
}

}  // namespace
