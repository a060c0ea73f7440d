#include "wallfile/ascii_toml.h"

#include <gtest/gtest.h>

#include <string>

#include "wallfile/wall_parser.h"
#include "status/user_message.h"

namespace {

// A code point as UTF-8, and its escape in a basic string (nullptr: ASCII,
// left as it is); or bytes that are not UTF-8.
struct Sample {
  const char* name;
  const char* bytes;
  const char* escape;
  bool utf8 = true;
};

const Sample kSamples[] = {
    {"ASCII", "a", nullptr},
    {"2 bytes", "\xC3\xA9", "\\u00E9"},
    {"no-break space", "\xC2\xA0", "\\u00A0"},
    {"C1 next line", "\xC2\x85", "\\u0085"},
    {"C1 CSI", "\xC2\x9B", "\\u009B"},
    {"3 bytes", "\xE2\x82\xAC", "\\u20AC"},
    {"ideographic space", "\xE3\x80\x80", "\\u3000"},
    {"right-to-left override", "\xE2\x80\xAE", "\\u202E"},
    {"left-to-right isolate", "\xE2\x81\xA6", "\\u2066"},
    {"zero-width no-break space", "\xEF\xBB\xBF", "\\uFEFF"},
    {"noncharacter U+FDD0", "\xEF\xB7\x90", "\\uFDD0"},
    {"noncharacter U+FFFE", "\xEF\xBF\xBE", "\\uFFFE"},
    {"4 bytes", "\xF0\x9F\x98\x80", "\\U0001F600"},
    {"noncharacter U+1FFFF", "\xF0\x9F\xBF\xBF", "\\U0001FFFF"},
    {"noncharacter U+10FFFF", "\xF4\x8F\xBF\xBF", "\\U0010FFFF"},
    {"lone continuation byte", "\x80", nullptr, false},
    {"byte FF", "\xFF", nullptr, false},
    {"overlong slash", "\xC0\xAF", nullptr, false},
    {"surrogate", "\xED\xA0\x80", nullptr, false},
    {"past U+10FFFF", "\xF4\x90\x80\x80", nullptr, false},
    {"cut short", "\xE2\x82", nullptr, false},
};

enum class Context { kString, kComment, kOutside };

// A lexical context: a document with @ where the sample goes, followed by
// x; the document the pass makes of it (with @ for the sample's rewriting);
// and, for a wall's title, the value the library then reads.
struct Place {
  const char* name;
  const char* document;
  const char* rewritten;
  Context context;
  const char* title = nullptr;  // with @ for the sample
};

const Place kPlaces[] = {
    {"bare key", "k@x = 1", "k@x = 1", Context::kOutside},
    {"quoted key", "\"k@x\" = 1", "\"k@x\" = 1", Context::kString},
    {"literal key", "'k@x' = 1", "\"k@x\" = 1", Context::kString},
    {"table name", "[t@x]", "[t@x]", Context::kOutside},
    {"quoted table name", "[\"t@x\"]", "[\"t@x\"]", Context::kString},
    {"basic string", "title = \"@x\"", "title = \"@x\"", Context::kString, "@x"},
    {"literal string", "title = '@x'", "title = \"@x\"", Context::kString, "@x"},
    {"multi-line basic string", "title = \"\"\"\n@x\"\"\"", "title = \"\"\"\n@x\"\"\"",
     Context::kString, "@x"},
    {"multi-line literal string", "title = '''\n@x'''", "title = \"\"\"\n@x\"\"\"",
     Context::kString, "@x"},
    // Only blanks and line ends are trimmed after the backslash.
    {"after a line-ending backslash", "title = \"\"\"a\\\n  @x\"\"\"",
     "title = \"\"\"a\\\n  @x\"\"\"", Context::kString, "a@x"},
    {"string in an inline table", "k = { s = \"@x\" }", "k = { s = \"@x\" }", Context::kString},
    {"string in an array", "k = [\"@x\", 1]", "k = [\"@x\", 1]", Context::kString},
    {"comment", "k = 1 # @x", "k = 1 # @x", Context::kComment},
    {"comment line", "# a@x", "# a@x", Context::kComment},
    {"value", "k = @x", "k = @x", Context::kOutside},
    {"blank before =", "k @x= 1", "k @x= 1", Context::kOutside},
    {"blank after a value", "k = 1 @x", "k = 1 @x", Context::kOutside},
    {"blank in an array", "k = [1,@x 2]", "k = [1,@x 2]", Context::kOutside},
};

std::string replaced(std::string text, const std::string& by) {
  return text.replace(text.find('@'), 1, by);
}

// The 1-based line and column of the first @ of text, all ASCII before it.
void placeOf(const std::string& text, int* line, int* column) {
  const std::size_t at = text.find('@');
  const std::size_t lineStart = text.rfind('\n', at) == std::string::npos
                                    ? 0
                                    : text.rfind('\n', at) + 1;
  *line = 1;
  for (std::size_t i = 0; i < at; ++i) *line += text[i] == '\n';
  *column = static_cast<int>(at - lineStart) + 1;
}

// Every context with every sample: in strings a character beyond ASCII
// becomes its escape, in comments a blank, anywhere else it is an error at
// its own line and column, as bytes that are not UTF-8 are everywhere.
// The column of what follows maps back to the document's, and a title's
// rewritten escape reads back through the library as the character itself.
TEST(AsciiTomlTest, EveryContextWithEverySample) {
  for (const Place& place : kPlaces) {
    for (const Sample& sample : kSamples) {
      SCOPED_TRACE(std::string(place.name) + " with " + sample.name);
      const std::string document = replaced(place.document, sample.bytes);
      int line, column;
      placeOf(place.document, &line, &column);

      AsciiToml ascii;
      std::string out, what;
      int errorLine = 0, errorColumn = 0;
      const bool ok = ascii.rewrite(document, &out, &errorLine, &errorColumn, &what);
      const bool beyondAscii = sample.escape != nullptr;
      if (!sample.utf8 || (beyondAscii && place.context == Context::kOutside)) {
        ASSERT_FALSE(ok) << out;
        EXPECT_EQ(what, sample.utf8 ? "a character beyond ASCII outside a string or comment"
                                    : "not UTF-8");
        EXPECT_EQ(errorLine, line);
        EXPECT_EQ(errorColumn, column);
        continue;
      }
      ASSERT_TRUE(ok) << what;
      std::string rewriting = sample.bytes;
      if (beyondAscii) rewriting = place.context == Context::kComment ? " " : sample.escape;
      EXPECT_EQ(out, replaced(place.rewritten, rewriting));

      // The x after the sample, at its column in the rewritten line.
      int rewrittenLine, rewrittenColumn;
      placeOf(place.rewritten, &rewrittenLine, &rewrittenColumn);
      rewrittenColumn += static_cast<int>(rewriting.size());
      ASSERT_EQ(rewrittenLine, line);
      EXPECT_EQ(ascii.originalColumn(line, rewrittenColumn), column + 1);

      if (place.title != nullptr) {
        const std::string wall = "[[wall]]\n" + document +
                                 "\nheight = 1\ngamma = 1\nphi = 30\ndelta = 0\n";
        WallInput w;
        Status failure;
        ASSERT_TRUE(parseWall(wall, 1, "t.toml", &w, &failure)) << userMessage(failure);
        EXPECT_EQ(w.title, replaced(place.title, sample.bytes));
      }
    }
  }
}

// Text that the pass itself widens, and columns on either side of it.
TEST(AsciiTomlTest, ColumnsMapBackToTheDocument) {
  static const struct {
    const char* document;
    int line;
    int column;    // in the rewritten line
    int original;  // in the document's
  } cases[] = {
      {"k = \"\xC3\xA9\" x", 1, 5, 5},            // the quote before the escape
      {"k = \"\xC3\xA9\" x", 1, 6, 6},            // the escape's first character
      {"k = \"\xC3\xA9\" x", 1, 14, 9},           // after "\u00E9", 5 wider
      {"k = \"\xC3\xA9\xF0\x9F\x98\x80\" x", 1, 24, 10},  // 5 and 9 wider
      {"k = 'a\\b\"c' x", 1, 15, 13},             // \ and " escaped: 1 wider each
      {"k = '''a\\b''' x", 1, 16, 15},
      {"k = \"\xC3\xA9\"\nm = 1 x", 2, 7, 7},     // a line's widenings are its own
  };
  for (const auto& c : cases) {
    AsciiToml ascii;
    std::string out, what;
    int line, column;
    ASSERT_TRUE(ascii.rewrite(c.document, &out, &line, &column, &what)) << what;
    EXPECT_EQ(ascii.originalColumn(c.line, c.column), c.original) << c.document << " -> " << out;
  }
}

// n parts of a dotted name, joined by `dot`.
std::string dotted(int n, const std::string& part = "a", const std::string& dot = ".") {
  std::string s = part;
  for (int i = 1; i < n; ++i) s += dot + part;
  return s;
}

std::string repeated(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// A dotted key or table name is refused past its limit of parts at its
// first part, an array or inline table past the nesting limit at its
// bracket; dots and brackets of values, strings and comments count for
// nothing.
TEST(AsciiTomlTest, NestingGuard) {
  constexpr int kParts = AsciiToml::kMostKeyParts;
  constexpr int kDepth = AsciiToml::kMostNesting;
  const std::string tooManyParts =
      "a dotted key or table name of more than " + std::to_string(kParts) + " parts";
  const std::string tooDeep =
      "arrays and inline tables nested more than " + std::to_string(kDepth) + " deep";
  const struct {
    const char* name;
    std::string document;
    int line = 0;  // of the error; 0: accepted
    int column = 0;
    std::string what = "";
  } cases[] = {
      {"table name at the limit", "[" + dotted(kParts) + "]"},
      {"table name past it", "[" + dotted(kParts + 1) + "]", 1, 2, tooManyParts},
      {"array of tables past it", "[[ " + dotted(kParts + 1) + " ]]", 1, 4, tooManyParts},
      {"key at the limit", dotted(kParts) + " = 1"},
      {"key past it", dotted(kParts + 1) + " = 1", 1, 1, tooManyParts},
      {"blanks around the dots", dotted(kParts + 1, "a", " . ") + " = 1", 1, 1, tooManyParts},
      {"quoted parts", "x = 1\n\"a\"." + dotted(kParts, "'a'") + " = 1", 2, 1, tooManyParts},
      {"key in an inline table", "k = { " + dotted(kParts + 1) + " = 1 }", 1, 7, tooManyParts},
      {"each line's name on its own",
       "[" + dotted(kParts) + "]\n" + dotted(kParts) + " = " + "{ " + dotted(kParts) + " = 1 }"},
      {"a float after a full key", dotted(kParts) + " = 1.5"},
      {"dots in strings and comments",
       "k = \"" + std::string(100, '.') + "\" # " + std::string(100, '.') + "\n'" +
           std::string(100, '.') + "' = '''\n" + std::string(100, '.') + "'''"},
      {"arrays at the limit", "k = " + repeated("[", kDepth) + repeated("]", kDepth)},
      {"arrays past it", "k = " + repeated("[", kDepth + 1) + repeated("]", kDepth + 1), 1,
       5 + kDepth, tooDeep},
      {"inline tables past it",
       "k = " + repeated("{a = ", kDepth + 1) + "1" + repeated("}", kDepth + 1), 1,
       5 + 5 * kDepth, tooDeep},
      {"arrays over lines", "k = [\n" + repeated("[\n", kDepth), kDepth + 1, 1, tooDeep},
      {"closed brackets give their depth back", "k = [" + repeated("[[]], ", 100) + "]"},
      {"brackets in strings and comments",
       "k = \"" + repeated("[{", 50) + "\" # " + repeated("[{", 50) + "\n\"" +
           repeated("[{", 50) + "\" = 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AsciiToml ascii;
    std::string out, what;
    int line = 0, column = 0;
    const bool ok = ascii.rewrite(c.document, &out, &line, &column, &what);
    EXPECT_EQ(ok, c.line == 0) << what;
    if (ok) continue;
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(column, c.column);
    EXPECT_EQ(what, c.what);
  }
}

// Through the reader: a name deep enough to exhaust the library's stack is
// refused with its place, and the deepest document the guard admits (every
// name at its limit in every inline table) is read by the library whole,
// to the unknown key it names.
TEST(AsciiTomlTest, NestingGuardKeepsTheLibraryWithinItsStack) {
  const std::string header = "[[wall]]\n";
  WallInput w;
  Status failure;
  EXPECT_FALSE(parseWall(header + "[" + dotted(150000) + "]\n", 1, "t.toml", &w, &failure));
  EXPECT_EQ(userMessage(failure), "t.toml:2:2: syntax: a dotted key or table name of more than " +
                       std::to_string(AsciiToml::kMostKeyParts) + " parts");

  const int parts = AsciiToml::kMostKeyParts;
  const int depth = AsciiToml::kMostNesting;
  const std::string deepest = header + "[" + dotted(parts, "wall") + "]\n" + dotted(parts) +
                              " = " + repeated("{" + dotted(parts) + " = ", depth) + "1" +
                              repeated("}", depth) + "\n";
  EXPECT_FALSE(parseWall(deepest, 1, "t.toml", &w, &failure));
  EXPECT_EQ(userMessage(failure), "t.toml:2:7: wall: unknown key");
}

}  // namespace
