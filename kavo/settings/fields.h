// The binding table of the settings record: every field of every record in its text order,
// with the parameter it is read from and how the parameter's plain value becomes the field.
// The text form (settings_text.cpp) writes the records by walking these tables, and the
// snapshot (snapshot.cpp) fills them by walking the same tables; the fields marked `derived`
// are filled by the named rules in snapshot.cpp, which need more than one parameter, a
// persisted value or a constant.
//
// A new parameter that only feeds one field is one row here. The order of the rows is the
// order of the text, which the take hash depends on: append nothing in the middle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "kavo/params/ids.h"
#include "kavo/settings/settings.h"

namespace kavo::settings::fields {

// How a parameter's plain value becomes a field.
enum class Read : std::uint8_t {
  // No scaling or limit here, so the field has to take the parameter's own units. fits() accepts a
  // double as well as a float for this rule.
  Plain,     // the value itself (float)
  // A parameter of 35 gives 0.35, and a signed one keeps its sign: -50 gives -0.5. Values above
  // 100 are not cut off, so 150 gives 1.5.
  Percent,   // the value / 100 (float)
  Bool,      // value >= 0.5
  Int,       // rounded, saturated to 32 bits
  // Differs from IndexPos on negatives only. Code that uses such a field as a table position has
  // to check the upper end, which catches the wrapped negatives as well.
  Index,     // rounded and widened with its sign: a negative value reads as a huge index
  IndexPos,  // rounded, negatives read as 0
  // The one rule that uses lo and hi; both ends are included.
  Clamped,   // rounded and clamped to lo..hi (an index, a byte or an integer)
  // Such a row has no parameter behind it, and fits() rejects one that names a source. It still
  // keeps its place in the text.
  Zero,      // the empty value; the block step fills it in when it applies
  // The row itself has no source. The parameters come from the rows of the inner table, which are
  // shifted by the element number when the field is an array.
  Nested,    // a record (or an array of records) read through its own table
  // Also the default of Rule, so a rule left blank claims no parameter instead of silently reading
  // one.
  Derived,   // filled by a named rule of the snapshot
};

// How one row is read. The member order matters, because the constants below and clamped() fill
// the struct by position. Outside Clamped the limits stay 0 and have no meaning.
struct Rule {
  Read read = Read::Derived;
  std::int32_t lo = 0;
  std::int32_t hi = 0;
};

// These constants keep a row short and put the rule at the same spot in it, after the member
// pointers and before the source.
inline constexpr Rule plain{Read::Plain};
inline constexpr Rule percent{Read::Percent};
inline constexpr Rule boolean{Read::Bool};
inline constexpr Rule integer{Read::Int};
inline constexpr Rule index{Read::Index};
inline constexpr Rule index_pos{Read::IndexPos};
inline constexpr Rule zero{Read::Zero};
inline constexpr Rule nested{Read::Nested};
inline constexpr Rule derived{Read::Derived};
// Does not check that lo is at or below hi; fits() does that at compile time for the tables it is
// run on. With clamped(4, 15) a value of 2 gives 4 and a value of 20 gives 15.
constexpr Rule clamped(std::int32_t lo, std::int32_t hi) { return {Read::Clamped, lo, hi}; }
// The range of an unsigned 8-bit field, so the rounded value cannot wrap when it is stored. It
// serves fields whose meaning has no tighter limit in this table.
inline constexpr Rule byte = clamped(0, 255);

// Where a field's parameter sits in the set's own table. An element k of an array (of the
// record, or of the field itself) reads the parameter `base + k * stride`.
struct Source {
  // own_count is one past the usable positions and stands for "no parameter". fits() tests base <
  // own_count to tell a row with a source from one without, so a row that names no source must
  // keep this default.
  std::size_t base = params::own_count;
  // The distance between the parameters of neighbouring elements, counted in table positions. With
  // 0 each element would read the same parameter.
  std::size_t stride = 0;
  // No bounds check: the caller must keep k within the array. For P("pad1"), whose stride is 1,
  // at(7) is the position of "pad8"; for P("rb_on", 6), at(1) is the position of "rc_on".
  constexpr std::size_t at(std::size_t k) const { return base + k * stride; }
};

// A top-level identifier; a run of them (`stride` apart) when the field is an array.
consteval Source P(std::string_view id, std::size_t stride = 1) { return {params::pid(id), stride}; }
// An inner identifier of a nested parameter group, element 1 upwards.
consteval Source E(params::Group g, std::string_view inner) {
  // Looks up element 1 only. The later elements are reached through the stride, so the group's
  // elements must follow one another in the table with the same inner order.
  const std::size_t i = params::own_index(g, inner, 1);
  // This runs at compile time, where reaching a throw is an error. A misspelt inner identifier
  // therefore stops the build instead of leaving a row that looks as if it had no source.
  if (i >= params::own_count) throw "unknown array identifier";
  // One whole element is as long as its list of inner identifiers. In a group with 8 of them,
  // element k = 2 of a field reads base + 16.
  return {i, params::group_def(g)->inner.size()};
}

// A field of a record, or of a slice the record holds (`Mid`): the text stays flat while
// the record groups its fields by the section that reads them.
template <class Rec, class T, class Mid = Rec>
struct Field {
  using Record = Rec;
  using Type = T;
  // A view, not a copy. The tables pass string literals, which live as long as the program, so a
  // name built at run time must not be put here.
  std::string_view name;
  // The way into the slice, or a null placeholder when the field sits directly in the record. The
  // placeholder keeps the same five members in both forms, so both row() functions can fill them
  // by position.
  std::conditional_t<std::is_same_v<Mid, Rec>, std::nullptr_t, Mid Rec::*> slice;
  // Points into Mid, which is the record itself when there is no slice. Its type fixes T, which is
  // what fits() compares with the rule.
  T Mid::*member;
  // Says how to fill the field. It is plain data and not part of the type, so rows that differ
  // only in rule or source share one visitor instantiation.
  Rule rule;
  // Left out for zero, nested and derived rows, which gives the "no parameter" base that fits()
  // expects of them.
  Source src{};

