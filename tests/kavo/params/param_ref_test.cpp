// Parameters named in code: literal identifiers, element numbers, copy numbers and text all
// land on the own-table row the set keeps the parameter at.
#include "kavo/params/param_ref.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kavo::params::ElementRef;
using kavo::params::ParamRef;
namespace kp = kavo::params;

// The row number is the identity of a reference: parsing the text of row k gives k, and copy 0
// stands for the parameter itself. The x4_ prefix must equal in_copy(4), so text and code build
// the same reference.
TEST(ParamRef, EveryRowOfTheOwnTableReadsBackFromItsText) {
  const auto rows = kp::own_rows();
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const ParamRef r = ParamRef::parse(rows[k].id);
    EXPECT_EQ(r.row(), k) << rows[k].id;
    EXPECT_EQ(r.id(), rows[k].id);
    EXPECT_EQ(r.copy(), 0);
    EXPECT_EQ(ParamRef::parse("x4_" + rows[k].id), r.in_copy(4)) << rows[k].id;
  }
}

TEST(ParamRef, ElementsOfEveryGroupLandOnTheirRows) {
  for (const auto& d : kp::group_defs) {
    for (const auto& inner : d.inner) {
      // Runs one past each end of the group. For an element that doesn't exist both sides must
      // give the same out-of-range row, so the comparison holds for invalid numbers too.
      for (std::int32_t n = 0; n <= d.count + 1; ++n) {
        const std::string id = std::string(inner.id) + "_" + std::to_string(n);
        // ElementRef is checked when compiled; the runtime side is what `parse` agrees with.
        EXPECT_EQ(ParamRef::parse(id).row(), kp::own_index(d.group, inner.id, n)) << id;
      }
    }
  }
  EXPECT_EQ(ParamRef::element("g", 3), ParamRef("g_3"));
  EXPECT_EQ(ParamRef::element("hlock", 7), ParamRef("hlock_7"));
  EXPECT_EQ(ParamRef::element("rkk", 6), ParamRef("rkk_6"));
  EXPECT_EQ(ParamRef::element("ptime", 1).id(), "ptime_1");
  EXPECT_EQ(ElementRef("vz").id(), "vz");
  for (const std::int32_t n : {0, -1, 13, 1000}) EXPECT_FALSE(ParamRef::element("g", n).valid()) << n;
  // This group has seven elements, so 8 is the first number past the end.
  EXPECT_FALSE(ParamRef::element("hlock", 8).valid());
}

TEST(ParamRef, TextAndCopyNumbers) {
  struct Case {
    const char* text;
    ParamRef want;
  };
  // Copies run from 2 to 5, so x1 and x6 are refused. So are a missing name, a doubled prefix, a
  // leading zero as in g_03, and capitals. A refused text gives none() rather than a near match.
  const Case cases[] = {
      {"in", "in"},
      {"x2_eqmix", ParamRef("eqmix").in_copy(2)},
      {"x5_on_12", ParamRef("on_12").in_copy(5)},
      {"x6_eqmix", ParamRef::none()},
      {"x1_eqmix", ParamRef::none()},
      {"x2_", ParamRef::none()},
      {"x2_x3_eqmix", ParamRef::none()},
      {"eqmx", ParamRef::none()},
      {"g_13", ParamRef::none()},
      {"g_03", ParamRef::none()},
      {"", ParamRef::none()},
      {"IN", ParamRef::none()},
  };
  for (const Case& c : cases) EXPECT_EQ(ParamRef::parse(c.text), c.want) << c.text;
  EXPECT_EQ(ParamRef("x3_dly"), ParamRef("dly").in_copy(3));
  EXPECT_EQ(ParamRef("eqmix").in_copy(3).base(), ParamRef("eqmix"));
  // id() leaves out the copy prefix, so telling two copies apart needs copy() as well.
  EXPECT_EQ(ParamRef("eqmix").in_copy(3).id(), "eqmix");
  for (const std::int32_t n : {0, 1, 6}) EXPECT_FALSE(ParamRef("eqmix").in_copy(n).valid()) << n;
  // A copy of an invalid reference stays invalid.
  EXPECT_FALSE(ParamRef::none().in_copy(2).valid());
  EXPECT_FALSE(ParamRef("").valid());
  EXPECT_EQ(ParamRef::none().id(), "");
}

}  // namespace
