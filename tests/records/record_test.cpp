/*
 * Tests the mapping between C++ structs and JSON that RecordTraits describes. Each specialisation
 * gives a name for error messages, a make() that supplies the starting value and a field list that
 * drives both directions: the reader matches object keys or array positions against it, and the
 * writer emits fields in its order. The specialisations stand ahead of the tests because they must
 * be declared before a template first uses them for these types. The tests then cover reading,
 * skipped members, integer ranges, writing, and normalize_json, which must agree with reading a
 * value whole and writing it again.
 */
#include "records/record.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/read_cases.h"
#include <nlohmann/json.hpp>

namespace rt {

// A small record of each kind the stored records are made of.
struct Point {
  float x = 0.0f;
  float y = 0.0f;
  float bend = 0.0f;
};

// Mapped with Form::tuple below, so it is read from and written as an array only: Target{"id", 1,
// -2.5} becomes ["id",1.0,-2.5].
struct Target {
  std::string id;
  float from = 0.0f;
  float to = 0.0f;
};

// Mixes the field kinds so that defaults, null and absence can be told apart in one record.
struct Holder {
  std::string name;
  std::uint8_t code = 3;
  bool on = true;
  std::vector<Point> points;
  std::optional<Point> extra;
  std::optional<Point> side;  // may be left out of the object form only
};

}  // namespace rt

// The order of this list is the order of the array form, so [0.1,0.2] fills x and y. bend is last
// and defaulted, which is why a two-element array is still accepted.
template <>
struct ct::records::RecordTraits<rt::Point> {
  static constexpr std::string_view name = "Point";
  static rt::Point make() { return {}; }
  static constexpr auto fields =
      std::tuple{required("x", &rt::Point::x), required("y", &rt::Point::y), defaulted("bend", &rt::Point::bend)};
};

template <>
struct ct::records::RecordTraits<rt::Target> {
  static constexpr std::string_view name = "Target";
  // Selects the array form alone: an object is refused as a map even when it names each field, and
  // the array must have exactly three elements.
  static constexpr Form form = Form::tuple;
  static rt::Target make() { return {}; }
  static constexpr auto fields =
      std::tuple{required("id", &rt::Target::id), required("from", &rt::Target::from), required("to", &rt::Target::to)};
};

template <>
struct ct::records::RecordTraits<rt::Holder> {
  static constexpr std::string_view name = "Holder";
  // Sets a name that differs from the member's own empty initial value, so a test can tell that an
  // absent field is filled from make() and not from a bare string.
  static rt::Holder make() {
    rt::Holder h;
    h.name = "start";
    return h;
  }
  // The last two fields are both optional but follow different rules. An empty extra is left out
  // when writing, while an empty side is written as null. On reading, an object may lack side, but
  // an array must hold an element for it, so five elements are refused and six are needed.
  static constexpr auto fields = std::tuple{defaulted("name", &rt::Holder::name),
                                            defaulted("code", &rt::Holder::code),
                                            defaulted("on", &rt::Holder::on),
                                            required("points", &rt::Holder::points),
                                            omitted_when_none("extra", &rt::Holder::extra),
                                            required_in_array("side", &rt::Holder::side)};
};

