// REFERENCE MATCH and the page's parameter actions on the real parameter set with a recording
// setter: band levels, the capture clock, the fallbacks, APPLY MATCH with and without the
// lock, the tame, FLATTEN ALL BANDS and the preset name's mark.
#include "kavo/editor/pages/eq/eq_match.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kavo/analysis/profile_json.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/eq/eq_actions.h"
#include "kavo/editor/pages/eq/eq_page_state.h"
#include "tests/kavo/editor/editor_instance.h"
#include "tests/support/user_folder.h"

namespace kavo::editor::eq {
namespace {

using EventType = ctclap::QueuedParamEvent::Type;

TEST(EqMatchLevels, WindowIsAThirdOfAnOctaveEachSide) {
  // 1 kHz at 48 kHz over 1024 bins: bins 33 to 53.
  std::vector<float> mags(1024, 0.0f);
  // A third of an octave around 1 kHz is 793.7 to 1259.9 Hz. Divided by 23.4375 that is 33.9 and
  // 53.8, both cut down to whole bins, which makes 21 bins.
  for (std::size_t b = 33; b <= 53; ++b) mags[b] = 1.0f;
  const float bw = 48000.0f / 2048.0f;
  const std::vector<float> f{1000.0f};
  EXPECT_NEAR(band_level_db(mags, bw, f)[0], 0.0f, 1e-5f);
  mags[32] = mags[54] = 1000.0f;  // just outside
  EXPECT_NEAR(band_level_db(mags, bw, f)[0], 0.0f, 1e-5f);
  mags[40] = 0.0f;
  // The level is the mean of the squared magnitudes: 20 of 21 bins at 1 give 10 * log10(20 / 21) =
  // -0.21 dB. Averaging the magnitudes themselves would give -0.42 dB.
  EXPECT_NEAR(band_level_db(mags, bw, f)[0], 10.0f * std::log10(20.0f / 21.0f), 1e-4f);
}

TEST(EqMatchLevels, BandAboveTheSpectrumReadsTheFloor) {
  // At 8 kHz a band at 6 kHz starts past the last bin: no bin, -140 dB, no read beyond.
  std::vector<float> mags(1024, 1.0f);
  const float bw = 8000.0f / 2048.0f;
  // Bins are 3.90625 Hz apart here. The 6 kHz window would start at bin 1219, past the last bin
  // 1023, while the 4.5 kHz window starts at bin 914 and is shortened at 1023. A frequency that is
  // not a number gets the floor as well.
  const auto levels = band_level_db(mags, bw, std::vector<float>{6000.0f, 4500.0f, 20.0f, NAN});
  EXPECT_EQ(levels[0], -140.0f);
  EXPECT_NEAR(levels[1], 0.0f, 1e-5f);  // the window cut at the top bin
  EXPECT_NEAR(levels[2], 0.0f, 1e-5f);  // never bin 0, at least one bin
  EXPECT_EQ(levels[3], -140.0f);
  // Silence inside a valid window also reads -140 dB, so the logarithm of zero never reaches the
  // caller.
  EXPECT_NEAR(band_level_db(std::vector<float>(1024, 0.0f), bw, std::vector<float>{1000.0f})[0], -140.0f, 1e-4f);
}

TEST(EqMatchLevels, ProfileIsReadBetweenItsThirdOctaves) {
  analysis::Profile p{};
  // Each band holds its own index, so a level that is read back tells directly which position in
  // the profile was used.
  for (std::size_t k = 0; k < p.bands.size(); ++k) p.bands[k] = static_cast<float>(k);
  const auto l =
      profile_levels(p, std::vector<float>{50.0f, 100.0f, 50.0f * std::pow(2.0f, 1.0f / 6.0f), 1.0f, 30000.0f});
  EXPECT_NEAR(l[0], 0.0f, 1e-4f);
  EXPECT_NEAR(l[1], 3.0f, 1e-4f);
  EXPECT_NEAR(l[2], 0.5f, 1e-4f);
  EXPECT_NEAR(l[3], 0.0f, 1e-4f);
  EXPECT_NEAR(l[4], 25.0f, 1e-4f);
}

// Gives each test a fresh user folder, a plug-in instance with the real parameters, and an open
// editor state. The actions are called directly, without drawing a page. What they did is then
// read from four places: parameter values, recorded setter events, history snapshots (the undo
// steps) and the chat. Setting a parameter through param() prepares a test without adding an event
// or a step.
class EqActions : public kavo_test::UserFolder {
 protected:
  void SetUp() override {
    UserFolder::SetUp();
    inst = std::make_unique<kavo_test::EditorInstance>();
    st = inst->open();
    // Reading the events also empties the list, so this call drops whatever opening the editor
    // recorded and a test sees what its own actions caused.
    inst->events();
  }
  ctclap::Param& param(std::string_view id) { return inst->param(id); }
  double plain(std::string_view id) { return param(id).plain(); }
  std::size_t steps() const { return st->history.snapshots.size(); }
  // Compares whole lines. chat_starts below accepts a prefix, for messages whose ending varies or
  // must not appear in any form.
  bool chat_has(std::string_view text) const {
    for (const auto& l : st->assistant_chat)
      if (l.text == text) return true;
    return false;
  }
  bool chat_starts(std::string_view text) const {
    for (const auto& l : st->assistant_chat)
      if (l.text.starts_with(text)) return true;
    return false;
  }
  // Every event's identifier, in order.
  std::vector<std::string> event_ids() {
    std::vector<std::string> out;
    for (const auto& e : inst->events()) out.push_back(e.id);
    return out;
  }

