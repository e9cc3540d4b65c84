/*
 * Exercises the saved-state format in both directions: an eight-byte little-endian length, then
 * JSON text with a version, typed params and string fields. One sample record is encoded, passed
 * through memory streams that split the transfers, and decoded again. Hand-built blocks and texts
 * then pin down what the decoder refuses and what it tolerates. The last tests cover the
 * editor-size text and string escaping separately.
 */
#include "clap/state_block.h"
#include "clap/editor_state.h"

#include "tests/clap/test_host.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using ctclap::StateRecord;
using ctclap::StateValue;

// Holds one value in each of the forms f32, i32, bool and string, so comparing a decoded copy with
// it covers all four.
StateRecord sample() {
  StateRecord r;
  r.version = "0.57.0";
  r.params["out"] = StateValue::of_f32(-6.5f);
  r.params["amount"] = StateValue::of_f32(0.9f);
  r.params["hp"] = StateValue::of_i32(300);
  r.params["on"] = StateValue::of_bool(true);
  r.params["legacy"] = StateValue::of_string("x");
  r.fields["editor-state"] = "{\"size\":[760,520]}";
  // This field's value is itself JSON text with its own quotes and backslashes, so the encoder has
  // to escape it once more; the two high bytes are one UTF-8 character.
  r.fields["preset-name"] = "\"Init \\\"quoted\\\" \xC3\xA9\"";
  return r;
}

TEST(StateBlock, WritesLengthPrefixAndOrderedCompactJson) {
  const std::string block = ctclap::encode_state_block(sample());
  ASSERT_GE(block.size(), 8u);
  std::uint64_t n = 0;
  // Least significant byte first. The cast through unsigned char matters: a char of 0x80 or more
  // may be negative and would fill the upper bits of n with ones.
  for (int i = 0; i < 8; ++i) n |= static_cast<std::uint64_t>(static_cast<unsigned char>(block[i])) << (8 * i);
  EXPECT_EQ(n, block.size() - 8);
  const std::string text = block.substr(8);
  // rfind with position 0 can match only at the start, which makes this a prefix check. sample()
  // inserts "out" before "amount", yet "amount" must come first, so the text does not follow
  // insertion order.
  EXPECT_EQ(text.rfind("{\"version\":\"0.57.0\",\"params\":{\"amount\":{\"f32\":0.9},", 0), 0u) << text;
  EXPECT_NE(text.find("\"hp\":{\"i32\":300}"), std::string::npos);
  EXPECT_NE(text.find("\"on\":{\"bool\":true}"), std::string::npos);
  // find gives npos, the largest size value, when the member is missing, so this comparison also
  // proves that it is there.
  EXPECT_LT(text.find("\"fields\""), text.size());
}

// Each text must be short and still name the same float: 0.9f gives 0.9, not 0.89999998. Whole
// numbers keep a ".0" unless the exponent form is used, and infinity becomes null because JSON has
// no number for it.
TEST(StateBlock, FloatTextsAreShortestAndReadBack) {
  EXPECT_EQ(ctclap::json_float_text(0.9f), "0.9");
  EXPECT_EQ(ctclap::json_float_text(1.0f), "1.0");
  EXPECT_EQ(ctclap::json_float_text(-14.0f), "-14.0");
  EXPECT_EQ(ctclap::json_float_text(1e-5f), "1e-5");
  EXPECT_EQ(ctclap::json_float_text(1e-6f), "1e-6");
  EXPECT_EQ(ctclap::json_float_text(1.5e-7f), "1.5e-7");
  EXPECT_EQ(ctclap::json_float_text(100000.0f), "1e5");
  EXPECT_EQ(ctclap::json_float_text(123456.0f), "123456.0");
  EXPECT_EQ(ctclap::json_float_text(1e16f), "1e16");
  EXPECT_EQ(ctclap::json_float_text(123.456f), "123.456");
  EXPECT_EQ(ctclap::json_float_text(-0.0f), "-0.0");
  EXPECT_EQ(ctclap::json_float_text(0.0f), "0.0");
  EXPECT_EQ(ctclap::json_float_text(-0.001f), "-0.001");
  EXPECT_EQ(ctclap::json_float_text(std::numeric_limits<float>::infinity()), "null");
  // The fixed seed makes a failing value come back on the next run.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> d(-1e6f, 1e6f);
  for (int i = 0; i < 1000; ++i) {
    StateRecord r;
    // Odd rounds scale the value down to between -1 and 1, so small numbers and exponent texts are
    // tried as well as large ones.
    r.params["x"] = StateValue::of_f32(d(rng) * (i % 2 ? 1e-6f : 1.0f));
    r.fields = {};
    auto back = ctclap::decode_state_json(ctclap::encode_state_json(r));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->params["x"].f32, r.params["x"].f32);
  }
}

