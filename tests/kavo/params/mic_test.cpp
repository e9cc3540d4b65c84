/*
 * Checks how a saved microphone choice becomes either a generic class or a list entry with a
 * setting, and how list numbers map to names. Number 0 means generic, 1 and 939 are filled, and
 * 940 is an empty slot.
 */
#include "kavo/params/mic.h"

#include <gtest/gtest.h>

namespace kp = kavo::params;

namespace {

TEST(MicName, GenericAndEmptySlots) {
  EXPECT_EQ(kp::mic_name(0), "generic pick");
  EXPECT_EQ(kp::mic_name(-5), "generic pick");
  EXPECT_EQ(kp::mic_name(940), "slot 940 (empty)");
  EXPECT_EQ(kp::mic_name(4095), "slot 4095 (empty)");
}

TEST(SavedMic, TakesGenericClassesAndListedMics) {
  EXPECT_FALSE(kp::saved_mic(std::nullopt));
  const auto generic = kp::saved_mic(kp::mic_data::MicChoice{3, 0, 0});
  ASSERT_TRUE(generic);
  EXPECT_EQ(generic->kind, kp::SavedMic::Kind::Generic);
  EXPECT_EQ(generic->generic_class, 3);

  // A non-zero list number selects the Listed kind. Setting 2 is the last of this entry's three,
  // as settings count from 0.
  const auto listed = kp::saved_mic(kp::mic_data::MicChoice{0, 2, 2});
  ASSERT_TRUE(listed);
  EXPECT_EQ(listed->kind, kp::SavedMic::Kind::Listed);
  EXPECT_EQ(listed->list_index, 2);
  EXPECT_EQ(listed->setting, 2);
  EXPECT_EQ(kp::mic_name(listed->list_index), "Advanced Audio CM47");
}

TEST(MicList, EntriesAndTheirSettings) {
  EXPECT_EQ(kp::mic_list_entry(2)->settings, 3);
  EXPECT_EQ(kp::mic_list_entry(1)->settings, 1);
  EXPECT_EQ(kp::mic_list_entry(939)->model, "ZSG-1");
  EXPECT_FALSE(kp::mic_list_entry(0));
  EXPECT_FALSE(kp::mic_list_entry(940));
  // Lower-case input matches, and the result is 1 although entry 2 shows the same name.
  EXPECT_EQ(kp::find_mic("advanced audio", "cm47"), 1);
  EXPECT_FALSE(kp::find_mic("Nobody", "Nothing"));
}

}  // namespace