namespace ct::records {
namespace {

using rt::Holder;
using rt::Point;
using rt::Target;

TEST(RecordReader, ObjectAndArrayFormsOfARecordWithRequiredFields) {
  // In these lists nullptr marks a text that must read, and a string gives the wording expected in
  // the refusal. Field names match by exact case, so "X" is an unknown member and x is then
  // reported as missing.
  ct_test::check_reads([](const std::string& t) { return read_json<Point>(t); },
                       {
                           {R"({"x":1,"y":2,"bend":0.5})", nullptr},
                           {R"({"bend":0.5,"y":2,"x":1})", nullptr},
                           {R"({"x":1,"y":2,"other":{"deep":[1,{"a":null}]}})", nullptr},
                           {R"([0.1,0.2])", nullptr},
                           {R"([0.1,0.2,0.3])", nullptr},
                           {R"({"x":1})", "missing field `y`"},
                           {R"({"y":1})", "missing field `x`"},
                           {R"({"X":1,"y":2})", "missing field `x`"},
                           {R"({"x":1,"y":2,"x":3})", "duplicate field `x`"},
                           {R"([0.1])", "invalid length 1, expected struct Point with 3 elements"},
                           {R"([])", "invalid length 0, expected struct Point with 3 elements"},
                           {R"([1,2,3,4])", "invalid length 4, expected struct Point with 3 elements"},
                           {R"("p")", "invalid type: string \"p\", expected struct Point"},
                           {R"(null)", "invalid type: null, expected struct Point"},
                           {R"({"x":null,"y":2})", "invalid type: null, expected f32"},
                           {R"({"x":"1","y":2})", "invalid type: string \"1\", expected f32"},
                       });
  // The two-element array leaves bend at its default. The results can be compared exactly because
  // 0.1 and 0.2 must read to the same floats as the literals 0.1f and 0.2f.
  auto p = read_json<Point>(R"([0.1,0.2])");
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(p->x, 0.1f);
  EXPECT_EQ(p->y, 0.2f);
  EXPECT_EQ(p->bend, 0.0f);
}

TEST(RecordReader, RecordDefaultsNullableFieldsAndNesting) {
  // Having a default does not make a field nullable: code may be absent, but null for it is
  // refused. The optional fields do take null. Errors from inside a nested Point come out in that
  // record's own words.
  ct_test::check_reads(
      [](const std::string& t) { return read_json<Holder>(t); },
      {
          {R"({"points":[]})", nullptr},
          {R"({"points":[],"extra":null,"side":null})", nullptr},
          {R"([ "n", 1, false, [], null, null ])", nullptr},
          {R"([ "n", 1, false, [], null ])", "invalid length 5, expected struct Holder with 6 elements"},
          {R"({})", "missing field `points`"},
          {R"({"points":[[1]]})", "invalid length 1, expected struct Point with 3 elements"},
          {R"({"points":[{"x":1,"y":2}],"points":[]})", "duplicate field `points`"},
          {R"({"points":null})", "invalid type: null, expected a sequence"},
          {R"({"points":[],"code":null})", "invalid type: null, expected u8"},
          {R"({"points":[],"on":1})", "invalid type: integer `1`, expected a boolean"},
          {R"({"points":[],"extra":{"x":1}})", "missing field `y`"},
      });
  // The points and extra are given as arrays inside an object, which shows that each nested record
  // may choose its form on its own.
  auto h = read_json<Holder>(R"({"points":[[1,2]],"extra":[3,4,5]})");
  ASSERT_TRUE(h.has_value());
  EXPECT_EQ(h->name, "start");  // taken from the record default
  EXPECT_EQ(h->code, 3);
  EXPECT_TRUE(h->on);
  ASSERT_EQ(h->points.size(), 1u);
  ASSERT_TRUE(h->extra.has_value());
  EXPECT_EQ(h->extra->bend, 5.0f);
  EXPECT_FALSE(h->side.has_value());
}

// Members no field names are stepped over, and counted at every depth: a file holding any was
// written by a newer version, and a writer of this one would drop them.
TEST(RecordReader, CountsTheMembersItSkips) {
  // An unknown member counts once, whatever it holds, so "mood" with its nested content adds 1.
  // The fourth text gives 4: one tilt in the first point, tilt and spin in the second, and z in
  // extra.
  const std::pair<std::string, std::size_t> cases[] = {
      {R"({"points":[{"x":1,"y":2}],"extra":[3,4]})", 0},
      {R"([ "n", 1, false, [[1,2]], null, null ])", 0},
      {R"({"points":[],"mood":{"deep":[1,{"a":null}]}})", 1},
      {R"({"points":[{"x":1,"y":2,"tilt":0},{"x":1,"y":2,"tilt":0,"spin":1}],"extra":{"x":1,"y":2,"z":3}})", 4},
      {R"([ "n", 1, false, [{"x":1,"y":2,"z":3}], null, null ])", 1},
  };
  for (const auto& [text, want] : cases) {
    // Starts at a value no case expects, so a reader that left the counter untouched would fail,
    // also where the answer is 0.
    std::size_t skipped = 99;
    ASSERT_TRUE(read_json<Holder>(text, skipped)) << text;
    EXPECT_EQ(skipped, want) << text;
  }
  // A map keeps every key it is given: nothing is skipped.
  std::size_t skipped = 99;
  // The extra parentheses are needed because the comma between the map's template arguments would
  // otherwise split the macro's argument.
  ASSERT_TRUE((read_json<std::map<std::string, float>>(R"({"a":1,"b":2})", skipped)));
  EXPECT_EQ(skipped, 0u);
  // A refusal counts nothing.
  EXPECT_FALSE(read_json<Holder>(R"({"mood":1})", skipped));
  EXPECT_EQ(skipped, 0u);
}

TEST(RecordReader, IntegerRanges) {
  struct Case {
    const char* text;
    bool u8_ok, i8_ok, u32_ok, u64_ok;
  };
  // Each limit is tested with its neighbour, such as 255 and 256 for u8 or -128 and -129 for i8.
  // "-0" is accepted as zero even by the unsigned types. A number written with a point or an
  // exponent is refused although 1.0 and 1e2 are whole.
  const Case cases[] = {
      {"0", true, true, true, true},
      {"-0", true, true, true, true},
      {"255", true, false, true, true},
      {"256", false, false, true, true},
      {"127", true, true, true, true},
      {"128", true, false, true, true},
      {"-1", false, true, false, false},
      {"-128", false, true, false, false},
      {"-129", false, false, false, false},
      {"4294967295", false, false, true, true},
      {"4294967296", false, false, false, true},
      {"18446744073709551615", false, false, false, true},
      {"1.0", false, false, false, false},
      {"1e2", false, false, false, false},
      {"true", false, false, false, false},
      {"null", false, false, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read_json<std::uint8_t>(c.text).has_value(), c.u8_ok) << c.text;
    EXPECT_EQ(read_json<std::int8_t>(c.text).has_value(), c.i8_ok) << c.text;
    EXPECT_EQ(read_json<std::uint32_t>(c.text).has_value(), c.u32_ok) << c.text;
    EXPECT_EQ(read_json<std::uint64_t>(c.text).has_value(), c.u64_ok) << c.text;
  }
  EXPECT_EQ(read_json<std::uint8_t>("300").error(), "invalid value: integer `300`, expected u8");
  EXPECT_EQ(*read_json<std::int8_t>("-3"), -3);
}

TEST(RecordReader, TuplesAndTupleRecordsNeedTheirExactLength) {
  // Unlike Point, this record has no defaulted field, so both a shorter and a longer array are
  // refused.
  ct_test::check_reads([](const std::string& t) { return read_json<Target>(t); },
                       {
                           {R"(["a",1,2])", nullptr},
                           {R"(["a",1])", "invalid length 2, expected tuple struct Target with 3 elements"},
                           {R"(["a",1,2,3])", "invalid length 4"},
                           {R"({"id":"a","from":1,"to":2})", "invalid type: map, expected tuple struct Target"},
                           {R"([1,1,2])", "expected a string"},
                       });
  using Triple = std::tuple<std::uint8_t, std::uint8_t, std::string>;
  // A plain std::tuple has no traits name, so its length error speaks of a tuple of size 3. An
  // element that does not fit its type refuses the whole tuple.
  ct_test::check_reads([](const std::string& t) { return read_json<Triple>(t); },
                       {
                           {R"([1,2,"x"])", nullptr},
                           {R"([1,2])", "invalid length 2, expected a tuple of size 3"},
                           {R"([1,256,"x"])", "expected u8"},
                       });
  EXPECT_EQ(to_compact(Target{"id", 1.0f, -2.5f}), R"(["id",1.0,-2.5])");
  EXPECT_EQ(to_compact(Triple{1, 2, "x"}), R"([1,2,"x"])");
}

TEST(RecordReader, MapsKeepTheLaterValueAndWriteInByteOrder) {
  // "b" appears twice and the later 3 wins, whereas a record would refuse a repeated field. The
  // output follows the bytes of the keys: Z is 0x5a, a is 0x61, b is 0x62 and é begins with 0xc3.
  auto m = read_json<std::map<std::string, float>>(R"({"b":1,"a":2,"b":3,"\u00e9":4,"Z":5})");
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->at("b"), 3.0f);
  EXPECT_EQ(to_compact(*m), "{\"Z\":5.0,\"a\":2.0,\"b\":3.0,\"\xc3\xa9\":4.0}");
}

TEST(RecordReader, ReadsFromAnAlreadyParsedValue) {
  auto v = nlohmann::json::parse(R"([ "a", 0.25, 1 ])");
  auto t = read_json_value<Target>(v);
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->from, 0.25f);
  EXPECT_FALSE(read_json_value<Target>(nlohmann::json::parse("[1]")).has_value());

