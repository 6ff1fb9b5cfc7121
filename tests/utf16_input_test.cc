// Text saved as UTF-16 with a byte-order mark, in both byte orders, reads in every reader as the
// text it stands for: the console programs in either encoding and the batch program, read whole
// and a few bytes at a time. Without a mark, the look of UTF-16 gets a hint; and the GBK program
// points UTF-8 text to the UTF-8 program.
#include <gtest/gtest.h>

#include <string>

#include "batch/batch_run.h"
#include "io/utf16.h"
#include "tests/support/batch_strings.h"
#include "tests/support/dialogue_run.h"

namespace sudoku {

namespace {

const std::string kPuzzle =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// "５３" in UTF-8: full-width digits, which every reader takes.
const std::string kWideFiveThree = "\xEF\xBC\x95\xEF\xBC\x93";

// `text`, UTF-8 of the Basic Multilingual Plane, as UTF-16 in the given order, with a mark.
std::string utf16(const std::string& text, bool big_endian, bool mark = true) {
  std::string out;
  const auto put = [&](unsigned unit) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    out += big_endian ? high : low;
    out += big_endian ? low : high;
  };
  if (mark) put(0xFEFF);
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    unsigned code = byte;
    std::size_t size = 1;
    if (byte >= 0xE0) {
      code = (byte & 0x0FU) << 12 | (static_cast<unsigned char>(text[i + 1]) & 0x3FU) << 6 |
             (static_cast<unsigned char>(text[i + 2]) & 0x3FU);
      size = 3;
    } else if (byte >= 0xC0) {
      code = (byte & 0x1FU) << 6 | (static_cast<unsigned char>(text[i + 1]) & 0x3FU);
      size = 2;
    }
    put(code);
    i += size;
  }
  return out;
}

// The forms of the matrix each console program reads, as UTF-8.
const std::string kConsoleInputs[] = {
    kPuzzle + "\r\n",
    "53..7....\r\n6..195...\r\n.98....6.\r\n8...6...3\r\n4..8.3..1\r\n7...2...6\r\n.6....28.\r\n"
    "...419..5\r\n....8..79\r\n",
    kWideFiveThree + kPuzzle.substr(2) + "\n",
};

TEST(Utf16Input, TheConsoleProgramsReadItAsItsText) {
  for (const TextEncoding encoding : {TextEncoding::kGbk, TextEncoding::kUtf8}) {
    for (const std::string& text : kConsoleInputs) {
      // The full-width form is read in the program's own encoding when it is not UTF-16.
      const DialogueRun plain = run_dialogue_on(text, TextEncoding::kUtf8);
      ASSERT_EQ(plain.status, 0) << plain.err;
      for (const bool big_endian : {false, true}) {
        const DialogueRun run = run_dialogue_on(utf16(text, big_endian), encoding);
        EXPECT_EQ(run.status, 0) << text << (big_endian ? " BE" : " LE");
        EXPECT_EQ(run.err, "") << text;
        EXPECT_EQ(run.out, encoding == TextEncoding::kGbk
                               ? run_dialogue_on(kPuzzle, TextEncoding::kGbk).out
                               : plain.out)
            << text << (big_endian ? " BE" : " LE");
      }
    }
  }
}

// The last line of a run's messages.
std::string last_message(const std::string& err) {
  const std::size_t end = err.find_last_not_of("\r\n");
  const std::size_t start = err.find_last_of('\n', end);
  return err.substr(start == std::string::npos ? 0 : start + 1, end - start);
}

TEST(Utf16Input, HintsForInputNoReaderTakes) {
  const std::string utf16_hint_gbk =
      "\xCC\xE1\xCA\xBE\xA3\xBA\xCA\xE4\xC8\xEB\xCF\xF1\xCA\xC7\xC3\xBB\xD3\xD0\xD7\xD6\xBD\xDA"
      "\xCB\xB3\xD0\xF2\xB1\xEA\xBC\xC7\xB5\xC4 UTF-16 ";  // 提示：输入像是没有字节顺序标记的
                                                           // UTF-16
  const std::string utf8_hint_gbk =
      "\xCC\xE1\xCA\xBE\xA3\xBA\xCA\xE4\xC8\xEB\xCF\xF1\xCA\xC7 UTF-8";  // 提示：输入像是 UTF-8
  const struct {
    const char* name;
    std::string input;
    TextEncoding encoding;
    std::string hint;  // how the last message begins, or "" for no hint
  } cases[] = {
      {"UTF-16 without a mark, little-endian", utf16(kPuzzle, false, false), TextEncoding::kGbk,
       utf16_hint_gbk},
      {"UTF-16 without a mark, big-endian", utf16(kPuzzle, true, false), TextEncoding::kUtf8,
       "\xE6\x8F\x90\xE7\xA4\xBA"},
      {"UTF-8 full-width digits to the GBK program", kWideFiveThree + kPuzzle.substr(2),
       TextEncoding::kGbk, utf8_hint_gbk},
      {"GBK text to the GBK program: no hint", "\xA3\xB5x" + kPuzzle, TextEncoding::kGbk, ""},
      {"ASCII: no hint", "x" + kPuzzle, TextEncoding::kGbk, ""},
  };
  for (const auto& c : cases) {
    const DialogueRun run = run_dialogue_on(c.input, c.encoding);
    EXPECT_NE(run.status, 0) << c.name;
    const std::string last = last_message(run.err);
    if (c.hint.empty()) {
      EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << c.name << ": " << run.err;
    } else {
      EXPECT_EQ(last.substr(0, c.hint.size()), c.hint) << c.name << ": " << run.err;
    }
  }
  // The same UTF-8 text the UTF-8 program reads.
  EXPECT_EQ(run_dialogue_on(kWideFiveThree + kPuzzle.substr(2), TextEncoding::kUtf8).status, 0);
}

