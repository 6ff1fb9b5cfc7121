// Every text in console/texts.h is written twice, as GBK and as UTF-8 bytes: each pair must be
// the same text. The header is read as it stands and each GBK text re-encoded with iconv, so that
// a pair added later is checked too, and a wrong byte in either spelling fails.
#include <gtest/gtest.h>
#include <iconv.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct TextPair {
  std::string name;
  std::string gbk;
  std::string utf8;
};

int hex_value(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// Adjacent string literals from `pos`, joined as the compiler joins them, up to the first byte
// outside them and whitespace.
std::string literals(const std::string& source, std::size_t& pos) {
  std::string bytes;
  for (;;) {
    while (pos < source.size() && std::isspace(static_cast<unsigned char>(source[pos]))) ++pos;
    if (pos >= source.size() || source[pos] != '"') return bytes;
    for (++pos; pos < source.size() && source[pos] != '"'; ++pos) {
      if (source[pos] != '\\') {
        bytes += source[pos];
        continue;
      }
      const char escaped = source[++pos];
      if (escaped == 'x') {
        int value = 0;
        while (hex_value(source[pos + 1]) >= 0) value = value * 16 + hex_value(source[++pos]);
        bytes += static_cast<char>(value);
      } else {
        bytes += escaped;  // \" and \\ are all the header uses besides \x
      }
    }
    ++pos;
  }
}

std::vector<TextPair> text_pairs(const std::string& source) {
  std::vector<TextPair> pairs;
  const std::string call = "SUDOKU_TEXT(";
  for (std::size_t at = source.find(call); at != std::string::npos;
       at = source.find(call, at + 1)) {
    const std::size_t line = source.rfind('\n', at) + 1;
    if (source.compare(line, 1, "#") == 0) continue;  // the macro's own definitions
    TextPair pair;
    const std::size_t name_end = source.rfind("[]", at);
    const std::size_t name_start = source.rfind(' ', name_end) + 1;
    pair.name = source.substr(name_start, name_end - name_start);
    std::size_t pos = at + call.size();
    pair.gbk = literals(source, pos);
    EXPECT_EQ(source[pos], ',') << pair.name;
    ++pos;
    pair.utf8 = literals(source, pos);
    EXPECT_EQ(source[pos], ')') << pair.name;
    pairs.push_back(pair);
  }
  return pairs;
}

std::string gbk_as_utf8(const std::string& gbk) {
  const iconv_t convert = iconv_open("UTF-8", "GBK");
  // iconv_open's failure value is (iconv_t)-1.
  EXPECT_NE(convert, reinterpret_cast<iconv_t>(-1));  // NOLINT(performance-no-int-to-ptr)
  std::string in = gbk;
  std::string out(gbk.size() * 2 + 4, '\0');
  char* in_next = in.data();
  std::size_t in_left = in.size();
  char* out_next = out.data();
  std::size_t out_left = out.size();
  const std::size_t done = iconv(convert, &in_next, &in_left, &out_next, &out_left);
  iconv_close(convert);
  if (done == static_cast<std::size_t>(-1)) return "(not GBK)";
  out.resize(out.size() - out_left);
  return out;
}

TEST(Texts, EveryGbkTextIsItsUtf8TextReencoded) {
  std::ifstream header(SUDOKU_TEXTS_HEADER, std::ios::binary);
  ASSERT_TRUE(header) << SUDOKU_TEXTS_HEADER;
  const std::string source((std::istreambuf_iterator<char>(header)),
                           std::istreambuf_iterator<char>());
  const std::vector<TextPair> pairs = text_pairs(source);
  ASSERT_FALSE(pairs.empty());
  for (const TextPair& pair : pairs) {
    EXPECT_FALSE(pair.gbk.empty()) << pair.name;
    EXPECT_EQ(gbk_as_utf8(pair.gbk), pair.utf8) << pair.name;
  }
}

}  // namespace