  // Declared before st, so C++ destroys the fixture's own reference to the state first and the
  // instance after it.
  std::unique_ptr<kavo_test::EditorInstance> inst;
  std::shared_ptr<EditorState> st;
};

TEST_F(EqActions, ApplyMatchMovesHalfwayAndStopsAtSixDecibels) {
  // Band 11's reference stands 10 dB above its mean more than the vocal's does.
  std::vector<float> ref(10, 0.0f), voc(10, -30.0f);
  // The mean of nine zeros and 100 / 9 is 10 / 9, so the last entry stands 100 / 9 - 10 / 9 = 10
  // dB above it and the others 10 / 9 below. The vocal is flat, so its overall -30 dB drops out
  // and those deviations are the whole difference.
  ref[9] = 100.0f / 9.0f;
  page_state<EqPageState>(*st).match.reference_levels = ref;
  page_state<EqPageState>(*st).match.vocal_levels = voc;
  param("g_11").set_plain(0.0);
  // Band 11 starts switched off, to show that a match also turns on the bands it moves.
  param("on_11").set_plain(0.0);
  EXPECT_EQ(apply_match(*st, inst->setter), 10u);
  // Half of the 10 dB difference is applied. Entry 9 belongs to band 11, since the ten levels
  // stand for bands 2 to 11.
  EXPECT_NEAR(plain("g_11"), 5.0, 0.06);
  EXPECT_EQ(plain("on_11"), 1.0);
  EXPECT_NEAR(plain("g_3"), -0.5 * 10.0 / 9.0, 0.06);
  EXPECT_TRUE(chat_has(kMatched));
  // Ten gains and their switches change, yet one undo takes the whole match back.
  EXPECT_EQ(steps(), 1u);
  // Band 11's switch and gain, each one gesture.
  std::vector<EventType> g11;
  for (const auto& e : inst->events())
    if (e.id == "g_11" || e.id == "on_11") g11.push_back(e.type);
  // The two gestures follow one another and do not overlap: each is closed before the next begins.
  EXPECT_EQ(g11, (std::vector<EventType>{EventType::Begin, EventType::Value, EventType::End, EventType::Begin,
                                         EventType::Value, EventType::End}));
  apply_match(*st, inst->setter);
  // The captures have not changed, so the second match adds 5 dB again. 5 + 5 would be 10, and the
  // resulting gain is held at 6.
  EXPECT_NEAR(plain("g_11"), 6.0, 1e-6);
  // Band 1 lies outside the ten matched bands and keeps its default.
  EXPECT_EQ(plain("g_1"), param("g_1").default_plain());
}

TEST_F(EqActions, LockedEqChangesNothingAndIsNotReportedAsMatched) {
  ASSERT_TRUE(st->edit_field<std::vector<std::string>>("locks", [](auto& v) { v = {"EQ"}; }));
  page_state<EqPageState>(*st).match.reference_levels = std::vector<float>(10, 0.0f);
  // The difference has to be real for the lock to matter: this entry stands 18 dB above the mean
  // of 2, so an unlocked match would move band 11.
  page_state<EqPageState>(*st).match.reference_levels->at(9) = 20.0f;
  page_state<EqPageState>(*st).match.vocal_levels = std::vector<float>(10, 0.0f);
  EXPECT_EQ(apply_match(*st, inst->setter), 0u);
  EXPECT_TRUE(inst->events().empty());
  EXPECT_FALSE(chat_starts("Matched"));
  // The refusal is explained in the chat, so a click that changes nothing is not silent.
  EXPECT_TRUE(chat_has(kMatchLocked));
}

TEST_F(EqActions, MissingCapturesAreNamed) {
  // The first argument says whether a reference is ready, the second whether a vocal is.
  EXPECT_EQ(missing_capture_text(false, false),
            "First capture a reference (REF (SC), or a WAV in MATCH > REFERENCE MATCH) and your vocal (MY VOCAL).");
  EXPECT_EQ(missing_capture_text(false, true),
            "Your vocal is captured. Now a reference: REF (SC) with a song on the sidechain, or a WAV in MATCH > "
            "REFERENCE MATCH.");
  EXPECT_EQ(missing_capture_text(true, false),
            "The reference is ready. Now press MY VOCAL and play / sing your vocal for 10 seconds.");
  EXPECT_EQ(missing_capture_text(true, true), "");
  page_state<EqPageState>(*st).match.vocal_levels = std::vector<float>(10, 0.0f);
  EXPECT_EQ(apply_match(*st, inst->setter), 0u);
  EXPECT_EQ(st->assistant_chat.back().text, missing_capture_text(false, true));
  // The check for missing captures comes before the history and the setter are touched, so a
  // refused match leaves no empty undo step.
  EXPECT_EQ(steps(), 0u);
  EXPECT_TRUE(inst->events().empty());
}

TEST_F(EqActions, StoredReferenceStandsInForTheCapture) {
  page_state<EqPageState>(*st).match.vocal_levels = std::vector<float>(10, 0.0f);
  analysis::MatchRef ref;
  ref.name = "song.wav";
  // A rising profile differs from the flat vocal in shape, which is needed for the match to have
  // something to change.
  for (std::size_t k = 0; k < ref.profile.bands.size(); ++k) ref.profile.bands[k] = static_cast<float>(k);
  std::string text;
  analysis::serialize_match_ref(ref, text);
  st->field("match-ref")->edit([&](std::string& t) { t = text; });
  const MatchSources s = match_sources(*st);
  ASSERT_TRUE(s.ready());
  // The stored third-octave profile is turned into one level for each of the ten matched bands,
  // the same form a capture has.
  EXPECT_EQ(s.reference->size(), 10u);
  EXPECT_GT(apply_match(*st, inst->setter), 0u);
  // A reference that does not read counts as absent.
  st->field("match-ref")->edit([](std::string& t) { t = "[\"x\", {\"bands\": 3}]"; });
  // The sources are read again from the field on this call, so the edit takes effect at once. A
  // number where the list of bands belongs makes the reference absent, not zero.
  EXPECT_FALSE(match_sources(*st).reference.has_value());
}

// A frame's vocal magnitudes from a spectrum at one level.
std::vector<float> flat(float db) { return std::vector<float>(1024, std::pow(10.0f, db / 20.0f)); }

TEST_F(EqActions, SilentVocalCaptureStoresNothing) {
  // These levels must survive: a failed capture may not overwrite an earlier good one.
  page_state<EqPageState>(*st).match.vocal_levels = std::vector<float>(10, -20.0f);  // an earlier capture
  capture_click(*st, kCaptureVocal, 1.0);
  // The click at 1.0 sets the end to 11.0. At 60 frames a second the last of these 600 frames
  // falls at 10.98, so the capture is still running after the loop.
  for (int i = 0; i < 600; ++i) capture_frame(*st, 1.0 + i / 60.0, flat(-140.0f), 48000.0f);
  // The frame that reaches the end time finishes the capture, and it needs no spectrum to do so.
  capture_frame(*st, 11.0, {}, 48000.0f);
  EXPECT_EQ(st->assistant_chat.back().text, kNoVocal);
  EXPECT_EQ(page_state<EqPageState>(*st).match.vocal_levels, std::vector<float>(10, -20.0f));
  EXPECT_EQ(page_state<EqPageState>(*st).match.until, 0.0);
  // The running sum is dropped too, so the next capture does not start on top of this one.
  EXPECT_TRUE(page_state<EqPageState>(*st).match.sum.empty());
}

TEST_F(EqActions, CaptureClockStopsAndRefusesTheOtherKind) {
  page_state<EqPageState>(*st).match.reference_levels = std::vector<float>(10, -3.0f);
  capture_click(*st, kCaptureReference, 0.0);
  // The remaining time is rounded up: 10 - 6.8 = 3.2 shows as 4. The button reaches its last
  // second as 1 and not as 0.
  EXPECT_EQ(capture_label(page_state<EqPageState>(*st).match, kCaptureReference, "REF (SC)", 6.8), "\u25a0 STOP 4");
  EXPECT_EQ(capture_label(page_state<EqPageState>(*st).match, kCaptureVocal, "MY VOCAL", 6.8), "MY VOCAL");
  capture_click(*st, kCaptureVocal, 6.8);  // the other one counts: nothing happens
  EXPECT_EQ(page_state<EqPageState>(*st).match.kind, kCaptureReference);
  EXPECT_EQ(page_state<EqPageState>(*st).match.until, 10.0);
  // A second click on the button that is counting stops the capture early. What was gathered is
  // thrown away and the earlier levels stay.
  capture_click(*st, kCaptureReference, 6.8);
  EXPECT_EQ(st->assistant_chat.back().text, kCaptureStopped);
  EXPECT_EQ(page_state<EqPageState>(*st).match.until, 0.0);
  EXPECT_EQ(page_state<EqPageState>(*st).match.reference_levels, std::vector<float>(10, -3.0f));
  // With the end time back at zero, a later frame must not take the old capture as finished and
  // report it again.
  capture_frame(*st, 20.0, {}, 48000.0f);  // nothing left to finish
  EXPECT_EQ(st->assistant_chat.back().text, kCaptureStopped);
}

TEST_F(EqActions, CaptureLeftRunningEndsWithTheFramesGatheredBefore) {
  capture_click(*st, kCaptureVocal, 0.0);
  capture_frame(*st, 0.5, flat(-40.0f), 48000.0f);
  capture_frame(*st, 1.0, flat(-20.0f), 48000.0f);
  EXPECT_EQ(page_state<EqPageState>(*st).match.frames, 2u);
  // Another page was shown for a while; the first EQ frame back finishes it.
  capture_frame(*st, 25.0, {}, 48000.0f);
  ASSERT_TRUE(page_state<EqPageState>(*st).match.vocal_levels.has_value());
  // Frames are averaged in decibels: -40 and -20 give -30. An average of their powers would give
  // about -23, led by the louder frame.
  for (const float v : *page_state<EqPageState>(*st).match.vocal_levels) EXPECT_NEAR(v, -30.0f, 1e-3f);
  EXPECT_EQ(st->assistant_chat.back().text, kVocalCaptured);
  clear_captures(*st);
  // Captures live in the page state and not in the parameters, so clearing them sends no event and
  // adds no undo step.
  EXPECT_FALSE(page_state<EqPageState>(*st).match.vocal_levels || page_state<EqPageState>(*st).match.reference_levels);
  EXPECT_TRUE(inst->events().empty());
  EXPECT_EQ(steps(), 0u);
}

TEST_F(EqActions, TameRetunesTheFirstFreeBand) {
  // Makes bands 2 to 11 free, whatever their default gains are, so the choice of band 2 is
  // certain.
  for (int n = 2; n <= 11; ++n) param(fmt::format("g_{}", n)).set_plain(0.0);
  tame_resonance(*st, inst->setter, Resonance{3150.0f, 10.0f, 0});
  EXPECT_EQ(plain("on_2"), 1.0);
  EXPECT_EQ(plain("t_2"), 0.0);
  EXPECT_NEAR(plain("f_2"), 3150.0, 2.0);
  EXPECT_NEAR(plain("q_2"), 4.0, 0.01);
  EXPECT_EQ(plain("dyn_2"), 1.0);
  EXPECT_NEAR(plain("drng_2"), -6.0, 1e-6);
  // The selection is an index counted from zero, so 1 means band 2, the band named in the chat.
  EXPECT_EQ(page_state<EqPageState>(*st).eq_selected_band, 1u);
  EXPECT_EQ(st->assistant_chat.back().text, "Tamed the 3150 Hz resonance with dynamic band 2.");
  EXPECT_EQ(steps(), 1u);
  // Band 2 is now dynamic: the next tame goes to band 3.
  st->frame_counter++;
  // The frame counter has moved on before this call, as it does between two clicks. Band 2 still
  // has zero gain, so it is its dynamic switch that now keeps it from being chosen.
  tame_resonance(*st, inst->setter, Resonance{5000.0f, 20.0f, 0});
  EXPECT_NEAR(plain("drng_3"), -9.0, 1e-6);
  EXPECT_EQ(steps(), 2u);
}

TEST_F(EqActions, TameWithEveryBandInUseRetunesTheSelectedOne) {
  for (int n = 2; n <= 11; ++n) param(fmt::format("g_{}", n)).set_plain(1.0);
  // Index 8 is band 9. With no band free, its previous frequency and settings are given up for the
  // resonance.
  page_state<EqPageState>(*st).eq_selected_band = 8;
  tame_resonance(*st, inst->setter, Resonance{2000.0f, 10.0f, 0});
  EXPECT_NEAR(plain("f_9"), 2000.0, 2.0);
  EXPECT_EQ(plain("dyn_9"), 1.0);
  EXPECT_EQ(page_state<EqPageState>(*st).eq_selected_band, 8u);
}

TEST_F(EqActions, FlattenResetsOnlyTheGainsInOneStep) {
  // Signs alternate and no gain stays at zero, so a band that is skipped would show up below.
  for (int n = 1; n <= 12; ++n) param(fmt::format("g_{}", n)).set_plain(n % 2 ? 4.0 : -3.0);
  param("q_4").set_plain(3.0);
  flatten_all_bands(*st, inst->setter);
  for (int n = 1; n <= 12; ++n) {
    EXPECT_EQ(plain(fmt::format("g_{}", n)), param(fmt::format("g_{}", n)).default_plain());
  }
  EXPECT_NEAR(plain("q_4"), 3.0, 0.01);
  EXPECT_EQ(steps(), 1u);
  std::size_t begins = 0;
  for (const auto& e : inst->events()) {
    // Switches, frequencies and Q must send nothing at all, not even their unchanged values.
    EXPECT_TRUE(e.id.starts_with("g_")) << e.id;
    begins += e.type == EventType::Begin;
  }
  // Twelve gestures, one per band, while the history holds a single step for all of them.
  EXPECT_EQ(begins, 12u);
}

TEST_F(EqActions, DraggedCurveMarksThePresetNameOnce) {
  st->edit_field<std::string>("preset-name", [](std::string& s) { s = "Pop"; });
  mark_preset_edited(*st);
  EXPECT_EQ(st->read_field<std::string>("preset-name"), "Pop*");
  mark_preset_edited(*st);
  EXPECT_EQ(st->read_field<std::string>("preset-name"), "Pop*");
}

}  // namespace
}  // namespace kavo::editor::eq
