// A table of record texts and what reading each must do: succeed, or fail with a message
// that names the fault. The record readers' tests share it so every reader is held to the
// same two outcomes.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ct_test {

struct ReadCase {
  std::string text;
  const char* error_part;  // nullptr: the read succeeds
};

template <class F>
void check_reads(F read, const std::vector<ReadCase>& cases) {
  for (const auto& c : cases) {
    auto r = read(c.text);
    if (c.error_part == nullptr) {
      EXPECT_TRUE(r.has_value()) << c.text << ": " << (r ? "" : r.error());
    } else {
      ASSERT_FALSE(r.has_value()) << c.text;
      EXPECT_NE(r.error().find(c.error_part), std::string::npos) << c.text << ": " << r.error();
    }
  }
}

}  // namespace ct_test