  // Gives the field inside r by reference, so a visitor can fill it without knowing whether a
  // slice lies between. For "hpf" it goes from the Settings to its cleanup slice and from there to
  // hpf.
  constexpr T& of(Rec& r) const {
    // The choice has to be made at compile time: without a slice the member `slice` is a
    // nullptr_t, and the two-step access below would not compile for it.
    if constexpr (std::is_same_v<Mid, Rec>)
      return r.*member;
    else
      return (r.*slice).*member;
  }
  // The same access for a reader of the record: a const record gives a const field, so a walk that
  // only writes text cannot change it.
  constexpr const T& of(const Rec& r) const {
    if constexpr (std::is_same_v<Mid, Rec>)
      return r.*member;
    else
      return (r.*slice).*member;
  }
};

// Builds a row for a field directly in the record. Rec and T are deduced from the member pointer,
// so a row cannot state a type that differs from the field's own.
template <class Rec, class T>
constexpr Field<Rec, T> row(std::string_view name, T Rec::*member, Rule rule, Source src = {}) {
  // The null fills the slice position, since Mid is Rec here.
  return {name, nullptr, member, rule, src};
}
// Builds a row for a field inside a slice. The two overloads are told apart by the third argument,
// a Rule above and a second member pointer here. The template parameters are in the order Rec,
// Mid, T, while Field takes Rec, T, Mid.
template <class Rec, class Mid, class T>
constexpr Field<Rec, T, Mid> row(std::string_view name, Mid Rec::*slice, T Mid::*member, Rule rule, Source src = {}) {
  return {name, slice, member, rule, src};
}

// The table of a record type: its name in the text, and `each(v)`, which calls `v` with its
// rows in order. A visitor is instantiated once per kind of row, not once per row, and the
// rows need no heterogeneous container: a record of a few hundred fields stays cheap to
// compile however often it is walked.
template <class Rec>
struct Table;

// True when a Table has been specialised for T. The general template is only declared, so for
// other types the name cannot be found and the answer is false, not an error. A table must be
// specialised before the first question about its type, as the answer may not change later.
template <class T>
concept Tabled = requires {
  Table<T>::name;
};

using params::Group;

// ---- the nested records ----------------------------------------------------------------------

template <>
struct Table<Band> {
  // One element of the EQ's band array. The sources below name band 1, and the band's position in
  // the array selects the others through the stride that E() gives.
  static constexpr std::string_view name = "Band";
  // The visitor is taken by value, so results must go through references it captures, as
  // table_fits() and row_count() do. It must be generic, because rows of different field types are
  // different types. Being constexpr, the same walk works at compile time and at run time.
  template <class Visit>
  static constexpr void each(Visit v) {
    v(row("on", &Band::on, boolean, E(Group::EqBand, "on")));
    // Not clamped here: an out-of-range choice reaches the field, and the code that picks the band
    // type has to deal with it.
    v(row("kind", &Band::kind, index, E(Group::EqBand, "t")));
    v(row("freq", &Band::freq, plain, E(Group::EqBand, "f")));
    v(row("gain", &Band::gain, plain, E(Group::EqBand, "g")));
    v(row("q", &Band::q, plain, E(Group::EqBand, "q")));
    v(row("dyn_on", &Band::dyn_on, boolean, E(Group::EqBand, "dyn")));
    v(row("dyn_thr", &Band::dyn_thr, plain, E(Group::EqBand, "dthr")));
    v(row("dyn_range", &Band::dyn_range, plain, E(Group::EqBand, "drng")));
  }
};

template <>
struct Table<HarmVoice> {
  // One harmony voice out of the `harm` array of TuneSettings. Only the interval comes straight
  // from one parameter; the other four need a rule that sees more or converts differently.
  static constexpr std::string_view name = "HarmVoice";
  template <class Visit>
  static constexpr void each(Visit v) {
    v(row("on", &HarmVoice::on, derived));  // the harmony switch and the voice's own
    // Int keeps the sign, so an interval below the lead stays negative, where Index would turn it
    // into a huge number.
    v(row("interval", &HarmVoice::interval, integer, E(Group::HarmonyVoice, "hint")));
    v(row("formant", &HarmVoice::formant, derived));  // with the gender shift
    v(row("level", &HarmVoice::level, derived));      // dB to gain, silent at the bottom
    v(row("scale", &HarmVoice::scale, derived));      // 0 follow, 1 scale, 2 chromatic
  }
};

template <>
struct Table<TuneSettings> {
  // The record that the TUNE stage hands to its tracker. The octave levels are fractions (60 gives
  // 0.6), while shift and the formants keep the units of their parameters.
  static constexpr std::string_view name = "TuneSettings";
  template <class Visit>
  static constexpr void each(Visit v) {
    v(row("enabled", &TuneSettings::enabled, boolean, P("t_on")));
    v(row("harm_enabled", &TuneSettings::harm_enabled, derived));
    v(row("mask", &TuneSettings::mask, derived));
    v(row("speed", &TuneSettings::speed, plain, P("speed")));
    v(row("amount", &TuneSettings::amount, percent, P("amt")));
    v(row("humanize", &TuneSettings::humanize, plain, P("human")));
    v(row("shift", &TuneSettings::shift, plain, P("shift")));
    v(row("formant", &TuneSettings::formant, plain, P("formant")));
    v(row("oct_down", &TuneSettings::oct_down, percent, P("octdn")));
    v(row("oct_up", &TuneSettings::oct_up, percent, P("octup")));
    v(row("oct_down_formant", &TuneSettings::oct_down_formant, plain, P("octdnf")));
    v(row("oct_up_formant", &TuneSettings::oct_up_formant, plain, P("octupf")));
    // The same parameter "key" also feeds ArpSettings::key, but under another rule. A value of 12
    // stays 12 here and becomes 11 there, so the two fields agree only within 0 to 11.
    v(row("key", &TuneSettings::key, index, P("key")));
    // An array of HarmVoice, walked through the table above once per voice. The row adds no
    // source, because the inner rows already carry theirs.
    v(row("harm", &TuneSettings::harm, nested));
    v(row("harm_scale_mode", &TuneSettings::harm_scale_mode, boolean, P("hmode")));
    v(row("harm_human", &TuneSettings::harm_human, percent, P("hhum")));
    // Not bound to a parameter: the snapshot leaves it empty, so a record taken straight from the
    // parameters holds no notes.
    v(row("held", &TuneSettings::held, zero));
    v(row("midi_tune", &TuneSettings::midi_tune, boolean, P("tmidi")));
    v(row("harm_midi", &TuneSettings::harm_midi, boolean, P("hmidi")));
    v(row("vib_depth", &TuneSettings::vib_depth, plain, P("vibd")));
    v(row("vib_rate", &TuneSettings::vib_rate, plain, P("vibr")));
    v(row("vib_delay", &TuneSettings::vib_delay, plain, P("vibdl")));
    v(row("transition", &TuneSettings::transition, plain, P("trans")));
    // Like `held`, this and the next row are state of the running block. Their rows stay in the
    // table because the text has a line for them even when they are empty.
    v(row("arp_notes", &TuneSettings::arp_notes, zero));
    v(row("force_voices", &TuneSettings::force_voices, zero));
  }
};

template <>
struct Table<ArpStep> {
  // The rows name no parameter, since the steps are stored together in one persisted field. The
  // table still fixes the names and the order in which a step is written.
  static constexpr std::string_view name = "ArpStep";
  template <class Visit>
  static constexpr void each(Visit v) {
    v(row("on", &ArpStep::on, derived));
    v(row("vel", &ArpStep::vel, derived));
    v(row("oct", &ArpStep::oct, derived));
    v(row("semi", &ArpStep::semi, derived));
    v(row("tie", &ArpStep::tie, derived));
    v(row("glide", &ArpStep::glide, derived));
  }
};

template <>
struct Table<ArpSettings> {
  // Mixes three kinds of rows: settings read from parameters, state that the block step fills in
  // (held, played, played_n), and values built by a named rule (steps, mask).
  static constexpr std::string_view name = "ArpSettings";
  template <class Visit>
  static constexpr void each(Visit v) {
    v(row("on", &ArpSettings::on, boolean, P("arp_on")));
    // Clamping makes the field one of four choices whatever the parameter holds, so -1 gives 0 and
    // 7 gives 3.
    v(row("source", &ArpSettings::source, clamped(0, 3), P("arpsrc")));
    v(row("root", &ArpSettings::root, clamped(0, 11), P("arprt")));
    v(row("chord", &ArpSettings::chord, byte, P("arpch")));
    // Signed and not limited here, so octaves below stay negative.
    v(row("octave", &ArpSettings::octave, integer, P("arpoct")));
    v(row("auto_chord", &ArpSettings::auto_chord, boolean, P("arpac")));
    v(row("dir", &ArpSettings::dir, byte, P("arpdir")));
    // The lowest allowed value is 4, not 0. An empty or too small parameter therefore gives 4, and
    // a reader may count on 4 to 15.
    v(row("rate", &ArpSettings::rate, clamped(4, 15), P("arprat")));
    v(row("gate", &ArpSettings::gate, percent, P("arpgat")));
    v(row("swing", &ArpSettings::swing, percent, P("arpsw")));
    // Starts at 1, as does the voice count below, so neither can be 0.
    v(row("range", &ArpSettings::range, clamped(1, 4), P("arprng")));
    v(row("voices", &ArpSettings::voices, clamped(1, 4), P("arpvc")));
    v(row("spread", &ArpSettings::spread, percent, P("arpspr")));
    v(row("glide_ms", &ArpSettings::glide_ms, plain, P("arpgli")));
    v(row("mix", &ArpSettings::mix, percent, P("arpmix")));
    v(row("formant", &ArpSettings::formant, plain, P("arpfmt")));
    // Keeps the count between 1 and 32. A parameter of 0 gives one step, so a reader that wraps
    // its position at this count does not meet a pattern of length 0.
    v(row("n_steps", &ArpSettings::n_steps, clamped(1, 32), P("arpsn")));
    // Derived rather than nested, although ArpStep has a table: the steps come from one stored
    // field, not from a run of parameters that inner rows could name.
    v(row("steps", &ArpSettings::steps, derived));  // the "arp-grid" field over the built-in step
    v(row("held", &ArpSettings::held, zero));
    v(row("played", &ArpSettings::played, zero));
    v(row("played_n", &ArpSettings::played_n, zero));
    // Held to the twelve pitch classes, which the row for the same parameter in TuneSettings does
    // not do.
    v(row("key", &ArpSettings::key, clamped(0, 11), P("key")));
    v(row("mask", &ArpSettings::mask, derived));
    v(row("free", &ArpSettings::free, boolean, P("arpfree")));
    v(row("sib_pass", &ArpSettings::sib_pass, percent, P("arpsib")));
    v(row("map_style", &ArpSettings::map_style, byte, P("arpmap")));
    v(row("guard", &ArpSettings::guard, plain, P("arpgrd")));
    v(row("atk_ms", &ArpSettings::atk_ms, plain, P("arpatk")));
    v(row("dec_ms", &ArpSettings::dec_ms, plain, P("arpdec")));
    v(row("sus", &ArpSettings::sus, percent, P("arpsus")));
    v(row("rel_ms", &ArpSettings::rel_ms, plain, P("arprel")));
    v(row("tone_hz", &ArpSettings::tone_hz, plain, P("arptone")));
    v(row("engine", &ArpSettings::engine, byte, P("arpeng")));
    v(row("hold", &ArpSettings::hold, boolean, P("arphold")));
    v(row("bars", &ArpSettings::bars, clamped(0, 3), P("arpbars")));
  }
};

template <>
struct Table<DblVoice> {
  // One voice of the doubler's `dbl_voices` array, read through E() like the EQ bands. Gain stays
  // in dB and delay in milliseconds here; only pan, depth and z are scaled to fractions.
  static constexpr std::string_view name = "DblVoice";
  template <class Visit>
  static constexpr void each(Visit v) {
    v(row("on", &DblVoice::on, boolean, E(Group::DoublerVoice, "von")));
    v(row("gain_db", &DblVoice::gain_db, plain, E(Group::DoublerVoice, "vgain")));
    // Signed: a parameter of -100 gives -1 and one of 100 gives 1.
    v(row("pan", &DblVoice::pan, percent, E(Group::DoublerVoice, "vpan")));
    v(row("delay_ms", &DblVoice::delay_ms, plain, E(Group::DoublerVoice, "vdel")));
    v(row("detune_cents", &DblVoice::detune_cents, plain, E(Group::DoublerVoice, "vdet")));
    v(row("depth", &DblVoice::depth, percent, E(Group::DoublerVoice, "vdep")));
    v(row("rate", &DblVoice::rate, plain, E(Group::DoublerVoice, "vrate")));
    v(row("octave", &DblVoice::octave, integer, E(Group::DoublerVoice, "voct")));
    v(row("character", &DblVoice::character, plain, E(Group::DoublerVoice, "vchar")));
    // Derived because two parameters decide it, and a Source can name only one.
    v(row("behind", &DblVoice::behind, derived));  // "vback" and "vfb"
    v(row("front", &DblVoice::front, derived));
    v(row("z", &DblVoice::z, percent, E(Group::DoublerVoice, "vz")));
  }
};

template <>
struct Table<Tap> {
  // One tap of the delay's `taps` array.
  static constexpr std::string_view name = "Tap";
  template <class Visit>
  static constexpr void each(Visit v) {
    v(row("on", &Tap::on, boolean, E(Group::DelayTap, "pon")));
    // Plain and not rounded, so a time between two grid positions, such as 1.5, is kept.
    v(row("sixteenths", &Tap::sixteenths, plain, E(Group::DelayTap, "ptime")));
    v(row("level", &Tap::level, percent, E(Group::DelayTap, "plev")));
    v(row("pan", &Tap::pan, percent, E(Group::DelayTap, "ppan")));
    v(row("high_cut", &Tap::high_cut, plain, E(Group::DelayTap, "pcut")));
  }
};

// Layer B's identifiers; layer C's sit six rows further on ("rb_on" .. "rbd", "rc_on" ..
// "rcd", then "rbw" .. "rbrv", "rcw" .. "rcrv").
template <>
struct Table<RevLayer> {
  // The 6 in these sources is the distance between the two layers, not between fields. Element 0
  // of `rev_layers` reads "rbd" and element 1 reads the position 6 further on, "rcd". Inserting a
  // parameter inside one of these runs would shift layer C; the assertions at the end check both
  // ends of the two runs.
  static constexpr std::string_view name = "RevLayer";
  template <class Visit>
  static constexpr void each(Visit v) {
    v(row("on", &RevLayer::on, boolean, P("rb_on", 6)));
    v(row("kind", &RevLayer::kind, index, P("rbk", 6)));
    v(row("level", &RevLayer::level, percent, P("rbl", 6)));
    v(row("size", &RevLayer::size, percent, P("rbs", 6)));
    v(row("pre_ms", &RevLayer::pre_ms, plain, P("rbp", 6)));
    v(row("damp", &RevLayer::damp, percent, P("rbd", 6)));
    v(row("width", &RevLayer::width, percent, P("rbw", 6)));
    v(row("lc", &RevLayer::lc, plain, P("rblc", 6)));
    v(row("hc", &RevLayer::hc, plain, P("rbhc", 6)));
    v(row("duck", &RevLayer::duck, percent, P("rbdu", 6)));
    v(row("shimmer", &RevLayer::shimmer, percent, P("rbsh", 6)));
    v(row("reverse", &RevLayer::reverse, percent, P("rbrv", 6)));
  }
};

template <>
struct Table<SlotSettings> {
  // One slot of the rack. Apart from the kind, the switch and the mix, the values are passed on
  // unscaled, in whatever units their parameters have.
  static constexpr std::string_view name = "SlotSettings";
  template <class Visit>
  static constexpr void each(Visit v) {
    v(row("kind", &SlotSettings::kind, index, E(Group::RackSlot, "rkk")));
    v(row("on", &SlotSettings::on, boolean, E(Group::RackSlot, "rko")));
    v(row("mix", &SlotSettings::mix, percent, E(Group::RackSlot, "rkm")));
    v(row("a", &SlotSettings::a, plain, E(Group::RackSlot, "rka")));
    v(row("b", &SlotSettings::b, plain, E(Group::RackSlot, "rkb")));
    v(row("c", &SlotSettings::c, plain, E(Group::RackSlot, "rkc")));
    v(row("d", &SlotSettings::d, plain, E(Group::RackSlot, "rkd")));
    v(row("e", &SlotSettings::e, plain, E(Group::RackSlot, "rke")));
    v(row("f", &SlotSettings::f, plain, E(Group::RackSlot, "rkf")));
    v(row("dly_ms", &SlotSettings::dly_ms, plain, E(Group::RackSlot, "rkg")));
  }
};

// Band 1's identifiers; bands 2 and 3 follow three rows apart ("mbt1", "mbr1", "mbg1", "mbt2" ...).
template <>
struct Table<MbBand> {
  // One band of the multiband section, filled from top-level identifiers and not from a group,
  // hence the stride given by hand. For the gain, element 2 reads the position of "mbg1" plus 6,
  // which is "mbg3".
  static constexpr std::string_view name = "MbBand";
  template <class Visit>
  static constexpr void each(Visit v) {
    v(row("thresh", &MbBand::thresh, plain, P("mbt1", 3)));
    v(row("ratio", &MbBand::ratio, plain, P("mbr1", 3)));
    v(row("gain", &MbBand::gain, plain, P("mbg1", 3)));
  }
};

template <>
struct Table<SmoothSettings> {
  // A single record, not an element of an array, so its sources are read as they stand.
  static constexpr std::string_view name = "SmoothSettings";
  template <class Visit>
  static constexpr void each(Visit v) {
    v(row("amount", &SmoothSettings::amount, percent, P("sm_amt")));
    v(row("mode", &SmoothSettings::mode, index, P("sm_mode")));
    // One row for three parameters: the stride of 1 takes the elements through "sm_lo", "sm_mid"
    // and "sm_hi", and each is divided by 100. The three must stay next to one another in the
    // parameter table, which an assertion below checks.
    v(row("regions", &SmoothSettings::regions, percent, P("sm_lo")));  // "sm_lo", "sm_mid", "sm_hi"
    v(row("xlo", &SmoothSettings::xlo, plain, P("sm_xlo")));
    // Needs the value of xlo as well as its own parameter, which a row with a single source cannot
    // express.
    v(row("xhi", &SmoothSettings::xhi, derived));  // kept above the lower crossover
  }
};

template <>
struct Table<RestoreSettings> {
  // A single record of switches and amounts. The amounts are fractions, while the room size keeps
  // the units of its parameter.
  static constexpr std::string_view name = "RestoreSettings";
  template <class Visit>
  static constexpr void each(Visit v) {
    v(row("noise", &RestoreSettings::noise, boolean, P("rnoise")));
    v(row("noise_amt", &RestoreSettings::noise_amt, percent, P("rnamt")));
    v(row("room", &RestoreSettings::room, boolean, P("rroom")));
    v(row("room_amt", &RestoreSettings::room_amt, percent, P("rramt")));
    v(row("room_size", &RestoreSettings::room_size, plain, P("rrsize")));
    v(row("fast", &RestoreSettings::fast, boolean, P("rfast")));
    v(row("listen", &RestoreSettings::listen, boolean, P("rlisten")));
  }
};

template <>
struct Table<PadFx> {
  // No row has a source, because the pads' settings are stored as one field. What counts here is
  // the names and the order, which decide the text of a pad.
  static constexpr std::string_view name = "PadFx";
  template <class Visit>
  static constexpr void each(Visit v) {
    v(row("effect", &PadFx::effect, derived));
    v(row("a", &PadFx::a, derived));
    v(row("b", &PadFx::b, derived));
    v(row("c", &PadFx::c, derived));
    v(row("mix", &PadFx::mix, derived));
  }
};

template <>
struct Table<CopyOpt> {
  // As with the pads, the values come from one stored field and the table only gives the text its
  // names and order.
  static constexpr std::string_view name = "CopyOpt";
  template <class Visit>
  static constexpr void each(Visit v) {
    v(row("parallel", &CopyOpt::parallel, derived));
    v(row("level", &CopyOpt::level, derived));
    v(row("chan", &CopyOpt::chan, derived));
    v(row("follow", &CopyOpt::follow, derived));
    v(row("thresh", &CopyOpt::thresh, derived));
    v(row("auto_match", &CopyOpt::auto_match, derived));
    v(row("trim_db", &CopyOpt::trim_db, derived));
    v(row("invert", &CopyOpt::invert, derived));
  }
};

// ---- the record --------------------------------------------------------------------------------

using S = Settings;

template <>
struct Table<Settings> {
  // The top record. The rows follow the order of the text and not the layout of the struct, so the
  // fields of one slice appear in several places. Moving a row next to its relatives changes the
  // text, and with it the take hash.
  static constexpr std::string_view name = "Settings";
  template <class Visit>
  static constexpr void each(Visit v) {
    v(row("input_db", &S::input_db, plain, P("in")));
    v(row("output_db", &S::output_db, plain, P("out")));
    v(row("out_pan", &S::out_pan, percent, P("outpan")));
    v(row("mix", &S::mix, percent, P("mix")));
    v(row("bypass", &S::bypass, boolean, P("byp")));
    // The first row that goes through a slice. The text shows a flat "clean_on", while the value
    // lives in the record's cleanup slice.
    v(row("clean_on", &S::cleanup, &CleanupSettings::clean_on, boolean, P("c_on")));
    v(row("hpf", &S::cleanup, &CleanupSettings::hpf, plain, P("hpf")));
    v(row("plosive", &S::cleanup, &CleanupSettings::plosive, percent, P("plos")));
    v(row("gate_db", &S::cleanup, &CleanupSettings::gate_db, plain, P("gate")));
    v(row("leveler", &S::cleanup, &CleanupSettings::leveler, percent, P("lev")));
    v(row("lev_target", &S::cleanup, &CleanupSettings::lev_target, plain, P("levt")));
    v(row("eq_on", &S::eq, &EqSettings::eq_on, boolean, P("eq_on")));
    v(row("eq_linear", &S::eq, &EqSettings::eq_linear, boolean, P("eqlin")));
    // The name in the text is "eq" though the member is `bands`. Names belong to the text form, so
    // renaming a member must leave the string alone.
    v(row("eq", &S::eq, &EqSettings::bands, nested));
    v(row("dyn_on", &S::dynamics, &DynamicsSettings::dyn_on, boolean, P("d_on")));
    v(row("comp_thresh", &S::dynamics, &DynamicsSettings::comp_thresh, plain, P("thr")));
    v(row("comp_ratio", &S::dynamics, &DynamicsSettings::comp_ratio, plain, P("ratio")));
    v(row("comp_attack", &S::dynamics, &DynamicsSettings::comp_attack, plain, P("atk")));
    v(row("comp_release", &S::dynamics, &DynamicsSettings::comp_release, plain, P("rel")));
    v(row("comp_makeup", &S::dynamics, &DynamicsSettings::comp_makeup, plain, P("mkup")));
    v(row("ds_on", &S::dynamics, &DynamicsSettings::ds_on, boolean, P("ds_on")));
    v(row("deess", &S::dynamics, &DynamicsSettings::deess, percent, P("deess")));
    // One row here, but the walk goes on into the TuneSettings table and from there into the
    // harmony voices.
    v(row("tune", &S::tune, nested));
    v(row("tone_on", &S::tone, &ToneSettings::tone_on, boolean, P("e_on")));
    v(row("drive", &S::tone, &ToneSettings::drive, percent, P("drive")));
    v(row("low_db", &S::tone, &ToneSettings::low_db, plain, P("low")));
    v(row("presence_db", &S::tone, &ToneSettings::presence_db, plain, P("pres")));
    v(row("air_db", &S::tone, &ToneSettings::air_db, plain, P("air")));
    v(row("fx_on", &S::fx, &FxSettings::fx_on, boolean, P("f_on")));
    v(row("dist_mix", &S::fx, &FxSettings::dist_mix, percent, P("dist")));
    v(row("dist_drive", &S::fx, &FxSettings::dist_drive, percent, P("distdrv")));
    // An unclamped choice between two amounts: an index must not be read with percent, since
    // dividing by 100 would lose the choice. fits() rejects that mix-up by the field's type.
    v(row("dist_type", &S::fx, &FxSettings::dist_type, index, P("disttype")));
    v(row("dist_type2", &S::fx, &FxSettings::dist_type2, index, P("disttype2")));
    v(row("dist_blend", &S::fx, &FxSettings::dist_blend, percent, P("distbl")));
    v(row("dist_tone", &S::fx, &FxSettings::dist_tone, plain, P("disttone")));
    v(row("lofi", &S::fx, &FxSettings::lofi, percent, P("lofi")));
    v(row("chorus_mix", &S::fx, &FxSettings::chorus_mix, percent, P("cho")));
    v(row("chorus_rate", &S::fx, &FxSettings::chorus_rate, plain, P("chorate")));
    v(row("chorus_depth", &S::fx, &FxSettings::chorus_depth, percent, P("chodep")));
    v(row("ens_mix", &S::fx, &FxSettings::ens_mix, percent, P("ens")));
    v(row("ens_rate", &S::fx, &FxSettings::ens_rate, plain, P("ensrate")));
    v(row("ens_depth", &S::fx, &FxSettings::ens_depth, percent, P("ensdep")));
    v(row("phaser_mix", &S::fx, &FxSettings::phaser_mix, percent, P("pha")));
    v(row("phaser_rate", &S::fx, &FxSettings::phaser_rate, plain, P("pharate")));
    v(row("space_on", &S::space, &SpaceSettings::space_on, derived));  // on in the main chain
    // The text name is that of the slice, but the value is the slice's `amount`: 40 gives 0.4.
    v(row("doubler", &S::doubler, &DoublerSettings::amount, percent, P("dbl")));
    v(row("delay_mix", &S::delay, &DelaySettings::delay_mix, percent, P("dly")));
    v(row("delay_div", &S::delay, &DelaySettings::delay_div, index, P("dlydiv")));
    v(row("delay_fb", &S::delay, &DelaySettings::delay_fb, percent, P("dlyfb")));
    v(row("delay_tone", &S::delay, &DelaySettings::delay_tone, plain, P("dlytone")));
    v(row("pingpong", &S::delay, &DelaySettings::pingpong, boolean, P("pp")));
    v(row("rev_mix", &S::reverb, &ReverbSettings::rev_mix, percent, P("rev")));
    v(row("rev_size", &S::reverb, &ReverbSettings::rev_size, percent, P("rsize")));
    v(row("rev_damp", &S::reverb, &ReverbSettings::rev_damp, percent, P("rdamp")));
    v(row("rev_pre", &S::reverb, &ReverbSettings::rev_pre, plain, P("rpre")));
    v(row("img_on", &S::imager, &ImagerSettings::img_on, boolean, P("i_on")));
    v(row("low_width", &S::imager, &ImagerSettings::low_width, percent, P("wlow")));
    v(row("mid_width", &S::imager, &ImagerSettings::mid_width, percent, P("wmid")));
    v(row("high_width", &S::imager, &ImagerSettings::high_width, percent, P("whigh")));
    v(row("spread", &S::imager, &ImagerSettings::spread, percent, P("spread")));
    v(row("low_x", &S::imager, &ImagerSettings::low_x, plain, P("xlow")));
    // Depends on low_x above, so that the two crossovers cannot change places whatever the two
    // parameters hold.
    v(row("high_x", &S::imager, &ImagerSettings::high_x, derived));  // kept above the lower crossover
    v(row("ceiling", &S::ceiling, plain, P("ceil")));
    // Belongs to the cleanup slice but stands far from its other rows, because its place in the
    // text must not move. The section mixes that follow are in the same position.
    v(row("clean_mix", &S::cleanup, &CleanupSettings::clean_mix, percent, P("cmix")));
    v(row("eq_mix", &S::eq, &EqSettings::eq_mix, percent, P("eqmix")));
    v(row("comp_mix", &S::dynamics, &DynamicsSettings::comp_mix, percent, P("dmix")));
    v(row("ds_mix", &S::dynamics, &DynamicsSettings::ds_mix, percent, P("dsmix")));
    // Scaled to a fraction because the stage uses its mix as a blend factor: with 0.25 the output
    // lies a quarter of the way from the dry voice to the tuned one.
    v(row("tune_mix", &S::tune_mix, percent, P("tmix")));
    v(row("tone_mix", &S::tone, &ToneSettings::tone_mix, percent, P("emix")));
    v(row("fx_mix", &S::fx, &FxSettings::fx_mix, percent, P("fmix")));
    v(row("img_mix", &S::imager, &ImagerSettings::img_mix, percent, P("imix")));
    v(row("harm_mix", &S::harm_mix, derived));  // silent with the harmony switch off
    // An array in the field itself: there is one Settings record, and the element number counts
    // the voices inside harm_pan. In HarmVoice the same group is read the other way round, with
    // one record per voice.
    v(row("harm_pan", &S::harm_pan, percent, E(Group::HarmonyVoice, "hpan")));
    v(row("harm_behind", &S::harm_behind, derived));  // "hback" and "hfb"
    v(row("harm_3d", &S::harm_3d, boolean, P("harm3d")));
    // A negative value gives 0, the first entry, where the plain index rule would give a huge
    // number. There is no upper limit here.
    v(row("harm_room", &S::harm_room, index_pos, P("hroom")));
    v(row("harm_room_m", &S::harm_room_m, plain, P("hrsize")));
    v(row("harm_front", &S::harm_front, derived));
    v(row("harm_z", &S::harm_z, percent, E(Group::HarmonyVoice, "hz")));
    v(row("dbl_room", &S::doubler, &DoublerSettings::dbl_room, index_pos, P("droom")));
    v(row("dbl_room_m", &S::doubler, &DoublerSettings::dbl_room_m, plain, P("drsize")));
    v(row("harm_motion", &S::harm_motion, index_pos, P("hmotion")));
    v(row("harm_motion_rate", &S::harm_motion_rate, index_pos, P("hmrate")));
    v(row("harm_motion_size", &S::harm_motion_size, percent, P("hmsize")));
    v(row("dbl_motion", &S::doubler, &DoublerSettings::dbl_motion, index_pos, P("dmotion")));
    v(row("dbl_motion_rate", &S::doubler, &DoublerSettings::dbl_motion_rate, index_pos, P("dmrate")));
    v(row("dbl_motion_size", &S::doubler, &DoublerSettings::dbl_motion_size, percent, P("dmsize")));
    // Again one value per harmony voice from the voice group, left in milliseconds.
    v(row("harm_delay_ms", &S::harm_delay_ms, plain, E(Group::HarmonyVoice, "hdel")));
    v(row("dbl_voices", &S::doubler, &DoublerSettings::dbl_voices, nested));
    v(row("dbl_3d", &S::doubler, &DoublerSettings::dbl_3d, boolean, P("dbl3d")));
    // The solo and compare fields have no parameter, so a snapshot starts with none of them set
    // and the block step supplies them.
    v(row("mb_solo", &S::dynamics, &DynamicsSettings::mb_solo, zero));
    v(row("img_solo", &S::imager, &ImagerSettings::img_solo, zero));
    v(row("mb_compare", &S::dynamics, &DynamicsSettings::mb_compare, zero));
    v(row("img_compare", &S::imager, &ImagerSettings::img_compare, zero));
    v(row("dbl_lc", &S::doubler, &DoublerSettings::dbl_lc, plain, P("dbllc")));
    v(row("dbl_hc", &S::doubler, &DoublerSettings::dbl_hc, plain, P("dblhc")));
    // Clamped on both sides, so the slope is one of four steps: 9 gives 3.
    v(row("dbl_lc_slope", &S::doubler, &DoublerSettings::dbl_lc_slope, clamped(0, 3), P("dbllcs")));
    v(row("dbl_hc_slope", &S::doubler, &DoublerSettings::dbl_hc_slope, clamped(0, 3), P("dblhcs")));
    v(row("dbl_lc_reso", &S::doubler, &DoublerSettings::dbl_lc_reso, percent, P("dbllcr")));
    v(row("dbl_hc_reso", &S::doubler, &DoublerSettings::dbl_hc_reso, percent, P("dblhcr")));
    // An array of Tap records. The tap's place in the array becomes the k in Source::at().
    v(row("taps", &S::delay, &DelaySettings::taps, nested));
    v(row("taps_mix", &S::delay, &DelaySettings::taps_mix, percent, P("tapmix")));
    v(row("tap_mod_rate", &S::delay, &DelaySettings::tap_mod_rate, plain, P("tapmr")));
    v(row("tap_mod_depth", &S::delay, &DelaySettings::tap_mod_depth, percent, P("tapmd")));
    v(row("lim_on", &S::lim_on, boolean, P("lon")));
    v(row("lim_drive", &S::lim_drive, plain, P("ldrv")));
    v(row("lim_release", &S::lim_release, plain, P("lrel")));
    v(row("mic_on", &S::mic_on, boolean, P("micon")));
    v(row("mic_from", &S::mic_from, index_pos, P("micfrom")));
    v(row("mic_to", &S::mic_to, index_pos, P("micto")));
    v(row("mic_amt", &S::mic_amt, percent, P("micamt")));
    v(row("mic_from_db", &S::mic_from_db, index_pos, P("micfromdb")));
    v(row("mic_to_db", &S::mic_to_db, index_pos, P("mictodb")));
    v(row("mic_from_sw", &S::mic_from_sw, index_pos, P("micfromsw")));
    v(row("mic_to_sw", &S::mic_to_sw, index_pos, P("mictosw")));
    v(row("mic_dist", &S::mic_dist, plain, P("micdist")));
    v(row("clip_on", &S::clip_on, boolean, P("clipon")));
    v(row("clip_push", &S::clip_push, plain, P("clipdrv")));
    v(row("clip_soft", &S::clip_soft, percent, P("clipsoft")));
    // Taken as it comes, without a limit, so a reader has to cope with a mode it does not know.
    v(row("out_mode", &S::out_mode, index, P("omode")));
    v(row("dbl_on", &S::doubler, &DoublerSettings::dbl_on, boolean, P("dbl_on")));
    v(row("dly_on", &S::delay, &DelaySettings::dly_on, boolean, P("dly_on")));
    v(row("rev_on", &S::reverb, &ReverbSettings::rev_on, boolean, P("rev_on")));
    v(row("dbl_sec", &S::doubler, &DoublerSettings::dbl_sec, percent, P("dblsec")));
    v(row("dly_sec", &S::delay, &DelaySettings::dly_sec, percent, P("dlysec")));
    v(row("rev_sec", &S::reverb, &ReverbSettings::rev_sec, percent, P("revsec")));
    v(row("dly_duck", &S::delay, &DelaySettings::dly_duck, percent, P("dlyduck")));
    v(row("rev_duck", &S::reverb, &ReverbSettings::rev_duck, percent, P("revduck")));
    v(row("rev_lc", &S::reverb, &ReverbSettings::rev_lc, plain, P("revlc")));
    v(row("rev_hc", &S::reverb, &ReverbSettings::rev_hc, plain, P("revhc")));
    v(row("rev_width", &S::reverb, &ReverbSettings::rev_width, percent, P("revwid")));
    v(row("harm_sec", &S::harm_sec, percent, P("hsec")));
    v(row("harm_lead", &S::harm_lead, derived));  // dB to gain, silent at the bottom
    v(row("harm_tone", &S::harm_tone, percent, P("hbtone")));
    v(row("harm_dist", &S::harm_dist, percent, P("hbdist")));
    v(row("harm_glue", &S::harm_glue, percent, P("hbglue")));
    v(row("gate_range", &S::cleanup, &CleanupSettings::gate_range, plain, P("grange")));
    v(row("gate_release", &S::cleanup, &CleanupSettings::gate_release, plain, P("grel")));
    v(row("breath", &S::cleanup, &CleanupSettings::breath, percent, P("breath")));
    v(row("dehum", &S::cleanup, &CleanupSettings::dehum, derived));  // a choice to a mains frequency
    v(row("oversample", &S::oversample, boolean, P("os")));
    // Held to one byte to match the field type. fits() would refuse a wider clamp for an 8-bit
    // field.
    v(row("os_tone", &S::tone, &ToneSettings::os_tone, byte, P("os_tone")));
    v(row("os_fx", &S::fx, &FxSettings::os_fx, byte, P("os_fx")));
    v(row("true_peak", &S::true_peak, boolean, P("tp")));
    v(row("lmatch", &S::lmatch, boolean, P("lmatch")));
    v(row("cmp_ref", &S::cmp_ref, zero));
    v(row("declick", &S::cleanup, &CleanupSettings::declick, percent, P("declick")));
    v(row("comp_kind", &S::dynamics, &DynamicsSettings::comp_kind, index, P("ckind")));
    // The parameter is a frequency, but its lowest position means "off", so the plain rule would
    // not do.
    v(row("sc_hpf", &S::dynamics, &DynamicsSettings::sc_hpf, derived));  // off at the bottom of its range
    v(row("comp2_on", &S::dynamics, &DynamicsSettings::comp2_on, boolean, P("c2_on")));
    v(row("comp2_kind", &S::dynamics, &DynamicsSettings::comp2_kind, index, P("c2kind")));
    v(row("comp_knee", &S::dynamics, &DynamicsSettings::comp_knee, plain, P("knee")));
    v(row("comp2_knee", &S::dynamics, &DynamicsSettings::comp2_knee, plain, P("knee2")));
    v(row("mb_up", &S::dynamics, &DynamicsSettings::mb_up, percent, P("mbup")));
    v(row("mb_depth", &S::dynamics, &DynamicsSettings::mb_depth, percent, P("mbdep")));
    v(row("comp2_thresh", &S::dynamics, &DynamicsSettings::comp2_thresh, plain, P("thr2")));
    v(row("comp2_ratio", &S::dynamics, &DynamicsSettings::comp2_ratio, plain, P("ratio2")));
    v(row("comp2_attack", &S::dynamics, &DynamicsSettings::comp2_attack, plain, P("atk2")));
    v(row("comp2_release", &S::dynamics, &DynamicsSettings::comp2_release, plain, P("rel2")));
    v(row("comp2_makeup", &S::dynamics, &DynamicsSettings::comp2_makeup, plain, P("mkup2")));
    v(row("ds_freq", &S::dynamics, &DynamicsSettings::ds_freq, plain, P("dsfreq")));
    v(row("deess2", &S::dynamics, &DynamicsSettings::deess2, percent, P("deess2")));
    v(row("ds_freq2", &S::dynamics, &DynamicsSettings::ds_freq2, plain, P("dsfreq2")));
    v(row("ds_listen", &S::dynamics, &DynamicsSettings::ds_listen, boolean, P("dslisten")));
    v(row("ds_smart", &S::dynamics, &DynamicsSettings::ds_smart, boolean, P("dssmart")));
    v(row("sat_kind", &S::tone, &ToneSettings::sat_kind, index, P("satk")));
    v(row("sat_kind2", &S::tone, &ToneSettings::sat_kind2, index, P("satk2")));
    v(row("sat_blend", &S::tone, &ToneSettings::sat_blend, percent, P("satbl")));
    v(row("tilt", &S::tone, &ToneSettings::tilt, plain, P("tilt")));
    v(row("exciter", &S::tone, &ToneSettings::exciter, percent, P("exc")));
    v(row("exc_freq", &S::tone, &ToneSettings::exc_freq, plain, P("excf")));
    v(row("dbl_rand", &S::doubler, &DoublerSettings::dbl_rand, plain, P("dblrnd")));
    v(row("echo_ms_mode", &S::delay, &DelaySettings::echo_ms_mode, boolean, P("echoms")));
    v(row("echo_ms", &S::delay, &DelaySettings::echo_ms, plain, P("echot")));
    v(row("throw_mode", &S::delay, &DelaySettings::throw_mode, boolean, P("thrmode")));
    // The member has a trailing underscore because `throw` is a C++ keyword. The text is free to
    // use the bare word.
    v(row("throw", &S::delay, &DelaySettings::throw_, boolean, P("throw")));
    v(row("echo_drive", &S::delay, &DelaySettings::echo_drive, percent, P("echodrv")));
    v(row("echo_pitch", &S::delay, &DelaySettings::echo_pitch, plain, P("echoptc")));
    v(row("sweep_depth", &S::delay, &DelaySettings::sweep_depth, percent, P("sweepd")));
    v(row("sweep_rate", &S::delay, &DelaySettings::sweep_rate, plain, P("sweepr")));
    v(row("rev_kind", &S::reverb, &ReverbSettings::rev_kind, index, P("revk")));
    v(row("shimmer", &S::reverb, &ReverbSettings::shimmer, percent, P("shim")));
    v(row("rev_reverse", &S::reverb, &ReverbSettings::rev_reverse, percent, P("revrev")));
    v(row("freeze", &S::reverb, &ReverbSettings::freeze, boolean, P("freeze")));
    v(row("freeze_vocal", &S::reverb, &ReverbSettings::freeze_vocal, boolean, P("frzvoc")));
    v(row("freeze_beat", &S::reverb, &ReverbSettings::freeze_beat, boolean, P("frzbt")));
    v(row("order", &S::order, derived));          // the standard order; the chunk step sets the stored one
    v(row("auto_loud", &S::auto_loud, derived));  // the target while "aut_on" is on
    v(row("auto_center", &S::auto_center, boolean, P("aut_ctr")));
    // An array of RevLayer, where element 0 is layer B and element 1 is layer C. The main reverb
    // has its own rows in this table and is not part of the array.
    v(row("rev_layers", &S::reverb, &ReverbSettings::rev_layers, nested));
    v(row("haas", &S::imager, &ImagerSettings::haas, plain, P("haas")));
    v(row("autopan_depth", &S::imager, &ImagerSettings::autopan_depth, percent, P("apd")));
    v(row("autopan_rate", &S::imager, &ImagerSettings::autopan_rate, plain, P("apr")));
    v(row("rack", &S::rack, nested));
    v(row("rack_on", &S::rack_on, boolean, P("rk_on")));
    v(row("rack_mix", &S::rack_mix, percent, P("rkmix")));
    v(row("mb_on", &S::dynamics, &DynamicsSettings::mb_on, boolean, P("mb_on")));
    // An array of MbBand, while `sm` two rows down is a single record. The same rule covers both,
    // since fits() looks for a table of the field's type or of its element's type.
    v(row("mb", &S::dynamics, &DynamicsSettings::mb, nested));
    v(row("sm_on", &S::dynamics, &DynamicsSettings::sm_on, boolean, P("sm_on")));
    v(row("sm", &S::dynamics, &DynamicsSettings::sm, nested));
    v(row("sm_listen", &S::dynamics, &DynamicsSettings::sm_listen, boolean, P("sm_lis")));
    v(row("mb_xlo", &S::dynamics, &DynamicsSettings::mb_xlo, plain, P("mbxl")));
    v(row("mb_xhi", &S::dynamics, &DynamicsSettings::mb_xhi, derived));  // kept above the lower crossover
    v(row("mb_attack", &S::dynamics, &DynamicsSettings::mb_attack, plain, P("mbatk")));
    v(row("mb_release", &S::dynamics, &DynamicsSettings::mb_release, plain, P("mbrel")));
    v(row("ms_side_lc", &S::imager, &ImagerSettings::ms_side_lc, plain, P("mslc")));
    v(row("ms_side_air", &S::imager, &ImagerSettings::ms_side_air, plain, P("msair")));
    v(row("ms_mid_pres", &S::imager, &ImagerSettings::ms_mid_pres, plain, P("mspres")));
    // Read by the TUNE stage for its voice-character filters, though it sits in the top record and
    // not in TuneSettings.
    v(row("throat", &S::throat, percent, P("throat")));
    v(row("nasal", &S::nasal, percent, P("nasal")));
    v(row("rider_mode", &S::rider_mode, index, P("rdmode")));
    v(row("rider_target", &S::rider_target, plain, P("rdtgt")));
    v(row("rider_range", &S::rider_range, plain, P("rdrng")));
    v(row("rider_speed", &S::rider_speed, percent, P("rdspd")));
    v(row("rider_read_db", &S::rider_read_db, plain, P("rdgain")));
    v(row("duck_from_sc", &S::space, &SpaceSettings::duck_from_sc, boolean, P("ducksc")));
    v(row("duck_both", &S::space, &SpaceSettings::duck_both, boolean, P("duckboth")));
    v(row("duck_off", &S::space, &SpaceSettings::duck_off, boolean, P("duckoff")));
    v(row("match_on", &S::eq, &EqSettings::match_on, boolean, P("mt_on")));
    v(row("match_amt", &S::eq, &EqSettings::match_amt, percent, P("mtamt")));
    // One value per band of the match curve, in an array inside the eq slice. E() supplies the
    // step from band to band.
    v(row("match_g", &S::eq, &EqSettings::match_g, plain, E(Group::MatchEq, "mtg")));
    v(row("pocket_on", &S::pocket_on, boolean, P("pk_on")));
    v(row("pocket_amt", &S::pocket_amt, percent, P("pkamt")));
    v(row("pocket_max", &S::pocket_max, plain, P("pkmax")));
    v(row("pitch_edit_on", &S::pitch_edit_on, boolean, P("pe_on")));
    // No parameter switches this on, so a record made from the parameters alone is not capturing.
    v(row("capture_on", &S::capture_on, zero));
    v(row("capture_at", &S::capture_at, derived));  // none until the chunk step finds it
    v(row("sec_pan", &S::sec_pan, derived));        // muted by "place-off"
    v(row("arp", &S::arp, nested));
    v(row("sec_width", &S::sec_width, derived));    // muted by "place-off"
    v(row("stage_opts", &S::stage_opts, derived));  // the "section-opts" field over the defaults
    // One row fills the eight switches: the stride is 1, so element 0 reads "pad1" and element 7
    // reads "pad8", each true from 0.5 upwards.
    v(row("pads", &S::pads, boolean, P("pad1")));   // "pad1" .. "pad8"
    v(row("pad_fx", &S::pad_fx, derived));          // the "pad-cfg" field over the built-in pads
    // Four modes, with values outside 0 to 3 pulled to the nearer end.
    v(row("athrow_mode", &S::athrow_mode, clamped(0, 3), P("athrow")));
    v(row("fx_tempo", &S::fx_tempo, zero));
    v(row("athrow_level", &S::athrow_level, percent, P("athrowlv")));
    v(row("athrow_every", &S::athrow_every, derived));  // 1, 2 or 4 phrases
    v(row("restore", &S::restore, nested));
    // This row and the four after it have no parameter. They are empty in a plain snapshot, and
    // the block step fills them when they apply.
    v(row("bus_duck_db", &S::bus_duck_db, zero));
    v(row("bus_carve", &S::bus_carve, zero));
    v(row("bus_lead", &S::bus_lead, zero));
    v(row("bus_lead_pres", &S::bus_lead_pres, zero));
    // The last row, so a new top-level field goes after it. The expected count kSettingsFieldCount
    // must grow with it, or the assertion below stops the build.
    v(row("cpu_probe", &S::cpu_probe, zero));
  }
};

// ---- checks on the tables ---------------------------------------------------------------------

template <class T>
struct ArrayOf {
  using Element = void;
};
// Matches std::array only and unwraps one level. A C array falls to the general template, is
// treated as a single value, and then fits neither a parameter rule nor Nested.
template <class U, std::size_t N>
struct ArrayOf<std::array<U, N>> {
  using Element = U;
  // Missing from the general template, so code must make sure that Element is not void before it
  // asks for the size.
  static constexpr std::size_t size = N;
};

// The scalar a field's rule produces: the field's own type, or its element's for an array
// read from a run of parameters.
template <class T>
using Scalar = std::conditional_t<std::is_void_v<typename ArrayOf<T>::Element>, T, typename ArrayOf<T>::Element>;

// Whether a rule fits the type it writes, and reads from a parameter when it reads one.
template <class Rec, class T, class Mid>
constexpr bool fits(const Field<Rec, T, Mid>& f) {
  using V = Scalar<T>;
  // False for the default Source and for a position at or past the end of the table. A parameter
  // rule with no usable parameter is rejected by this.
  const bool has_src = f.src.base < params::own_count;
  // There is no default branch, so a compiler that warns about unhandled enumerators points here
  // when a new way of reading is added.
  switch (f.rule.read) {
    case Read::Plain:
      return has_src && (std::is_same_v<V, float> || std::is_same_v<V, double>);
    // Float only: the division would be lost in an integer field, and unlike Plain this rule has
    // no double form.
    case Read::Percent:
      return has_src && std::is_same_v<V, float>;
    case Read::Bool:
      return has_src && std::is_same_v<V, bool>;
    case Read::Int:
      return has_src && std::is_same_v<V, std::int32_t>;
    case Read::Index:
    case Read::IndexPos:
      return has_src && std::is_same_v<V, Index>;
    // An 8-bit field must also have limits within 0 to 255. Without that test clamped(0, 300)
    // would let 300 through and the stored byte would become 44.
    case Read::Clamped:
      return has_src && f.rule.lo <= f.rule.hi &&
             (std::is_same_v<V, Index> || std::is_same_v<V, std::int32_t> ||
              (std::is_same_v<V, std::uint8_t> && f.rule.lo >= 0 && f.rule.hi <= 255));
    // Must not have a source of its own, since the inner table names the parameters. Either the
    // field is a record with a table, or it is an array of such records.
    case Read::Nested:
      return !has_src && (Tabled<T> || Tabled<V>);
    // The types are not checked here, as the value comes from elsewhere. A source is refused
    // because it would suggest a link to a parameter that these rules do not follow.
    case Read::Zero:
    case Read::Derived:
      return !has_src;
  }
  // Reached only when the stored value is none of the enumerators, and then the row is refused.
  return false;
}

// Checks one table at compile time. It does not descend into nested records, so each record's
// table has to be asked for by name.
template <class Rec>
consteval bool table_fits() {
  bool ok = true;
  // The flag is captured by reference because each() takes the visitor by value. Once a row fails
  // it stays false to the end, so the result says that a row is wrong but not which one.
  Table<Rec>::each([&ok](const auto& f) { ok = ok && fits(f); });
  return ok;
}

// Counts the rows of one table. A nested record or an array counts as one row, however many values
// it holds.
template <class Rec>
consteval std::size_t row_count() {
  std::size_t n = 0;
  Table<Rec>::each([&n](const auto&) { ++n; });
  return n;
}

// Stops the build when a row's rule, type and source do not agree. ArpStep, PadFx and CopyOpt are
// not named here: their rows are derived and have no source. If one of them gains a row that reads
// a parameter, add it to this list.
static_assert(table_fits<Band>() && table_fits<HarmVoice>() && table_fits<TuneSettings>() &&
              table_fits<ArpSettings>() && table_fits<DblVoice>() && table_fits<Tap>() && table_fits<RevLayer>() &&
              table_fits<SlotSettings>() && table_fits<MbBand>() && table_fits<SmoothSettings>() &&
              table_fits<RestoreSettings>() && table_fits<Settings>());
// Ties the table to the count kept beside the record, so a row added or dropped on one side alone
// is noticed. It compares numbers only; the order of the rows has to be kept by hand.
static_assert(row_count<Settings>() == kSettingsFieldCount);

// The runs the tables assume.
static_assert(params::pid("rb_on") + 6 == params::pid("rc_on") && params::pid("rbd") + 6 == params::pid("rcd") &&
              params::pid("rbw") + 6 == params::pid("rcw") && params::pid("rbrv") + 6 == params::pid("rcrv"));
// Guards the stride of 3 used for MbBand: the first check covers one step, from band 1 to band 2,
// and the second covers two steps, since 2 * 3 = 6 leads to band 3.
static_assert(params::pid("mbt1") + 3 == params::pid("mbt2") && params::pid("mbg1") + 6 == params::pid("mbg3"));
// Guards the stride of 1 behind SmoothSettings::regions. A parameter inserted between these three
// would otherwise be read as a region.
static_assert(params::pid("sm_lo") + 1 == params::pid("sm_mid") && params::pid("sm_lo") + 2 == params::pid("sm_hi"));
// Guards the `pads` row. It checks the two ends of the run, 7 steps apart for eight pads.
static_assert(params::pid("pad1") + 7 == params::pid("pad8"));

}  // namespace kavo::settings::fields
