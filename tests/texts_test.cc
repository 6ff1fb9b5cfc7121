// Every Chinese text is written twice, as GBK and as UTF-8 bytes, in two tables: each pair must be
// the same text, which iconv tells by re-encoding the GBK one, so that a wrong byte in either
// spelling fails. The English table is ASCII, the same for both encodings. The reasons of failed
// reads and writes are checked the same way, for every error number.
#include "console/texts.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "io/encoding.h"
#include "io/error_words.h"
#include "io/language.h"

namespace sudoku {

namespace {

struct TextField {
  const char* name;
  std::string_view Texts::*text;
};

constexpr TextField kFields[] = {
    {"prompt", &Texts::prompt},
    {"deterministic_heading", &Texts::deterministic_heading},
    {"random_heading", &Texts::random_heading},
    {"value_separator", &Texts::value_separator},
    {"ended_message", &Texts::ended_message},
    {"ended_after_one_number_message", &Texts::ended_after_one_number_message},
    {"not_integer_message", &Texts::not_integer_message},
    {"out_of_range_message", &Texts::out_of_range_message},
    {"cannot_read_message", &Texts::cannot_read_message},
    {"one_line_length_message", &Texts::one_line_length_message},
    {"one_line_not_digit_message", &Texts::one_line_not_digit_message},
    {"row_length_message", &Texts::row_length_message},
    {"row_not_digit_message", &Texts::row_not_digit_message},
    {"rows_ended_message", &Texts::rows_ended_message},
    {"stray_character_message", &Texts::stray_character_message},
    {"truncated_text", &Texts::truncated_text},
    {"repeated_in_row_warning", &Texts::repeated_in_row_warning},
    {"repeated_in_column_warning", &Texts::repeated_in_column_warning},
    {"repeated_in_box_warning", &Texts::repeated_in_box_warning},
    {"arguments_note", &Texts::arguments_note},
    {"source_manual_note", &Texts::source_manual_note},
    {"output_failed_text", &Texts::output_failed_text},
    {"output_failed_message", &Texts::output_failed_message},
    {"utf16_hint", &Texts::utf16_hint},
    {"utf8_hint", &Texts::utf8_hint},
};
// A text added to the tables must be added here too, or this fails to compile.
// The texts come first, before what the table speaks.
static_assert(offsetof(Texts, encoding) == std::size(kFields) * sizeof(std::string_view));

std::string gbk_as_utf8(std::string_view gbk) {
  const iconv_t convert = iconv_open("UTF-8", "GBK");
  // iconv_open's failure value is (iconv_t)-1.
  EXPECT_NE(convert, reinterpret_cast<iconv_t>(-1));  // NOLINT(performance-no-int-to-ptr)
  std::string in(gbk);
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

bool is_ascii(std::string_view text) {
  return std::ranges::all_of(text, [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

TEST(Texts, EveryGbkTextIsItsUtf8TextReencoded) {
  const Texts& gbk = texts_for(TextEncoding::kGbk, Language::kChinese);
  const Texts& utf8 = texts_for(TextEncoding::kUtf8, Language::kChinese);
  for (const TextField& field : kFields) {
    EXPECT_FALSE((gbk.*field.text).empty()) << field.name;
    EXPECT_EQ(gbk_as_utf8(gbk.*field.text), utf8.*field.text) << field.name;
  }
}

TEST(Texts, EnglishIsTheSameAsciiTextsInBothEncodings) {
  const Texts& english = texts_for(TextEncoding::kGbk, Language::kEnglish);
  const Texts& utf8_english = texts_for(TextEncoding::kUtf8, Language::kEnglish);
  EXPECT_EQ(english.encoding, TextEncoding::kGbk);
  EXPECT_EQ(utf8_english.encoding, TextEncoding::kUtf8);
  for (const TextField& field : kFields) {
    // No program prints a result block in English.
    const std::string_view name = field.name;
    const bool heading = name == "deterministic_heading" || name == "random_heading";
    EXPECT_EQ((english.*field.text).empty(), heading) << field.name;
    EXPECT_EQ(english.*field.text, utf8_english.*field.text) << field.name;
    EXPECT_TRUE(is_ascii(english.*field.text)) << field.name;
  }
}

// Every error number's reason, the phrases and the number said as a number alike; the
// project's own numbers are below zero.
TEST(Texts, EveryGbkReasonIsItsUtf8ReasonReencoded) {
  for (int error_number = -4; error_number <= 200; ++error_number) {
    const std::string gbk = error_words(error_number, Language::kChinese, TextEncoding::kGbk);
    EXPECT_FALSE(gbk.empty()) << error_number;
    EXPECT_EQ(gbk_as_utf8(gbk), error_words(error_number, Language::kChinese, TextEncoding::kUtf8))
        << error_number;
    EXPECT_TRUE(is_ascii(error_words(error_number, Language::kEnglish, TextEncoding::kGbk)))
        << error_number;
  }
}

}  // namespace

}  // namespace sudoku
