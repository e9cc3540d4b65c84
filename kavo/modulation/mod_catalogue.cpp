/*
 * Builds modulation setups by running small edit functions over a default ModConfig. One table
 * feeds the browsable catalogue, whose entries keep the short default lists; a second table maps
 * factory preset names to a catalogue entry, an edit function or both, and its results are always
 * completed to full slot counts. The edit functions mostly replace the route list, and those meant
 * to extend a catalogue entry append to it instead. The tables refer to each other, to step
 * patterns and to curves by name or position, so renaming or reordering rows changes what a setup
 * contains.
 */
#include "kavo/modulation/mod_catalogue.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <utility>

#include "kavo/modulation/builtin_shapes.h"
#include "kavo/modulation/mod_library.h"
#include "kavo/modulation/mod_sources.h"
#include "kavo/modulation/step_patterns.h"
#include "kavo/text/caseless.h"

namespace kavo::modulation {

namespace {

constexpr std::string_view kInitDesc = "No modulation: every source and routing cleared, a clean start.";

// Rows of step_patterns().
constexpr std::size_t kTranceRow = 2;
constexpr std::size_t kStutterEndRow = 4;

// The curve presets used by the tables here. None leaves the route's curve as ModRoute constructs
// it; the others are fetched by fixed position in curve_presets(), so inserting a row there before
// position 5 would give OnlyLoud a different curve.
enum class Curve { None, Inverted, OnlyLoud, OneWay };

// Sets only target, source, depth and, if asked for, the curve; other ModRoute fields keep their
// defaults. The sign of the depth gives the direction: -0.25 on "rev" makes a rising source pull
// the reverb down.
ModRoute route(std::string_view target, std::uint8_t source, float depth, Curve curve = Curve::None) {
  ModRoute r;
  r.target = std::string(target);
  r.src = source;
  r.depth = depth;
  switch (curve) {
    case Curve::None:
      break;
    case Curve::Inverted:
      r.curve = curve_preset_points(kCurveInverted);
      break;
    case Curve::OnlyLoud:
      r.curve = curve_preset_points(kCurveOnlyLoud);
      break;
    case Curve::OneWay:
      r.curve = curve_preset_points(kCurveOneWay);
      break;
  }
  return r;
}

// The initialiser is positional, so it must follow the order of LfoDef's members: shape, sync,
// division, rate, phase, points, retrigger. Both a division and a rate in hz are stored, with sync
// switched on.
LfoDef synced_lfo(std::vector<GPoint> points, float hz, std::uint8_t shape, std::uint8_t div_pos) {
  return LfoDef{shape, true, div_pos, hz, 0.0f, std::move(points), false};
}

// A slot the setup does not have is ignored without notice. The uncompleted default has LFO slots
// 0 to 3, so an edit of slot 4 takes effect only on a completed setup.
void set_lfo(ModConfig& cfg, std::size_t slot, LfoDef def) {
  if (slot < cfg.lfo.size()) cfg.lfo[slot] = std::move(def);
}

// A named step row over the first values of sequencer 1; its later values stay.
void gate_first_sequencer(ModConfig& cfg, std::size_t row, float glide) {
  if (cfg.seq.empty()) return;
  SeqDef& s = cfg.seq[0];
  const auto patterns = step_patterns();
  const auto& values = patterns[row].values;
  // The copy stops at the shorter of the two lists, so the sequencer's value list never changes
  // length and a long pattern cannot write past its end.
  std::copy_n(values.begin(), std::min(values.size(), s.vals.size()), s.vals.begin());
  s.div = division::sixteenth;
  s.glide = glide;
}

// ---- the twelve classics ----------------------------------------------------

using Build = void (*)(ModConfig& cfg);

// One hand-made entry. The build member is a plain function pointer, which lets the whole table be
// constexpr; unused places in needs are empty views by initialisation.
struct ClassicRow {
  std::string_view name;
  std::string_view desc;
  std::array<std::string_view, 3> needs;  // empty ends the list
  Build build;
};

void breathing_reverb(ModConfig& c) {
  c.env_release = 250.0f;
  c.routes = {route("rev", src::envelope, -0.25f)};
}
void word_throw_echo(ModConfig& c) {
  c.onset_decay = 450.0f;
  c.routes = {route("dly", src::onset, 0.35f)};
}
void beat_pumped_space(ModConfig& c) { c.routes = {route("rev", src::beat, -0.2f), route("dly", src::beat, -0.2f)}; }
// The inverted curve turns a step of 1 into 0 and a step of 0 into 1. Together with the negative
// depth this pulls "out" down on the low steps and leaves the high ones alone.
void trance_gate(ModConfig& c) {
  gate_first_sequencer(c, kTranceRow, 0.08f);
  c.routes = {route("out", seq_source(0), -0.5f, Curve::Inverted)};
}
// Slots count from 0, so slot 3 is LFO 4, and the index given to lfo_source must match the one
// given to set_lfo. All three routes share this one ramp, so they rise and restart together.
void rising_build(ModConfig& c) {
  set_lfo(c, 3, synced_lfo({{0.0f, 0.0f}, {1.0f, 1.0f}}, 0.25f, wave::ramp_up, division::bars4));
  const std::uint8_t lfo4 = lfo_source(3);
  c.routes = {route("hpf", lfo4, 0.12f, Curve::OneWay), route("rev", lfo4, 0.2f, Curve::OneWay),
              route("dly", lfo4, 0.15f, Curve::OneWay)};
}
void bright_high_notes(ModConfig& c) { c.routes = {route("air", src::pitch, 0.12f), route("pres", src::pitch, 0.06f)}; }
void grit_when_loud(ModConfig& c) {
  c.routes = {route("drive", src::envelope, 0.3f, Curve::OnlyLoud),
              route("dist", src::envelope, 0.15f, Curve::OnlyLoud)};
}
// Uses two independent movements: LFO 3 drives "lofi" over a bar, while the smoothed random source
// drives "tilt" in half-note time. The factory setup "Tape Wobble Dream" builds on this entry, so
// changes here reach it too.
void lofi_wobble(ModConfig& c) {
  set_lfo(c, 2, synced_lfo(shape_points(wave::sine), 0.5f, wave::sine, division::bar));
  c.rand_sync = true;
  c.rand_div = division::half;
  c.rand_smooth = 1.0f;
  c.routes = {route("lofi", lfo_source(2), 0.18f, Curve::OneWay), route("tilt", src::random, 0.08f)};
}
void wide_on_the_hook(ModConfig& c) {
  c.routes = {route("wmid", src::morph_x, 0.2f), route("dbl", src::morph_x, 0.3f)};
}
void mod_wheel_space(ModConfig& c) {
  c.routes = {route("rev", src::mod_wheel, 0.4f), route("dly", src::mod_wheel, 0.3f)};
}
void drifting_chorus(ModConfig& c) {
  c.rand_sync = true;
  c.rand_div = division::bar;
  c.rand_smooth = 1.0f;
  c.routes = {route("cho", src::random, 0.25f, Curve::OneWay)};
}
void stutter_ends(ModConfig& c) {
  gate_first_sequencer(c, kStutterEndRow, 0.05f);
  c.routes = {route("out", seq_source(0), -0.6f, Curve::Inverted)};
}

// These use only the slots an uncompleted default setup holds (LFOs 1 to 4,
// sequencer 1), because they are not completed.
constexpr ClassicRow kClassics[] = {
    {"Breathing Reverb",
     "The reverb pulls back while you sing and blooms in the gaps (classic ducked verb).",
     {"s_on", "rev_on"},
     breathing_reverb},
    {"Word Throw Echo",
     "Each new word throws a short echo, then it fades before the next line.",
     {"s_on", "dly_on"},
     word_throw_echo},
    {"Beat-Pumped Space",
     "Reverb and delay duck on every kick from the sidechain beat.",
     {"s_on", "rev_on", "dly_on"},
     beat_pumped_space},
    {"Trance Gate 1/16",
     "The vocal chops in a 16th-note trance pattern (Step Seq 1 on the output level).",
     {},
     trance_gate},
    {"Rising Build (4 Bars)",
     "Over 4 bars the vocal thins out and the space grows, for a build into a drop.",
     {"s_on", "rev_on", "dly_on"},
     rising_build},
    {"Bright High Notes",
     "Higher notes get more air and presence, lower notes stay warm.",
     {"e_on"},
     bright_high_notes},
    {"Grit When Loud",
     "Only the loud, belted notes get extra saturation and distortion.",
     {"e_on", "f_on"},
     grit_when_loud},
    {"Lo-Fi Wobble", "A slow tape-style wobble: lo-fi breathes and the tone drifts.", {"f_on", "e_on"}, lofi_wobble},
    {"Wide on the Hook",
     "The vocal gets wider and the doubler grows as the morph dot moves right (Verse -> Hook).",
     {"i_on", "dbl_on"},
     wide_on_the_hook},
    {"Mod Wheel Space",
     "Push the mod wheel for more reverb and echo while you perform.",
     {"s_on", "rev_on", "dly_on"},
     mod_wheel_space},
    {"Drifting Chorus", "The chorus drifts in and out at random, never the same twice.", {"f_on"}, drifting_chorus},
    {"Stutter Ends", "The last beat of each bar stutters (Step Seq 1 on the output level).", {}, stutter_ends},
};
static_assert(std::size(kClassics) == 12);

// ---- the factory presets of the category "Modulation" -----------------------

struct FactorySetupRow {
  std::string_view name;       // the factory preset's name
  std::string_view catalogue;  // the catalogue entry it starts from; empty: the completed default
  Build build;                 // its own changes; null: none. Routes it adds after a catalogue entry's go last.
};

void adlib_sweep(ModConfig& c) {
  set_lfo(c, 0, synced_lfo({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}, 0.5f, wave::triangle, division::bar));
  c.onset_decay = 400.0f;
  c.routes = {route("hpf", lfo_source(0), 0.18f), route("dly", src::onset, 0.3f)};
}
void circling_echoes(ModConfig& c) {
  set_lfo(c, 1, synced_lfo(shape_points(wave::sine), 0.25f, wave::sine, division::bars2));
  c.routes = {route("pndl", lfo_source(1), 0.45f)};
}
// Needs the completed setup it is given, because slot 4 lies past the four default LFOs. Appending
// keeps the "lofi" and "tilt" routes of "Lo-Fi Wobble" in front; assigning the list would drop
// them.
void tape_wobble_dream(ModConfig& c) {
  set_lfo(c, 4, synced_lfo(shape_points(wave::sine), 0.25f, wave::sine, division::bars2));
  c.routes.push_back(route("cho", lfo_source(4), 0.15f, Curve::OneWay));
}
void mod_wheel_performer(ModConfig& c) {
  c.routes = {route("rev", src::mod_wheel, 0.4f), route("dly", src::mod_wheel, 0.3f),
              route("drive", src::aftertouch, 0.25f), route("air", src::pitch_bend, 0.1f)};
}
// Adds the doubler to the chorus route already there. Both read the same random source, so they
// keep the one-bar timing and smoothing that drifting_chorus has set.
void drifting_chorus_pad(ModConfig& c) { c.routes.push_back(route("dbl", src::random, 0.15f, Curve::OneWay)); }
void breathing_space_lead(ModConfig& c) {
  c.env_release = 250.0f;
  c.onset_decay = 450.0f;
  c.routes = {route("rev", src::envelope, -0.25f), route("dly", src::onset, 0.3f)};
}

// The second column is looked up by exact name at run time. A name that matches no catalogue entry
// gives the completed default setup rather than an error, so renaming a classic means changing it
// here as well.
constexpr FactorySetupRow kFactorySetups[] = {
    {"Belt Grit", {}, grit_when_loud},
    {"Ad-lib Sweep", {}, adlib_sweep},
    {"Beat Pump Rap", "Beat-Pumped Space", nullptr},
    {"Circling Echoes", {}, circling_echoes},
    {"Trance Gate Hook", "Trance Gate 1/16", nullptr},
    {"Stutter Bar Ends", "Stutter Ends", nullptr},
    {"Tape Wobble Dream", "Lo-Fi Wobble", tape_wobble_dream},
    {"Build to the Drop", "Rising Build (4 Bars)", nullptr},
    {"Bright High Notes", "Bright High Notes", nullptr},
    {"Mod Wheel Performer", {}, mod_wheel_performer},
    {"Drifting Chorus Pad", "Drifting Chorus", drifting_chorus_pad},
    {"Breathing Space Lead", {}, breathing_space_lead},
};
static_assert(std::size(kFactorySetups) == 12);

ModConfig completed(ModConfig cfg) {
  fill_mod_config(cfg);
  return cfg;
}

}  // namespace

// The edit runs on the short default lists, and the result is left uncompleted. The category
// depends only on the name, so any name but "INIT" is filed under the classics.
ModPreset make_catalogue_entry(std::string_view name, std::string_view desc, std::span<const std::string_view> needs,
                               const std::function<void(ModConfig&)>& build) {
  ModPreset p;
  p.name = std::string(name);
  p.desc = std::string(desc);
  p.cfg = default_mod_config();
  if (build) build(p.cfg);
  p.needs.assign(needs.begin(), needs.end());
  if (name != kInitPresetName) p.category = std::string(kClassicsCategory);
  return p;
}

std::vector<ModPreset> mod_catalogue() {
  std::vector<ModPreset> list;
  list.reserve(1 + std::size(kClassics));
  list.push_back(make_catalogue_entry(kInitPresetName, kInitDesc, {}, nullptr));

  for (const ClassicRow& row : kClassics) {
    // The first empty view marks the end of the needs: {"s_on", "rev_on"} gives a span of two, a
    // row with {} gives an empty one, and a full row of three runs to the end of the array.
    const auto end = std::find(row.needs.begin(), row.needs.end(), std::string_view{});
    list.push_back(make_catalogue_entry(row.name, row.desc, std::span(row.needs.begin(), end), row.build));
  }

  // The names are gathered before the library is generated, so that it is told which ones "INIT"
  // and the classics already use.
  std::vector<std::string> taken;
  taken.reserve(list.size());
  for (const auto& p : list) taken.push_back(p.name);
  std::vector<ModPreset> library = build_mod_preset_library(taken);
  list.reserve(list.size() + library.size());
  std::move(library.begin(), library.end(), std::back_inserter(list));

  // "INIT" stays in front; names equal but for case keep the order they were made in.
  if (list.size() > 2)
    std::stable_sort(list.begin() + 1, list.end(),
                     [](const ModPreset& a, const ModPreset& b) { return text::name_less(a.name, b.name); });
  return list;
}

// Builds the whole catalogue for one lookup and moves the match out of that local list. A miss and
// "INIT" give the same result, so the caller cannot tell them apart.
ModConfig find_catalogue_preset(std::string_view name) {
  std::vector<ModPreset> list = mod_catalogue();
  const auto it = std::find_if(list.begin(), list.end(), [&](const ModPreset& p) { return p.name == name; });
  return completed(it != list.end() ? std::move(it->cfg) : default_mod_config());
}

// For "Tape Wobble Dream" this fetches the completed "Lo-Fi Wobble" and lets tape_wobble_dream
// fill LFO slot 4 and append a route. "Belt Grit" names no catalogue entry, so it starts from the
// completed default and the catalogue is not built.
std::optional<ModConfig> catalogue_preset_config(std::string_view name) {
  const auto row = std::find_if(std::begin(kFactorySetups), std::end(kFactorySetups),
                                [&](const FactorySetupRow& r) { return r.name == name; });
  if (row == std::end(kFactorySetups)) return std::nullopt;
  ModConfig cfg = row->catalogue.empty() ? completed(default_mod_config()) : find_catalogue_preset(row->catalogue);
  if (row->build != nullptr) row->build(cfg);
  // Completing again changes nothing in lists that are already full; it keeps the full sizes
  // guaranteed whatever an edit function has done to them.
  return completed(std::move(cfg));
}

}  // namespace kavo::modulation
