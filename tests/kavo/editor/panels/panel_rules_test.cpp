// The rules of the panels around every page, without a window: meter, MIC button, balance and
// readouts, loudness texts, AUTO GAIN and LEARN NOISE, the settings texts and the scene bar's
// page flags, flash and template packs.
#include "kavo/editor/panels/panel_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "kavo/editor/panels/scene_rules.h"
#include "kavo/params/mic_catalogue.h"
#include "kavo/presets/factory.h"

namespace kavo::editor {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The text is written into a buffer of the caller, so it is copied into a string before that
// buffer goes out of scope.
std::string readout(float db) {
  std::array<char, 16> buf{};
  return std::string(readout_text(db, buf));
}

// Four kinds of input count as silence: zero, a level of 1e-7 (-140 dB, far below the lowest mark
// at -60), NaN and infinity. Infinity must not light the whole meter, nor may any of them leave a
// hold line.
TEST(PeakMeter, SilenceLightsNothingAndReadsMinusInfinity) {
  for (const float level : {0.0f, 1e-7f, kNaN, std::numeric_limits<float>::infinity()}) {
    const float f = meter_fraction(level);
    for (int i = 0; i < kMeterSegments; ++i) EXPECT_EQ(segment_look(i, f), SegmentLook::off) << level << " " << i;
    PeakHold h;
    update_peak_hold(h, 0, level, 1.0);
    update_peak_hold(h, 1, level, 1.0);
    EXPECT_FALSE(has_hold_line(h.held[0]));
    EXPECT_EQ(readout(readout_db(h)), "-inf");
  }
}

TEST(PeakMeter, FullScaleLightsAllSegmentsInTheirColours) {
  const float f = meter_fraction(1.0f);
  for (int i = 0; i < kMeterSegments; ++i) {
    // The colour depends on the position of a segment: 23 has accent2, 19 to 22 are highlight, and
    // those from 18 down are accent1.
    const SegmentLook want = i == 23 ? SegmentLook::accent2 : i >= 19 ? SegmentLook::highlight : SegmentLook::accent1;
    EXPECT_EQ(segment_look(i, f), want) << i;
  }
  PeakHold h;
  // Only channel 0 is fed. The one readout still shows 0.0, so the untouched channel neither hides
  // the peak nor pulls it down.
  update_peak_hold(h, 0, 1.0f, 0.0);
  EXPECT_TRUE(hold_line_red(h.held[0]));
  EXPECT_TRUE(readout_clipping(readout_db(h)));
  EXPECT_EQ(readout(readout_db(h)), "0.0");
  EXPECT_EQ(readout(-3.24f), "-3.2");
  // Half of full scale is about -6 dB, so its hold line keeps the normal colour.
  EXPECT_FALSE(hold_line_red(0.5f));
}

TEST(PeakMeter, ScaleLabelsTopToBottom) {
  std::vector<int> labels;
  // Starts below zero because the mark for 0 dB sits at the very top, where y is 0, and the
  // comparison in the loop is strict.
  float last_y = -1.0f;
  for (const float v : kMeterMarks) {
    labels.push_back(static_cast<int>(v));
    // The fraction grows upwards and the screen downwards, hence the subtraction. A y that keeps
    // growing means that the labels stand in order and no two share a place.
    const float y = 1.0f - db_fraction(v);  // downwards
    EXPECT_GT(y, last_y);
    last_y = y;
  }
  EXPECT_EQ(labels, (std::vector<int>{0, -3, -6, -12, -18, -24, -36, -48, -60}));
}

// The peak of 10.0 is held for 1.6 s, so it is still there at 11.6 and gone at 11.61. It then
// falls straight to the present level of 0.1, with no slope in between.
TEST(PeakMeter, HoldStaysForItsTimeThenDropsAtOnce) {
  PeakHold h;
  update_peak_hold(h, 0, 0.8f, 10.0);
  // A lower level must not renew the time of the peak. If it did, this call at 10.5 would keep 0.8
  // alive until 12.1.
  update_peak_hold(h, 0, 0.1f, 10.5);
  update_peak_hold(h, 0, 0.1f, 11.6);
  EXPECT_FLOAT_EQ(h.held[0], 0.8f);
  update_peak_hold(h, 0, 0.1f, 11.61);
  EXPECT_FLOAT_EQ(h.held[0], 0.1f);
  // A NaN level holds as silence and cannot stick.
  update_peak_hold(h, 1, kNaN, 12.0);
  EXPECT_EQ(h.held[1], 0.0f);
  // A reset clears the levels of both channels and stamps them with the time passed in.
  reset_peak_hold(h, 20.0);
  EXPECT_EQ(h.held[0], 0.0f);
  EXPECT_EQ(h.time[1], 20.0);
}

// While the modeler is off the text stays fixed, and the button is selected only if its page is
// open. While it is on, the button is selected with the page closed too, and a source mic other
// than 0 is named with "fixed"; without one the target is named alone.
TEST(InputPanel, MicButtonTexts) {
  struct Case {
    bool on, open;
    // Each mic is a pair: a type from the short built-in list and a number in the catalogue, where
    // 0 stands for no entry.
    int from, from_db, to, to_db;
    std::string text;
    bool selected;
  };
  // Types outside the list are pulled to its ends: 99 reads as the last name. A source of -4 is
  // not 0 and so counts as chosen, yet it takes the name of type 0, which gives "Not fixed".
  const std::vector<Case> cases{
      {false, false, 0, 0, 3, 0, "MIC MODELER", false},      {false, true, 0, 0, 0, 0, "MIC MODELER", true},
      {true, false, 3, 0, 0, 0, "MIC: SM58 fixed", true},    {true, false, 1, 0, 0, 0, "MIC: USB fixed", true},
      {true, false, 0, 0, 1, 0, "MIC: U87", true},           {true, false, 0, 0, 7, 0, "MIC: SM7B", true},
      {true, false, -4, -2, -1, -9, "MIC: Not fixed", true}, {true, false, 99, 0, 0, 0, "MIC: Lavalier fixed", true},
      {true, false, 0, 0, 99, 0, "MIC: Ribbon", true},
  };
  for (const Case& c : cases) {
    const MicButton b = mic_button(c.on, c.open, c.from, c.from_db, c.to, c.to_db);
    EXPECT_EQ(b.text, c.text);
    EXPECT_EQ(b.selected, c.selected) << c.text;
  }
}

// Source and target have separate lists, so one type number has two names depending on the flag.
// The source list ends sooner: 7, 8 and 9 all give its last name.
TEST(InputPanel, MicShortNames) {
  struct Case {
    int type, db;
    bool target;
    std::string name;
  };
  // The last row holds catalogue numbers with no entry, 940 and -1. They fall back to the name of
  // the type instead of failing.
  const std::vector<Case> cases{
      {0, 0, false, "Not"},      {0, 0, true, "None"}, {1, 0, false, "USB"},      {1, 0, true, "U87"},
      {2, 0, false, "Budget"},   {2, 0, true, "C12"},  {3, 0, false, "SM58"},     {3, 0, true, "U47"},
      {4, 0, false, "SM57"},     {4, 0, true, "251"},  {5, 0, false, "Headset"},  {5, 0, true, "TLM103"},
      {6, 0, false, "Laptop"},   {6, 0, true, "C414"}, {7, 0, false, "Lavalier"}, {7, 0, true, "SM7B"},
      {8, 0, false, "Lavalier"}, {8, 0, true, "RE20"}, {9, 0, false, "Lavalier"}, {9, 0, true, "Ribbon"},
      {3, 940, false, "SM58"},   {3, -1, true, "U47"}, {-2, 0, false, "Not"},
  };
  for (const Case& c : cases) EXPECT_EQ(mic_short_name(c.type, c.db, c.target), c.name) << c.type << " " << c.db;
  // A catalogued mic gives its model whole, spaces included, and no maker.
  const auto row = params::mic_data::find_mic("Neumann", "U 87 Ai");
  // Asserted, since the row is dereferenced in the lines that follow.
  ASSERT_TRUE(row.has_value());
  // The stored number is the row plus one, which keeps 0 free for no entry. The type is 0 here, so
  // a catalogue entry wins over the name of the type, in both roles.
  for (const bool target : {false, true}) EXPECT_EQ(mic_short_name(0, static_cast<int>(*row) + 1, target), "U 87 Ai");
  // A catalogue number alone is enough to make a source mic, even with its type at 0.
  EXPECT_EQ(mic_button(true, false, 0, static_cast<int>(*row) + 1, 0, 0).text, "MIC: U 87 Ai fixed");
}

TEST(OutputPanel, BalanceSettlesRightAndSilenceIsCentred) {
  float s = 0.0f;
  // Positive is right: with nothing on the left and any level on the right the balance is 1.
  const float target = balance_of(0.0f, 0.5f);
  EXPECT_NEAR(target, 1.0f, 1e-5f);
  s = smooth_balance(s, 1.0f);
  // One call goes 0.15 of the remaining way. From 0 to 1 that is 0.15 first, then 0.15 of the
  // other 0.85, which makes 0.2775.
  EXPECT_FLOAT_EQ(s, 0.15f);
  s = smooth_balance(s, 1.0f);
  EXPECT_FLOAT_EQ(s, 0.15f + 0.15f * 0.85f);
  // After 200 calls the rest, 0.85 to the power of 200, is far too small to show, so the hover
  // reads R100.
  for (int i = 0; i < 200; ++i) s = smooth_balance(s, target);
  EXPECT_TRUE(balance_hover(s).ends_with("(R100). The dot in the middle = centered."));
  // With both sides at zero there is no ratio to take, so silence has to be answered as centred
  // rather than with NaN.
  EXPECT_EQ(balance_of(0.0f, 0.0f), 0.0f);
  EXPECT_EQ(balance_of(kNaN, kNaN), 0.0f);
  EXPECT_EQ(balance_hover(0.0f),
            "Pan meter: where your output sits right now (center). The dot in the middle = centered.");
  EXPECT_NE(balance_hover(-0.12f).find("(L12)"), std::string::npos);
}

// The bar is full at 12 dB of reduction and stays full beyond it; 3 dB fills a quarter.
TEST(OutputPanel, GainReductionBarAndReadout) {
  EXPECT_EQ(gr_fill(12.0f), 1.0f);
  EXPECT_EQ(gr_fill(30.0f), 1.0f);
  EXPECT_EQ(gr_fill(kNaN), 0.0f);
  EXPECT_FLOAT_EQ(gr_fill(3.0f), 0.25f);
  EXPECT_EQ(gr_readout(12.0f), "-12.0");
  // The reduction comes in as a positive number and is shown with a minus. What rounds to zero
  // loses that minus, so 0.04 does not read "-0.0".
  EXPECT_EQ(gr_readout(0.04f), "0.0");
  EXPECT_EQ(gr_readout(3.24f), "-3.2");
  EXPECT_EQ(gr_readout(kNaN), "0.0");
}

TEST(OutputPanel, ClipperLabelAndHover) {
  EXPECT_FALSE(clip_label_lit(false, 6.0f));
  EXPECT_FALSE(clip_label_lit(true, 0.1f));
  EXPECT_TRUE(clip_label_lit(true, 0.2f));
  EXPECT_TRUE(clip_hover(false, 6.0f).ends_with(" Click the power button to turn it on."));
  EXPECT_TRUE(clip_hover(true, 2.5f).ends_with(" Cutting up to 2.5 dB right now."));
  EXPECT_EQ(monitor_hover(kMonitorButtons[4]), "Monitor MONO: both channels summed to mono (check mono compatibility)");
}

// The bottom of the scale is shown as dashes from -69.9 down; -69.8 is the lowest value here that
// still gets a number.
TEST(LoudnessMeter, ValueTexts) {
  EXPECT_EQ(lufs_text(-69.8f), "-69.8");
  EXPECT_EQ(lufs_text(-69.9f), "--");
  EXPECT_EQ(lufs_text(-70.0f), "--");
  EXPECT_EQ(lufs_text(-14.23f), "-14.2");
  EXPECT_EQ(lufs_text(kNaN), "--");
}

TEST(NonFiniteValues, ReadAsSilence) {
  PanelLevels v;
  v.input = {kNaN, std::numeric_limits<float>::infinity()};
  v.gain_reduction_db = kNaN;
  v.latency_samples = -std::numeric_limits<float>::infinity();
  v.lufs = {kNaN, kNaN, kNaN};
  const PanelLevels s = sanitized(v);
  EXPECT_EQ(s.input[0], 0.0f);
  EXPECT_EQ(s.input[1], 0.0f);
  EXPECT_EQ(s.gain_reduction_db, 0.0f);
  EXPECT_EQ(s.latency_samples, 0.0f);
  // Loudness falls back to -70 and not to 0 like the others, because 0 would read as extremely
  // loud, while -70 shows as "--".
  EXPECT_EQ(s.lufs[2], -70.0f);
}

// The gain brings the peak to -9 dBFS, so a peak of 0.0 gives -9.0. A level of 1e-5 (-100 dB)
// already counts as no signal and yields a message without a value.
TEST(AutoGain, ResultsFromThePeakHold) {
  const ListenResult full = auto_gain_result(1.0f);
  ASSERT_TRUE(full.value);
  EXPECT_FLOAT_EQ(*full.value, -9.0f);
  EXPECT_EQ(full.line, "Auto gain: your peaks hit 0.0 dBFS, so I set Input to -9.0 dB.");
  // A peak of 0.01 is -40 dB and would need +31, so the result stops at the ceiling of 24.
  const ListenResult quiet = auto_gain_result(0.01f);
  ASSERT_TRUE(quiet.value);
  EXPECT_FLOAT_EQ(*quiet.value, 24.0f);
  for (const float none : {1e-5f, 0.0f, kNaN}) {
    const ListenResult r = auto_gain_result(none);
    EXPECT_FALSE(r.value);
    EXPECT_EQ(r.line, "Auto gain: I didn't hear any signal. Check your input and try again.");
  }
}

// The window lasts five seconds and one button both opens and cancels it. Started at 1.0 it would
// end at 6.0, so at 1.2 the remaining 4.8 s are shown as 5.
TEST(AutoGain, WindowStartsCountsDownCancelsAndFinishes) {
  ListenWindows w;
  EXPECT_EQ(auto_gain_label(w, 1.0), "AUTO GAIN");
  EXPECT_EQ(auto_gain_step(w, true, 1.0), ListenStep::started);
  EXPECT_EQ(auto_gain_label(w, 1.2), "SING... 5");
  EXPECT_EQ(auto_gain_step(w, false, 2.0), ListenStep::listening);
  EXPECT_EQ(auto_gain_step(w, true, 2.5), ListenStep::cancelled);
  // An end time of 0 means no window. Without that, the call at 9.0 would find the old end passed
  // and report a finish after a cancel.
  EXPECT_EQ(w.auto_gain_end, 0.0);
  EXPECT_EQ(auto_gain_step(w, false, 9.0), ListenStep::idle);
  auto_gain_step(w, true, 10.0);
  EXPECT_EQ(auto_gain_step(w, false, 14.9), ListenStep::listening);
  // The end itself counts as finished, and that is reported once: the next call is idle again, so
  // the result is not applied twice.
  EXPECT_EQ(auto_gain_step(w, false, 15.0), ListenStep::finished);
  EXPECT_EQ(auto_gain_step(w, false, 15.1), ListenStep::idle);
}

// The gate is set 8 dB above the mean and kept between -79 and -20: a mean of -70 gives -62, -100
// would give -92 and is raised to -79, and -20 would give -12 and is lowered to -20.
TEST(LearnNoise, ThresholdFromTheMeanLevel) {
  struct Case {
    float mean_db;
    float threshold;
  };
  for (const Case c : {Case{-70.0f, -62.0f}, Case{-100.0f, -79.0f}, Case{-20.0f, -20.0f}}) {
    const float mean = std::pow(10.0f, c.mean_db / 20.0f);
    // The function takes a sum and a count and forms the mean itself, so four frames of the same
    // level must give that level back.
    const ListenResult r = learn_noise_result(mean * 4.0f, 4);
    ASSERT_TRUE(r.value) << c.mean_db;
    EXPECT_NEAR(*r.value, c.threshold, 1e-3f);
  }
  EXPECT_EQ(learn_noise_result(std::pow(10.0f, -70.0f / 20.0f), 1).line,
            "Noise learned: room noise is about -70 dBFS, so I set the gate to -62 dB.");
  // A count of zero is answered with a message before any division takes place.
  const ListenResult none = learn_noise_result(0.0f, 0);
  EXPECT_FALSE(none.value);
  EXPECT_TRUE(none.line.starts_with("Learn Noise: no audio came through."));
}

// Listening lasts three seconds, from 1.0 to 4.0. The level passed with the opening click, 0.5, is
// not collected.
TEST(LearnNoise, SamplesOnePerFrameWhileListening) {
  ListenWindows w;
  EXPECT_EQ(learn_noise_step(w, true, 1.0, 0.5f), ListenStep::started);
  EXPECT_EQ(learn_noise_label(w, 1.5), "QUIET... 3");
  learn_noise_step(w, false, 1.1, 0.25f);
  learn_noise_step(w, false, 1.2, kNaN);
  // The NaN frame counts as a frame of silence: it raises the count to 2 but adds nothing to the
  // sum, which would otherwise stay NaN to the end.
  EXPECT_EQ(w.learn_noise_count, 2u);
  EXPECT_FLOAT_EQ(w.learn_noise_sum, 0.25f);
  EXPECT_EQ(learn_noise_step(w, false, 4.0, 0.25f), ListenStep::finished);
  EXPECT_EQ(learn_noise_step(w, true, 5.0, 0.0f), ListenStep::started);
  EXPECT_EQ(learn_noise_step(w, true, 5.5, 0.0f), ListenStep::cancelled);
}

// The current value is samples divided by rate: 1690 / 48000 is 35.2 ms. A rate of zero or NaN
// must still give a readable text.
TEST(SettingsBody, LatencyReadoutAndTextSizes) {
  EXPECT_EQ(latency_readout(0, 1690.0f, 48000.0f),
            "~35 ms \u00b7 best quality, all voices (DAW compensates on playback) \u00b7 current 35.2 ms");
  EXPECT_TRUE(latency_readout(1, 0.0f, 48000.0f).ends_with(" \u00b7 current 0.0 ms"));
  EXPECT_TRUE(latency_readout(7, 0.0f, 0.0f).starts_with("~15 ms"));
  EXPECT_TRUE(latency_readout(0, kNaN, kNaN).ends_with("current 0.0 ms"));
  EXPECT_EQ(latency_hover(1), "Live: ~23 ms \u00b7 for tracking, voices down to ~G2");
  // A scale of 1.15 falls between two of the offered sizes, so no button may light; counting over
  // all of them shows that neither neighbour claims it.
  int lit = 0;
  for (const float s : kTextScales) lit += text_scale_lit(1.15f, s) ? 1 : 0;
  EXPECT_EQ(lit, 0);
  EXPECT_TRUE(text_scale_lit(1.1f, kTextScales[2]));
  EXPECT_EQ(text_size_hover(1.1f),
            "Text size 110%: makes every label and readout in CT KAVO bigger or smaller. Saved for all your projects.");
}

// PERFORM toggles, and both opening and closing it clear the other pages. MATCH opens alone and
// closes everything with it. MIXER and HISTORY leave PERFORM open and replace each other; MIXER
// also keeps MATCH.
TEST(SceneRules, PageButtonsChangeTheirFlags) {
  struct Case {
    PageFlags before;
    PageButton button;
    PageFlags after;
  };
  // These two are filled by position, so a change in the order of the PageFlags fields changes
  // their meaning without a compile error.
  PageFlags all_open{true, true, true, true, true, true, true, false};
  PageFlags with_return{true, false, false, false, false, false, false, true};
  const std::vector<Case> cases{
      {{}, PageButton::perform, {.perform = true}},
      {{.perform = true}, PageButton::perform, {}},
      {with_return, PageButton::perform, {.perform = true}},
      {{.back_to_perform = true}, PageButton::perform, {.perform = true}},
      {all_open, PageButton::perform, {}},
      {{.match = true, .mixer = true}, PageButton::match, {}},
      {{.perform = true, .settings = true}, PageButton::match, {.match = true}},
      {{.perform = true, .match = true, .history = true},
       PageButton::mixer,
       {.perform = true, .match = true, .mixer = true}},
      {{.perform = true, .mixer = true, .presets = true}, PageButton::history, {.perform = true, .history = true}},
      {{.history = true}, PageButton::history, {}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(page_button_click(cases[i].before, cases[i].button), cases[i].after) << i;
  }
}

// The flash repeats every half second and is lit for about the first 0.3 s of it: dark at 0.31 and
// 0.49, lit again at 0.51.
TEST(SceneRules, PerformFlash) {
  EXPECT_TRUE(perform_flash_on(0.0));
  EXPECT_TRUE(perform_flash_on(0.29));
  EXPECT_FALSE(perform_flash_on(0.31));
  EXPECT_FALSE(perform_flash_on(0.49));
  EXPECT_TRUE(perform_flash_on(0.51));
}

TEST(SceneRules, TemplatePacks) {
  const auto& packs = chain_template_packs();
  // Asserted because the checks below index up to 20. They also pin the order of the list, so a
  // new pack placed in the middle moves these numbers.
  ASSERT_EQ(packs.size(), 21u);
  EXPECT_EQ(packs[0].pack, "Afro / Latin Pack");
  // The presets of a pack stand in the order of the scenes, Verse, Hook, Bridge, Ad-Lib, so index
  // 2 is the one for the Bridge.
  EXPECT_EQ(packs[5].presets[2], "Choir of One");
  EXPECT_EQ(packs[20].pack, "Trap Pack");
  EXPECT_EQ(packs[20].presets[0], "Atlanta Trap Auto-Tune");
  EXPECT_EQ(template_loaded_line(packs[20]), "Loaded the Trap Pack: Verse, Hook, Bridge and Ad-Lib scenes are ready.");
  EXPECT_EQ(template_row_hover(packs[11]),
            "Lo-Fi Pack: Verse = Soft, Hook = Vintage Tape Slap, Bridge = Telephone, Ad-Lib = Reverse Swell");
}

}  // namespace
}  // namespace kavo::editor
