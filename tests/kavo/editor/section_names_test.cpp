// The section vocabulary: owners of identifiers, page and chain names, copy names and colours,
// option-change texts, resetting a copy, moving a section and the rack kinds' help.
#include "kavo/editor/section_names.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "kavo/editor/chain_edits.h"
#include "kavo/editor/help_source.h"
#include "tests/kavo/editor/editor_instance.h"

namespace {

using namespace kavo::editor;
using kavo::model::CopyOpt;
using Type = ctclap::QueuedParamEvent::Type;
using Names = std::vector<std::tuple<std::uint8_t, std::uint8_t, std::string, std::uint8_t>>;

// Matching is exact and case-sensitive: "dly" is DELAY while "DLY" is OTHER. A numbered name needs
// its number, so "hint_7" belongs to HARMONY but "hint" and "g_x" to nobody. The copy prefix is
// not stripped, so "x3_dly" reads as OTHER and a caller must cut the prefix first.
TEST(SectionNames, OwnersOfIdentifiers) {
  // The last row: rows of a section's file that no section owns, an element past the last one,
  // and sections that are never copied.
  const std::pair<const char*, const char*> cases[] = {
      {"arpsrc", "KAVO ARP"}, {"pnar", "KAVO ARP"},  {"wdar", "KAVO ARP"}, {"arp_on", "KAVO ARP"},
      {"pnxx", "OTHER"},      {"pnhm", "HARMONY"},   {"wdeq", "EQ"},       {"ar", "OTHER"},
      {"hint_7", "HARMONY"},  {"hint", "OTHER"},     {"n_11", "TUNE"},     {"hlock_2", "HARMONY"},
      {"vlock_1", "OTHER"},   {"x3_dly", "OTHER"},   {"dly", "DELAY"},     {"g_3", "EQ"},
      {"c2_on", "DYNAMICS"},  {"sm_on", "DYNAMICS"}, {"rkk_6", "RACK"},    {"ptime_2", "DELAY"},
      {"vgain_4", "DOUBLER"}, {"g_x", "OTHER"},      {"out", "OUTPUT"},    {"byp", "OTHER"},
      {"rpre", "REVERB"},     {"eqlin", "EQ"},       {"DLY", "OTHER"},     {"", "OTHER"},
      {"key", "OTHER"},       {"dssmart", "OTHER"},  {"s_on", "OTHER"},    {"mtg_3", "OTHER"},
      {"g_99", "EQ"},         {"pncl", "CLEANUP"},   {"vz_4", "DOUBLER"},  {"wlow", "IMAGER"},
  };
  for (const auto& [id, section] : cases) EXPECT_EQ(section_of_param(id), section) << id;
}

// OTHER counts as a valid answer, so a new parameter that no section claims still passes here.
// What fails is a name outside the vocabulary.
TEST(SectionNames, EveryParameterOfTheSetHasAnOwnerName) {
  // The copy sets' rows are named by their own identifiers; every name is one of fifteen.
  const std::vector<std::string_view> names = {"CLEANUP", "EQ",     "DYNAMICS", "TUNE",    "HARMONY",
                                               "TONE",    "FX",     "RACK",     "DOUBLER", "DELAY",
                                               "REVERB",  "IMAGER", "KAVO ARP", "OUTPUT",  "OTHER"};
  kavo_test::EditorInstance inst;
  for (const auto& row : inst.params->param_map()) {
    const std::string_view s = section_of_param(row.id);
    EXPECT_NE(std::find(names.begin(), names.end(), s), names.end()) << row.id;
  }
}

// Page indices and chain codes are two different numberings. Page 4 has the switch "h_on" but
// chain code 4 is TONE, and PITCH EDIT is page 13 but chain code 12. Code 3 carries the double
// name TUNE + HARMONY, while HARMONY also has code 11 for itself. An unknown code gives an empty
// name.
TEST(SectionNames, TablesOfPagesAndChainCodes) {
  ASSERT_EQ(kSectionKinds.size(), 14u);
  EXPECT_EQ(kSectionKinds[0].name, "CLEANUP");
  EXPECT_EQ(kSectionKinds[4].switch_id.id(), "h_on");
  EXPECT_EQ(kSectionKinds[13].name, "PITCH EDIT");
  EXPECT_EQ(kSectionKinds[12].switch_id.id(), "arp_on");
  EXPECT_EQ(chain_code_name(3), "TUNE + HARMONY");
  EXPECT_EQ(chain_code_name(11), "HARMONY");
  EXPECT_EQ(chain_code_status_name(12), "pitch edit");
  EXPECT_EQ(chain_code_name(14), "");
}

TEST(SectionNames, JoinedNamesFollowPageOrder) {
  // The mask's bits are chain codes, not page indices: bit 11 comes out as HARMONY. With bits 3
  // and 11 both set, HARMONY is still named once.
  EXPECT_EQ(joined_section_names((1u << 1) | (1u << 3) | (1u << 11)), "EQ + TUNE + HARMONY");
  // Bit order would put code 12, PITCH EDIT, first. The text follows the pages, where KAVO ARP is
  // 12 and PITCH EDIT 13.
  EXPECT_EQ(joined_section_names((1u << 13) | (1u << 12)), "KAVO ARP + PITCH EDIT");
  EXPECT_EQ(joined_section_names(0), "");
  // A bit that stands for no section adds nothing, not even a separator.
  EXPECT_EQ(joined_section_names(1ull << 40), "");
}

TEST(SectionNames, ChainOrderText) {
  kavo_test::EditorInstance inst;
  auto st = inst.open();
  EXPECT_EQ(chain_order_text(*st),
            "cleanup > EQ > dynamics > tune + harmony > pitch edit > tone > kavo arp > FX > rack > doubler > "
            "delay > reverb > imager > limiter");
  // The order holds thirteen codes and none for the limiter, which the text puts last whatever the
  // order says. Here code 10, imager, leads and code 0, cleanup, closes, so the text ends "cleanup
  // > limiter".
  set_chain_order(*st, {10, 1, 2, 3, 12, 4, 13, 5, 6, 7, 8, 9, 0});
  EXPECT_TRUE(chain_order_text(*st).starts_with("imager > EQ"));
  EXPECT_TRUE(chain_order_text(*st).ends_with("reverb > cleanup > limiter"));
}

TEST(SectionNames, CopyNamesAndColours) {
  kavo_test::EditorInstance inst;
  auto st = inst.open();
  // Each entry is kind, copy number, name and colour. The copy number counts from 0 for the first
  // extra copy, so a default name shows number + 2: {5, 1} is "DELAY 3".
  st->edit_field<Names>("section-copies-names", [](Names& n) {
    n = {{5, 1, "   ", 0}, {6, 0, "Big Hall", 1}, {1, 2, "Glue", 9}, {6, 0, "Second", 2}};
  });
  struct Case {
    std::uint8_t kind, number;
    const char* name;
    std::optional<Rgb> colour;
  };
  // The last case shows that just the default name treats kind 9 as REVERB. The lookup keeps the
  // raw kind, so {9, 0} does not pick up "Big Hall", which is stored for {6, 0}.
  const Case cases[] = {
      {0, 0, "EQ 2", std::nullopt},                                                 // no entry
      {5, 1, "DELAY 3", std::nullopt},                                              // a blank name
      {6, 3, "REVERB 5", std::nullopt}, {6, 0, "Big Hall", Rgb{0x5A, 0xDC, 0xFF}},  // the first entry of a copy counts
      {1, 2, "Glue", std::nullopt},                                                 // colour 9 is none
      {9, 0, "REVERB 2", std::nullopt},                                             // kinds past REVERB read as REVERB
  };
  for (const Case& c : cases) {
    const CopyDisplayName d = copy_display_name(*st, c.kind, c.number);
    EXPECT_EQ(d.name, c.name);
    EXPECT_EQ(d.colour, c.colour) << c.name;
  }
  EXPECT_EQ(copy_colour(1), (Rgb{0x5A, 0xDC, 0xFF}));
  EXPECT_EQ(copy_colour(8), (Rgb{0xFF, 0x50, 0x50}));
  // Colours run from 1 to 8, and 0 stands for no colour chosen.
  EXPECT_FALSE(copy_colour(0));
  EXPECT_FALSE(copy_colour(9));
  // Unreadable names: the default name and no colour.
  st->field("section-copies-names")->edit([](std::string&) { throw 1; });
  // This copy read "Big Hall" a moment ago, so the result proves the fallback and not a missing
  // entry.
  EXPECT_EQ(copy_display_name(*st, 6, 0).name, "REVERB 2");
  EXPECT_FALSE(copy_display_name(*st, 6, 0).colour);
}

TEST(SectionNames, OptionChangeTexts) {
  const CopyOpt base;
  const auto with = [&](auto change) {
    CopyOpt o = base;
    change(o);
    return o;
  };
  struct Case {
    CopyOpt after;
    const char* text;
  };
  const Case cases[] = {
      {base, "changed"},
      {with([](CopyOpt& o) { o.thresh = -12.0f; }), "threshold"},
      {with([](CopyOpt& o) {
         // The threshold has changed too, but it is named just when there is nothing else to tell.
         // With a level change beside it the text leaves it out.
         o.thresh = -12.0f;
         // Level is a linear gain shown in decibels: 20 * log10(2.0) is 6.02, printed as +6.0. A
         // level of 0 has no logarithm, which is why its case reads as the floor of -80.0 dB.
         o.level = 2.0f;
       }),
       "level +6.0 dB"},
      {with([](CopyOpt& o) { o.trim_db = 1.5f; }), "trim +1.5 dB"},
      {with([](CopyOpt& o) { o.trim_db = -0.005f; }), "changed"},  // within 0.01
      {with([](CopyOpt& o) { o.level = 0.0f; }), "level -80.0 dB"},
      {with([](CopyOpt& o) {
         o.parallel = true;
         o.chan = 2;
       }),
       "parallel, sides only"},
      {with([](CopyOpt& o) { o.chan = 7; }), "right only"},
      {with([](CopyOpt& o) {
         // The parts come out in a fixed order: routing, sides, follow, level match, phase, and
         // trim at the end.
         o.follow = 3;
         o.auto_match = true;
         o.invert = true;
         o.trim_db = -3.0f;
       }),
       "follows the voice, level match on, phase flipped, trim -3.0 dB"},
  };
  for (const Case& c : cases) EXPECT_EQ(copy_options_change_text(base, c.after), c.text);
  CopyOpt on = with([](CopyOpt& o) {
    o.parallel = true;
    o.follow = 2;
    o.auto_match = true;
    o.invert = true;
    o.chan = 1;
  });
  // Swapping the arguments checks the wording for turning things off. The text describes the
  // second argument, so the same five differences now read as the base's own settings.
  EXPECT_EQ(copy_options_change_text(on, base), "in series, both sides, follow off, level match off, phase normal");
}

TEST(SectionNames, ResettingACopyTouchesOnlyItsSection) {
  kavo_test::EditorInstance inst;
  auto st = inst.open();
  for (const char* id : {"x3_eqmix", "x3_g_3", "x3_dly", "g_3", "x2_g_3"}) inst.param(id).set_normalized(0.75);
  // Copy number 1 maps to the prefix "x3_" by the same number + 2 as in the default names. Of the
  // five parameters moved above, two are EQ controls of that copy; the others differ in section or
  // in copy and must keep 0.75.
  reset_section_copy(inst.setter, *st, 0, 1);  // the second EQ copy: "x3_"
  for (const char* id : {"x3_eqmix", "x3_g_3"}) EXPECT_EQ(inst.param(id).plain(), inst.param(id).default_plain()) << id;
  for (const char* id : {"x3_dly", "g_3", "x2_g_3"}) EXPECT_EQ(inst.param(id).normalized(), 0.75) << id;
  // Setting the parameters directly above queued nothing, since each event here belongs to the
  // reset. Reading the events also empties the queue, which the last check of this test relies on.
  const auto ev = inst.events();
  ASSERT_FALSE(ev.empty());
  // The host must see every reset as a complete gesture, so events come in threes: begin, value,
  // end.
  ASSERT_EQ(ev.size() % 3, 0u);
  for (std::size_t i = 0; i < ev.size(); i += 3) {
    EXPECT_EQ(ev[i].type, Type::Begin);
    EXPECT_EQ(ev[i + 1].type, Type::Value);
    EXPECT_EQ(ev[i + 2].type, Type::End);
    EXPECT_TRUE(ev[i].id.starts_with("x3_")) << ev[i].id;
    // The three characters of the prefix are cut because an identifier with its prefix belongs to
    // OTHER.
    EXPECT_EQ(section_of_param(std::string_view(ev[i].id).substr(3)), "EQ") << ev[i].id;
  }
  // Out of range: nothing.
  reset_section_copy(inst.setter, *st, 7, 0);
  // Copies are numbered 0 to 3 and kinds 0 to 6. Unlike the display name, a reset does not read a
  // kind past the end as REVERB, so nobody's reverb copy is reset by mistake.
  reset_section_copy(inst.setter, *st, 0, 4);
  EXPECT_TRUE(inst.events().empty());
}

// A fresh editor for each test, with a strip that starts at x = 0 and repeats every 65 units. The
// member st is initialised from inst, so inst must stay declared before it.
struct Move : ::testing::Test {
  kavo_test::EditorInstance inst;
  std::shared_ptr<EditorState> st = inst.open();
  static constexpr float kWidth = 60.0f, kGap = 5.0f;