  nlohmann::json deep = nlohmann::json::array();
  // Each turn wraps the previous value in a new array, and moving it avoids copying the growing
  // nest. With the empty array at the core this makes 201 levels. The error must be about depth,
  // not about an array standing where a float belongs.
  for (int i = 0; i < 200; ++i) deep = nlohmann::json::array({std::move(deep)});
  auto refused = read_json_value<std::vector<float>>(deep);
  ASSERT_FALSE(refused.has_value());
  EXPECT_NE(refused.error().find("recursion limit"), std::string::npos);
}

TEST(RecordWriter, WritesEveryFieldInOrderAndOmitsNoneOnlyWhereAsked) {
  Holder h;
  h.name = "n";
  h.points = {{0.0f, 0.5f, 0.0f}};
  // extra is empty and disappears, while side is equally empty and stays as null.
  EXPECT_EQ(to_compact(h), R"({"name":"n","code":3,"on":true,"points":[{"x":0.0,"y":0.5,"bend":0.0}],"side":null})");
  h.extra = Point{1, 2, 3};
  h.points.clear();
  EXPECT_EQ(to_pretty(h),
            "{\n  \"name\": \"n\",\n  \"code\": 3,\n  \"on\": true,\n  \"points\": [],\n"
            "  \"extra\": {\n    \"x\": 1.0,\n    \"y\": 2.0,\n    \"bend\": 3.0\n  },\n  \"side\": null\n}");
  // write_pretty appends to what the string already holds. The last argument is the nesting level
  // to start from: at level 1 the members are indented by four spaces and the closing brace by
  // two, while the opening brace follows the existing text directly.
  std::string nested = "[";
  write_pretty(Point{}, nested, 1);
  EXPECT_EQ(nested, "[{\n    \"x\": 0.0,\n    \"y\": 0.0,\n    \"bend\": 0.0\n  }");
}

