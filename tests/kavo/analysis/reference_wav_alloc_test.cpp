// A reference of up to 240 s is decoded into one list of pairs: a successful
// read allocates that list once and nothing else.
#include <gtest/gtest.h>

#include "kavo/analysis/reference_wav.h"
#include "tests/kavo/analysis/wav_fixture.h"
#include "tests/support/alloc_counter.h"

namespace kavo::analysis {
namespace {

using namespace testwav;

TEST(ReferenceWavAllocation, DecodingAllocatesThePairListOnce) {
  const std::string stereo24 = riff(chunk("fmt ", fmt_body(1, 2, 48000, 24)) + chunk("LIST", "INFOx") +
                                    chunk("data", pcm_bytes(std::vector<std::int32_t>(48000 * 2, 12345), 24)));
  const std::string mono16 = sine_wav(1.0f, 44100);
  for (const std::string* bytes : {&stereo24, &mono16}) {
    ct_test::AllocationWindow window;
    const auto r = read_wav(*bytes, 240.0f);
    EXPECT_EQ(window.count(), 1u);
    ASSERT_TRUE(r);
    EXPECT_GT(r->pairs.size(), 40000u);
  }
}

}  // namespace
}  // namespace kavo::analysis