  // Drops `code` at `x` on the strip as it is drawn now.
  void drop(std::uint8_t code, float x) {
    // Read again on each drop, because an earlier drop in the same test may have changed the
    // order.
    const std::vector<SectionKind> strip = section_display_order(*st);
    move_section_in_chain(*st, strip, 0.0f, code, kWidth, kGap, x);
  }
  // Slot 1 begins at 65 and is 60 wide, so its centre is 95.
  static float slot_centre(std::size_t i) { return static_cast<float>(i) * (kWidth + kGap) + kWidth / 2; }
  // 255 stands for a field that could not be read and is no section code.
  std::uint8_t anchor() { return st->read_field<std::uint8_t>("harm-anchor").value_or(255); }
};

TEST_F(Move, ADropOnItsOwnPlaceChangesNothing) {
  st->frame_counter = 1;
  st->section_drag = true;
  drop(1, slot_centre(1));  // EQ onto EQ
  EXPECT_EQ(chain_order(*st), kavo::dsp::kStandardChainOrder);
  EXPECT_TRUE(st->history.snapshots.empty());
  EXPECT_TRUE(st->notices.empty());
  // The drag has to end even when the drop changes nothing, or the editor would go on dragging.
  EXPECT_FALSE(st->section_drag);
}

TEST_F(Move, AMoveIsAStepWithALabelAndANotice) {
  st->frame_counter = 1;
  drop(1, 10000.0f);  // EQ past the right end
  // EQ's code 1 leaves its second place and goes to the end, while the other twelve keep their
  // order. The limiter has no code, so it still follows EQ in the notice below.
  const kavo::dsp::ChainOrder moved = {0, 2, 3, 12, 4, 13, 5, 6, 7, 8, 9, 10, 1};
  EXPECT_EQ(chain_order(*st), moved);
  EXPECT_EQ(inst.fields->main().text("chain-order"), "[0,2,3,12,4,13,5,6,7,8,9,10,1]");
  ASSERT_EQ(st->history.snapshots.size(), 1u);
  EXPECT_EQ(st->history.labels.back(), "Moved EQ in the chain");
  ASSERT_EQ(st->notices.size(), 1u);
  EXPECT_EQ(st->notices.back(),
            "Moved EQ \u00b7 chain: cleanup > dynamics > tune + harmony > pitch edit > tone > kavo arp > FX > rack > "
            "doubler > delay > reverb > imager > EQ > limiter");
  // The step holds the order before the move.
  EXPECT_EQ(st->history.snapshots.back()[st->param_list.size() + 1], 1.0f);

  // Moving left: DELAY to the front.
  st->frame_counter = 2;
  drop(8, -50.0f);
  EXPECT_EQ(chain_order(*st)[0], 8);
  EXPECT_EQ(st->history.labels.back(), "Moved DELAY in the chain");
}

TEST_F(Move, TheHarmonyAnchorFollowsTheDrop) {
  // The first half of the HARMONY slot (strip index 4) makes the dropped section the anchor.
  const float harmony_left = 4 * (kWidth + kGap);
  // HARMONY has a slot on the strip but no code in the chain order. Its slot covers 260 to 320, so
  // 265 falls in the first half.
  drop(4, harmony_left + 5.0f);  // TONE
  EXPECT_EQ(anchor(), 4);
  EXPECT_EQ(chain_order(*st)[4], 4);  // TONE now right after TUNE
  // A plain drop of the anchor section sends the voices back behind TUNE.
  drop(4, 10000.0f);
  // 3 is TUNE's code. The voices do not travel with TONE to the end of the chain.
  EXPECT_EQ(anchor(), 3);
  // A plain drop of another section leaves the anchor alone.
  st->edit_field<std::uint8_t>("harm-anchor", [](std::uint8_t& a) { a = 5; });
  drop(1, 10000.0f);
  EXPECT_EQ(anchor(), 5);
}

TEST_F(Move, ACodeNotInTheOrderChangesNothing) {
  // Code 11 names HARMONY but is no entry of the order, 14 has no name, and 255 lies far outside.
  for (const std::uint8_t code : {std::uint8_t{11}, std::uint8_t{14}, std::uint8_t{255}}) {
    drop(code, 10000.0f);
    EXPECT_EQ(chain_order(*st), kavo::dsp::kStandardChainOrder);
    EXPECT_TRUE(st->history.snapshots.empty());
    EXPECT_TRUE(st->notices.empty());
  }
}

TEST(RackHelp, OneLinePerKind) {
  EXPECT_EQ(rack_kind_help(0),
            "Empty slot: pick an effect with the arrows or click the name. Sound passes through untouched.");
  // Kinds run from 0, the empty slot, to 32. A kind added to the rack needs its help line and a
  // new upper bound here.
  for (unsigned k = 0; k <= 32; ++k) {
    ASSERT_TRUE(rack_kind_help(k)) << k;
    EXPECT_FALSE(rack_kind_help(k)->empty()) << k;
  }
  EXPECT_FALSE(rack_kind_help(33));
}

}  // namespace