TEST(RecordWriter, NonFiniteFloatIsWrittenAsNullAndRefusedOnRead) {
  // Writing NaN does not fail but yields null, which a float field then refuses. A record holding
  // a non-finite value therefore does not survive a write and a read.
  const std::string text = to_compact(Point{std::numeric_limits<float>::quiet_NaN(), 1.0f, 0.0f});
  EXPECT_EQ(text, R"({"x":null,"y":1.0,"bend":0.0})");
  EXPECT_FALSE(read_json<Point>(text).has_value());
}

TEST(Normalize, GivesTheCompactFormOfWhatReads) {
  struct Case {
    const char* text;
    const char* want;  // nullptr: refused
  };
  // Accepted texts come out in one layout whichever form they used: keys in field order,
  // array-form records turned into objects, and whole numbers with ".0". Repeated fields, wrong
  // shapes and trailing text are refused as they are when reading.
  const Case points[] = {
      {" [ {\"y\":2,\"x\":1,\"bend\":0} , [3,4,5.5] ] ",
       R"([{"x":1.0,"y":2.0,"bend":0.0},{"x":3.0,"y":4.0,"bend":5.5}])"},
      {"[]", "[]"},
      {"[{\"x\":1e39,\"y\":0,\"bend\":0}]", nullptr},  // beyond f32: it would be written as null
      {"[{\"x\":1,\"x\":2,\"y\":0,\"bend\":0}]", nullptr},
      {"[1]", nullptr},
      {"{}", nullptr},
      {"[[1,2,3]] 1", nullptr},
  };
  for (const auto& c : points) {
    auto n = normalize_json<std::vector<Point>>(c.text);
    if (c.want == nullptr) {
      EXPECT_FALSE(n.has_value()) << c.text;
      // A refused text has no value to look at, so the checks below must be skipped.
      continue;
    }
    ASSERT_TRUE(n.has_value()) << c.text << ": " << n.error();
    EXPECT_EQ(*n, c.want);
    // The same as reading the value whole and writing it.
    EXPECT_EQ(*n, to_compact(*read_json<std::vector<Point>>(c.text)));
  }
  using Lists = std::vector<std::optional<std::vector<std::tuple<std::string, float>>>>;
  auto lists = normalize_json<Lists>(R"([null, [["a\u00e9", 1], ["b",2.5]], []])");
  ASSERT_TRUE(lists.has_value()) << lists.error();
  EXPECT_EQ(*lists, "[null,[[\"a\xc3\xa9\",1.0],[\"b\",2.5]],[]]");
  auto ints = normalize_json<std::vector<std::uint8_t>>("[1,256]");
  ASSERT_FALSE(ints.has_value());
  // The refusal must carry the same message as an ordinary read of the same text, so callers can
  // report either one alike.
  EXPECT_EQ(ints.error(), read_json<std::vector<std::uint8_t>>("[1,256]").error());
}

