// Chain order, solo, the strip's order with HARMONY at its join, drop targets and the frozen
// test of a copy, against a real instance's shared record and persisted cells.
#include "kavo/editor/chain_edits.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "kavo/editor/section_names.h"
#include "kavo/presets/value_list.h"
#include "tests/kavo/editor/editor_instance.h"

namespace {

using namespace kavo::editor;
using K = SectionKind;
using Side = DropTarget::Side;

void poison(kavo::FieldCell* cell) {
  cell->edit([](std::string&) { throw 1; });
  ASSERT_TRUE(cell->poisoned());
}

struct Chain : ::testing::Test {
  kavo_test::EditorInstance inst;
  std::shared_ptr<EditorState> st = inst.open();

  void set_anchor(std::uint8_t code) {
    st->edit_field<std::uint8_t>("harm-anchor", [&](std::uint8_t& a) { a = code; });
  }
};

TEST_F(Chain, TablesConvertKindsCodesAndSoloBits) {
  // Kind -> code: HARMONY shares TUNE's code; KAVO ARP and PITCH EDIT cross over.
  EXPECT_EQ(section_code_of(K::harmony), 3);
  EXPECT_EQ(section_code_of(K::kavo_arp), 13);
  EXPECT_EQ(section_code_of(K::pitch_edit), 12);
  EXPECT_EQ(section_code_of(K::imager), 10);
  // Code -> kind: 11 and anything above 13 show IMAGER.
  EXPECT_EQ(section_kind_of_code(4), K::tone);
  EXPECT_EQ(section_kind_of_code(11), K::imager);
  EXPECT_EQ(section_kind_of_code(12), K::pitch_edit);
  EXPECT_EQ(section_kind_of_code(13), K::kavo_arp);
  EXPECT_EQ(section_kind_of_code(200), K::imager);
  // Solo bits: the code, except HARMONY on 11.
  EXPECT_EQ(solo_bit_of(K::harmony), 11);
  EXPECT_EQ(solo_bit_of(K::tone), 4);
  EXPECT_EQ(solo_bit_of(K::pitch_edit), 12);
}

TEST_F(Chain, SoloClicks) {
  struct Click {
    K kind;
    bool add;
    std::uint64_t mask;
  };
  const Click clicks[] = {
      {K::eq, false, 2},       // soloed alone
      {K::eq, false, 0},       // the only soloed section again: the whole chain
      {K::eq, false, 2},       //
      {K::dynamics, true, 6},  // Ctrl adds
      {K::eq, true, 4},        // Ctrl removes, DYNAMICS stays
      {K::harmony, false, 1u << 11},
      {K::tune, true, (1u << 11) | (1u << 3)},
      {K::tune, false, 1u << 3},  // plain click on one of several: that one alone
  };
  for (const Click& c : clicks) {
    toggle_solo(*st, c.kind, c.add);
    EXPECT_EQ(inst.shared->solo_mask.load(), c.mask) << static_cast<int>(c.kind);
  }
}

TEST_F(Chain, OrderGoesToBothPlaces) {
  const kavo::dsp::ChainOrder moved = {0, 2, 1, 3, 12, 4, 13, 5, 6, 7, 9, 8, 10};
  set_chain_order(*st, moved);
  EXPECT_EQ(chain_order(*st), moved);
  EXPECT_EQ(inst.fields->main().text("chain-order"), "[0,2,1,3,12,4,13,5,6,7,9,8,10]");
  // What the shared bytes hold is read through the one gate: a broken order reads standard.
  inst.shared->settings.chain_order[0].store(11);
  EXPECT_EQ(chain_order(*st), kavo::dsp::kStandardChainOrder);
  // A poisoned "chain-order" leaves the project's copy alone; the audio side still follows.
  poison(st->field("chain-order"));
  set_chain_order(*st, kavo::dsp::kStandardChainOrder);
  EXPECT_EQ(chain_order(*st), kavo::dsp::kStandardChainOrder);
  EXPECT_EQ(inst.fields->main().text("chain-order"), "[0,2,1,3,12,4,13,5,6,7,9,8,10]");
}

TEST_F(Chain, HarmonyShowsWhereItsVoicesJoin) {
  const std::vector<K> after_tune = {K::cleanup,  K::eq, K::dynamics, K::tune,    K::harmony, K::pitch_edit, K::tone,
                                     K::kavo_arp, K::fx, K::rack,     K::doubler, K::delay,   K::reverb,     K::imager};
  EXPECT_EQ(section_display_order(*st), after_tune);

  set_anchor(4);  // TONE
  EXPECT_EQ(section_display_order(*st),
            (std::vector<K>{K::cleanup, K::eq, K::dynamics, K::tune, K::pitch_edit, K::tone, K::harmony, K::kavo_arp,
                            K::fx, K::rack, K::doubler, K::delay, K::reverb, K::imager}));

  // Anchored behind DELAY: the voices cannot join after a space section, so HARMONY shows
  // before the first of them after TUNE.
  set_anchor(8);
  EXPECT_EQ(section_display_order(*st),
            (std::vector<K>{K::cleanup, K::eq, K::dynamics, K::tune, K::pitch_edit, K::tone, K::kavo_arp, K::fx,
                            K::rack, K::harmony, K::doubler, K::delay, K::reverb, K::imager}));
  set_chain_order(*st, {0, 1, 2, 3, 12, 4, 13, 5, 6, 9, 7, 8, 10});
  EXPECT_EQ(section_display_order(*st)[9], K::harmony);
  EXPECT_EQ(section_display_order(*st)[10], K::reverb);

  // An anchor before TUNE, or one not in the order, joins right after TUNE.
  set_chain_order(*st, kavo::dsp::kStandardChainOrder);
  set_anchor(0);
  EXPECT_EQ(section_display_order(*st), after_tune);
  set_anchor(11);
  EXPECT_EQ(section_display_order(*st), after_tune);
  // A poisoned anchor reads as none.
  set_anchor(4);
  poison(st->field("harm-anchor"));
  EXPECT_EQ(section_display_order(*st), after_tune);
}

TEST_F(Chain, DropTargets) {
  const std::vector<K> strip = section_display_order(*st);  // HARMONY at strip index 4
  ASSERT_EQ(strip.size(), 14u);
  constexpr float x0 = 10.0f, w = 60.0f, gap = 5.0f;
  const float harmony_left = x0 + 4 * (w + gap);
  const float end = x0 + 14 * (w + gap);
  struct Case {
    const char* what;
    std::uint8_t code;
    float x;
    std::size_t index;
    float marker;
    Side side;
  };
  const Case cases[] = {
      {"far left", 8, -100.0f, 0, x0 - gap / 2, Side::none},
      {"far right of the strip", 1, end + 200.0f, 13, end - gap / 2, Side::none},
      {"on the last slot's left half", 1, end - 60.0f, 12, end - (w + gap) - gap / 2, Side::none},
      {"between CLEANUP and EQ", 8, x0 + 40.0f, 1, x0 + (w + gap) - gap / 2, Side::none},
      {"first half of HARMONY", 1, harmony_left + 10.0f, 4, harmony_left - gap / 2, Side::left},
      {"second half of HARMONY", 1, harmony_left + 40.0f, 4, harmony_left + w + gap / 2, Side::right},
      {"half a slot before it", 1, harmony_left - gap - w / 2 + 1.0f, 4, harmony_left - gap / 2, Side::left},
      // TUNE and the space sections drop plainly even there.
      {"DELAY on HARMONY", 8, harmony_left + 10.0f, 4, harmony_left + w + gap / 2, Side::none},
      {"TUNE on HARMONY", 3, harmony_left + 40.0f, 4, harmony_left + w + gap / 2, Side::none},
  };
  for (const Case& c : cases) {
    const DropTarget d = chain_drop_target(*st, strip, x0, c.code, w, gap, c.x);
    EXPECT_EQ(d.index, c.index) << c.what;
    EXPECT_FLOAT_EQ(d.marker_x, c.marker) << c.what;
    EXPECT_EQ(d.side, c.side) << c.what;
  }
}

TEST_F(Chain, FrozenCopies) {
  using Frozen = std::vector<std::tuple<std::uint8_t, std::uint8_t, kavo::presets::ValueList>>;
  EXPECT_FALSE(is_copy_frozen(*st, 0, 1));
  st->edit_field<Frozen>("copy-frozen", [](Frozen& l) { l = {{0, 1, {{"x3_g_1", 0.5f}}}}; });
  EXPECT_TRUE(is_copy_frozen(*st, 0, 1));
  EXPECT_FALSE(is_copy_frozen(*st, 1, 0));
  poison(st->field("copy-frozen"));
  EXPECT_FALSE(is_copy_frozen(*st, 0, 1));
}

}  // namespace