// Chunk 0 means no limit. Sizes 1, 3 and 7 split both the header and the text at different places,
// so writer and reader must carry on after a partial transfer.
TEST(StateBlock, RoundTripsThroughStreamsWithShortReadsAndWrites) {
  for (std::size_t chunk : {0u, 1u, 3u, 7u, 4096u}) {
    cttest::MemoryOut out;
    out.chunk = chunk;
    ASSERT_TRUE(ctclap::write_state_block(&out.stream, sample()));
    cttest::MemoryIn in(out.data, chunk);
    auto back = ctclap::read_state_block(&in.stream);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(*back, sample());
  }
}

TEST(StateBlock, FailingStreamsFail) {
  cttest::MemoryOut out;
  out.chunk = 4;
  // Two calls take at most four bytes each, then the third returns -1. The block is longer than
  // eight bytes, so the writer is sure to meet the failure.
  out.fail_after = 2;
  EXPECT_FALSE(ctclap::write_state_block(&out.stream, sample()));
  EXPECT_FALSE(ctclap::write_state_block(nullptr, sample()));
  EXPECT_FALSE(ctclap::read_state_block(nullptr));
}

struct BadBlock {
  const char* what;
  std::string bytes;
};

// Puts the true length in front of the text, so a case built with it is refused for its text and
// not for a wrong header.
std::string with_length(const std::string& text) {
  std::string b(8, '\0');
  std::uint64_t n = text.size();
  for (int i = 0; i < 8; ++i) b[i] = static_cast<char>((n >> (8 * i)) & 0xFF);
  return b + text;
}

class BadBlockTest : public ::testing::TestWithParam<BadBlock> {};

// Pieces of five bytes split the eight-byte header. The same bytes also go to the in-memory
// decoder, so both ways in must refuse alike.
TEST_P(BadBlockTest, IsRefused) {
  cttest::MemoryIn in(GetParam().bytes, 5);
  EXPECT_FALSE(ctclap::read_state_block(&in.stream)) << GetParam().what;
  EXPECT_FALSE(ctclap::decode_state_block(GetParam().bytes)) << GetParam().what;
}

// Blocks with zero bytes are given an explicit size, since a plain literal would end at the first
// zero. "cut off" keeps 12 of the 25 text bytes its header promises. 4294967296 is 2^32, which
// would turn into 0 if it were merely truncated to 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Refusals, BadBlockTest,
    ::testing::Values(BadBlock{"empty", ""}, BadBlock{"short header", std::string("\x05\x00\x00", 3)},
                      BadBlock{"zero length", std::string(8, '\0')},
                      BadBlock{"huge length", std::string("\xff\xff\xff\xff\xff\xff\xff\x7f{}", 10)},
                      BadBlock{"cut off", with_length("{\"params\":{},\"fields\":{}}").substr(0, 20)},
                      BadBlock{"not json", with_length("hello")}, BadBlock{"not an object", with_length("[1,2]")},
                      BadBlock{"no params", with_length("{\"version\":\"1\",\"fields\":{}}")},
                      BadBlock{"no fields", with_length("{\"version\":\"1\",\"params\":{}}")},
                      BadBlock{"bad form", with_length("{\"params\":{\"a\":{\"f64\":1}},\"fields\":{}}")},
                      BadBlock{"two forms", with_length("{\"params\":{\"a\":{\"f32\":1,\"i32\":1}},\"fields\":{}}")},
                      BadBlock{"fraction for i32", with_length("{\"params\":{\"a\":{\"i32\":1.5}},\"fields\":{}}")},
                      BadBlock{"i32 out of range",
                               with_length("{\"params\":{\"a\":{\"i32\":4294967296}},\"fields\":{}}")},
                      BadBlock{"f32 out of range", with_length("{\"params\":{\"a\":{\"f32\":1e300}},\"fields\":{}}")},
                      BadBlock{"field not text", with_length("{\"params\":{},\"fields\":{\"k\":5}}")},
                      BadBlock{"version not text", with_length("{\"version\":5,\"params\":{},\"fields\":{}}")}));

// The limit is inclusive: a text of exactly that size passes and one byte over is refused. A
// position of 8 shows that the reader took the header and nothing more.
TEST(StateBlock, LengthAboveTheCapIsRefusedBeforeTheTextIsRead) {
  const std::string text = "{\"params\":{},\"fields\":{}}";
  const std::string block = with_length(text);
  EXPECT_TRUE(ctclap::decode_state_block(block, text.size()));
  EXPECT_FALSE(ctclap::decode_state_block(block, text.size() - 1));
  {
    cttest::MemoryIn in(block);
    EXPECT_FALSE(ctclap::read_state_block(&in.stream, text.size() - 1));
    EXPECT_EQ(in.pos, 8u);
  }
  // The default cap: 64 MiB of text pass the length check, one byte more does not.
  for (std::uint64_t n : {ctclap::kDefaultMaxStateText, ctclap::kDefaultMaxStateText + 1}) {
    std::string head(8, '\0');
    for (int i = 0; i < 8; ++i) head[static_cast<std::size_t>(i)] = static_cast<char>((n >> (8 * i)) & 0xFF);
    // Only the header claims 64 MiB; the body is still the short text. At the cap the reader
    // therefore gets past the length check and fails later, when the data runs out.
    cttest::MemoryIn in(head + text);
    auto r = ctclap::read_state_block(&in.stream);
    ASSERT_FALSE(r);
    if (n > ctclap::kDefaultMaxStateText) {
      EXPECT_EQ(in.pos, 8u) << r.error();
      EXPECT_NE(r.error().find("limit"), std::string::npos) << r.error();
    } else {
      EXPECT_EQ(r.error(), "state block is cut off");
    }
  }
}