TEST(Normalize, RefusesAWrittenFormLongerThanItsLimit) {
  const std::string ints = "[0,1,2,3,4,5,6,7,8,9]";
  // The limit is inclusive. This text is already in compact form at 21 bytes, so a limit of 21
  // passes and 20 fails.
  EXPECT_TRUE(normalize_json<std::vector<std::uint32_t>>(ints, ints.size()).has_value());
  EXPECT_FALSE(normalize_json<std::vector<std::uint32_t>>(ints, ints.size() - 1).has_value());
  // Whole numbers in float lists grow when written: the limit applies to the written form.
  const std::string floats = "[0,1,2,3]";
  // The input has 9 bytes, but each number grows from one byte to three: 4 * 3 digits and points,
  // 3 commas and 2 brackets make 17. A limit of 9 therefore refuses it and 17 just fits.
  EXPECT_FALSE(normalize_json<std::vector<float>>(floats, floats.size()).has_value());
  EXPECT_EQ(normalize_json<std::vector<float>>(floats, 17).value(), "[0.0,1.0,2.0,3.0]");
  // A long list is given up as soon as it passes the limit.
  std::string many = "[0";
  // Builds 100001 zeros, which would be written as several hundred thousand bytes, far above the
  // limit of 1000 that the message must name.
  for (int i = 0; i < 100000; ++i) many += ",0";
  many += "]";
  auto r = normalize_json<std::vector<float>>(many, 1000);
  ASSERT_FALSE(r.has_value());
  EXPECT_NE(r.error().find("longer than 1000"), std::string::npos) << r.error();
}

TEST(FieldIndex, MatchesExactBytesOrGivesTheSkipMarker) {
  // A known name gives its position in the field list. Other names give the number of fields, 3
  // for Point, which is one past the last valid index and must not be used to look up a field.
  // Neither a different case nor a mere prefix counts as a match.
  EXPECT_EQ(field_index<Point>("x"), 0u);
  EXPECT_EQ(field_index<Point>("bend"), 2u);
  EXPECT_EQ(field_index<Point>("Bend"), 3u);
  EXPECT_EQ(field_index<Point>("ben"), 3u);
  EXPECT_EQ(field_index<Point>(""), 3u);
}

}  // namespace
}  // namespace ct::records