TEST(Utf16Input, TheBatchProgramReadsItAsItsText) {
  const std::string text = "\xEF\xBB\xBF# note\r\n" + kPuzzle + "\r\n\r\n" +
                           "53..7....\n6..195...\n.98....6.\n8...6...3\n4..8.3..1\n7...2...6\n"
                           ".6....28.\n...419..5\n....8..79\n" +
                           kWideFiveThree + kPuzzle.substr(2) + "\nx\n";
  StringOpener plain_opener;
  plain_opener.files["f"] = text;
  BatchOptions options;
  options.inputs = {"f"};
  const BatchResult plain = run_batch_on(options, plain_opener);
  ASSERT_EQ(plain.status, kBatchNoPuzzle);
  for (const bool big_endian : {false, true}) {
    for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{1} << 16}) {
      StringOpener opener;
      // Without its own UTF-8 mark, which the UTF-16 mark stands in for.
      opener.files["f"] = utf16(text.substr(3), big_endian);
      opener.piece = piece;
      const BatchResult run = run_batch_on(options, opener);
      const std::string where =
          (big_endian ? "BE" : "LE") + std::string(", reads of ") + std::to_string(piece);
      EXPECT_EQ(run.out, plain.out) << where;
      EXPECT_EQ(run.err, plain.err) << where;
      EXPECT_EQ(run.status, plain.status) << where;
    }
  }
  // An odd last byte, U+FFFD, ends a line longer than a chunk as it ends one within a chunk.
  const std::string odd = utf16("# " + std::string(400, 'c'), true) + "\x35";
  std::string outputs[2];
  for (const std::size_t chunk : {std::size_t{64}, std::size_t{1} << 17}) {
    StringOpener opener;
    opener.files["f"] = odd;
    opener.piece = 5;
    BatchOptions small = options;
    small.chunk_bytes = chunk;
    outputs[chunk == 64 ? 0 : 1] = run_batch_on(small, opener).out;
  }
  EXPECT_EQ(outputs[0], outputs[1]);
  EXPECT_EQ(outputs[1], "# " + std::string(400, 'c') + "\xEF\xBF\xBD\n");
  StringOpener opener;
  opener.files["f"] = utf16(kPuzzle + "\n", false, false);
  const BatchResult unmarked = run_batch_on(options, opener);
  EXPECT_EQ(unmarked.err.substr(0, unmarked.err.find('\n')),
            "sudoku-batch: f: " + std::string(kSaveAsUtf8));
  EXPECT_EQ(unmarked.status, kBatchNoPuzzle);
}

// Pairs of surrogates, and what no UTF-16 text holds: a lone surrogate, an odd last byte.
TEST(Utf16Input, TheDecoderReadsEveryUnit) {
  const struct {
    std::string bytes;  // little-endian, without the mark
    std::string utf8;
  } cases[] = {
      {std::string("\x35\x00\x3D\xD8\x00\xDE", 6), "5\xF0\x9F\x98\x80"},  // U+1F600
      {std::string("\x00\xD8\x35\x00", 4),
       "\xEF\xBF\xBD"
       "5"},
      {std::string("\x00\xDC", 2), "\xEF\xBF\xBD"},
      {std::string("\x35\x00\x36", 3), "5\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    for (std::size_t cut = 0; cut <= c.bytes.size(); ++cut) {
      Utf16Decoder decoder{Utf16Order::kLittleEndian};
      std::string out;
      utf16_to_utf8(decoder, c.bytes.substr(0, cut), out);
      utf16_to_utf8(decoder, c.bytes.substr(cut), out);
      finish_utf16(decoder, out);
      EXPECT_EQ(out, c.utf8) << "cut at " << cut;
    }
  }
}

}  // namespace

}  // namespace sudoku