TEST(StateBlock, RandomBytesAreRefused) {
  std::mt19937 rng(1234);
  // Lengths run from 0 to 299 bytes, so some inputs may be too short even for a header.
  for (int i = 0; i < 200; ++i) {
    std::string bytes(static_cast<std::size_t>(rng() % 300), '\0');
    for (auto& c : bytes) c = static_cast<char>(rng());
    cttest::MemoryIn in(bytes);
    EXPECT_FALSE(ctclap::read_state_block(&in.stream));
  }
}

TEST(StateBlock, NestingIsHeldToTheRecordsLimit) {
  // Puts the nested arrays under a member the record has no use for, which shows that the limit
  // holds for ignored parts too.
  auto with_extra = [](int depth) {
    return "{\"params\":{},\"fields\":{},\"extra\":" + std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']') + "}";
  };
  EXPECT_TRUE(ctclap::decode_state_json(with_extra(127)));  // 128 containers with the record itself
  EXPECT_FALSE(ctclap::decode_state_json(with_extra(128)));
  // A million levels is refused without building (or tearing down) anything that deep.
  auto r = ctclap::decode_state_json(with_extra(1000000));
  ASSERT_FALSE(r);
  // The text is otherwise well-formed JSON, so the message is what ties the refusal to the depth.
  EXPECT_NE(r.error().find("nested too deeply"), std::string::npos) << r.error();
}

// The second "params" object replaces the first one whole instead of merging with it, so "b" is
// gone. Inside it the later "a" wins, even though its form changes from i32 to f32.
TEST(StateBlock, ARepeatedMemberReplacesTheEarlierOne) {
  auto r = ctclap::decode_state_json(
      "{\"version\":\"1\",\"params\":{\"a\":{\"i32\":1},\"b\":{\"i32\":2}},\"fields\":{\"k\":\"v\"},"
      "\"params\":{\"a\":{\"i32\":3},\"a\":{\"f32\":4}},\"version\":\"2\"}");
  ASSERT_TRUE(r) << r.error();
  EXPECT_EQ(r->version, "2");
  ASSERT_EQ(r->params.size(), 1u);
  EXPECT_EQ(r->params.at("a"), StateValue::of_f32(4.0f));
  EXPECT_EQ(r->fields.at("k"), "v");
}

// Only the version may be left out; it then reads as an empty string, and the unknown "extra"
// member is ignored.
TEST(StateBlock, MissingVersionReadsAsEmpty) {
  auto r = ctclap::decode_state_json("{\"params\":{\"a\":{\"i32\":-3}},\"fields\":{\"k\":\"v\"},\"extra\":1}");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->version, "");
  EXPECT_EQ(r->params["a"].i32, -3);
  EXPECT_EQ(r->fields["k"], "v");
}

}  // namespace

// 4294967295 is the largest accepted value and 4294967296 is refused; zero is allowed. Spaces
// between tokens are fine, but text after the closing brace is not.
TEST(EditorStateField, ReadsOnlyTwoUnsigned32BitNumbersUnderSize) {
  EXPECT_EQ(ctclap::editor_state_text({1240, 954}), "{\"size\":[1240,954]}");
  auto ok = ctclap::read_editor_state(" { \"size\" : [800, 600] } ");
  ASSERT_TRUE(ok);
  EXPECT_EQ(*ok, (ctclap::EditorSize{800, 600}));
  EXPECT_EQ(ctclap::read_editor_state("{\"size\":[4294967295,0]}"), (ctclap::EditorSize{4294967295u, 0}));
  for (const char* bad : {"{\"size\":[1]}", "{\"size\":[1,2,3]}", "not json", "{\"size\":[-1,5]}", "{\"size\":[1.5,2]}",
                          "{\"size\":[4294967296,1]}", "[]", "{}", "null", "{\"size\":[1,2]} x"}) {
    EXPECT_FALSE(ctclap::read_editor_state(bad)) << bad;
  }
}

TEST(StateBlock, StringLiteralsEscapeOnlyWhatJsonRequires) {
  EXPECT_EQ(ctclap::json_string_literal("a\"\\\n\t\x01\x7f\xc3\xa9/"), "\"a\\\"\\\\\\n\\t\\u0001\x7f\xc3\xa9/\"");
}
