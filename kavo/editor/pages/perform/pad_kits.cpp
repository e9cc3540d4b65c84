/*
 * Answers what a pad effect is called, which knobs it has and where they start, and builds the
 * ready-made pad boards from compact tables. Effect numbers form one range: those below the size
 * of pad_effect_table read that table, the others go through pad_rack_kind to a rack row. Kit rows
 * give only what differs from the effect's defaults, and expanding them fills in the remaining
 * knobs and sets the mix to 1. Apart from the factory table, which is handed out by reference,
 * results are built afresh on each call.
 */
#include "kavo/editor/pages/perform/pad_kits.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "kavo/dsp/timing.h"
#include "kavo/editor/text_paint.h"
#include "kavo/sections/rack/rack_kinds.h"

namespace kavo::editor::perform {

namespace rk = sections::rack;

std::uint8_t pad_rack_kind(std::uint64_t effect) { return presets::pad_rack_kind(effect); }

std::string_view pad_effect_name(std::uint64_t effect) {
  if (effect < presets::pad_effect_table.size()) return presets::pad_effect_table[effect].name;
  return rk::rack_kind_row(pad_rack_kind(effect)).name;
}

// Blank labels of the pad table become "-", while rack labels pass through unchanged and may be
// blank. That is why knob_shown has to reject both forms.
std::array<std::string_view, 3> pad_knob_labels(std::uint64_t effect) {
  if (effect < presets::pad_effect_table.size()) {
    std::array<std::string_view, 3> out = presets::pad_effect_table[effect].knobs;
    for (auto& l : out)
      if (l.empty()) l = "-";
    return out;
  }
  const auto& k = rk::rack_kind_row(pad_rack_kind(effect)).knobs;
  return {k[0], k[1], k[2]};
}

bool knob_shown(std::string_view label) { return !label.empty() && label != "-"; }

// Rack effects have no defaults of their own here, so their knobs start in the middle.
std::array<float, 3> pad_effect_defaults(std::uint64_t effect) {
  if (effect < presets::pad_effect_table.size()) return presets::pad_effect_table[effect].defaults;
  return {0.5f, 0.5f, 0.5f};
}

// The remainder makes each stored byte valid: 13 gives 5, the orange. Colours 0 to 3 come from the
// slots and 4 to 7 are fixed; the default branch is reached only by 7.
Colour pad_colour(std::uint8_t color) {
  switch (color % 8) {
    case 0:
      return slot_colour(Slot::accent1);
    case 1:
      return slot_colour(Slot::accent2);
    case 2:
      return slot_colour(Slot::accent3);
    case 3:
      return slot_colour(Slot::highlight);
    case 4:
      return {80, 220, 120, 255};
    case 5:
      return {255, 140, 60, 255};
    case 6:
      return {240, 70, 80, 255};
    default:
      return {230, 230, 240, 255};
  }
}

// Floats are compared exactly, so the smallest knob movement counts as a difference. A field added
// to PadConfig must be added here too, or changes to it go unnoticed.
bool pads_equal(const PadConfig& x, const PadConfig& y) {
  return x.effect == y.effect && x.a == y.a && x.b == y.b && x.c == y.c && x.mix == y.mix && x.name == y.name &&
         x.color == y.color;
}

bool boards_equal(const std::vector<PadConfig>& x, const std::vector<PadConfig>& y) {
  // The size test must come first: std::equal with three iterators would read past the end of a
  // shorter `y`.
  return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), pads_equal);
}

bool operator==(const PadSet& x, const PadSet& y) { return x.name == y.name && boards_equal(x.pads, y.pads); }

// ---- classic kits ----

std::vector<PadConfig> build_pad_kit(std::span<const KitEntry> rows) {
  std::vector<PadConfig> out;
  out.reserve(rows.size());
  for (const KitEntry& r : rows) {
    const auto d = pad_effect_defaults(r.effect);
    // Only the first knob can be overridden. The "Crush" row, effect 14 with 0.35, gets a = 0.35
    // and keeps the default b and c. The values are positional and must follow the field order of
    // PadConfig.
    out.push_back({r.effect, r.custom_a ? r.a : d[0], d[1], d[2], 1.0f, std::string(r.name), r.color});
  }
  return out;
}

namespace {

KitEntry row(std::string_view name, std::uint64_t effect, std::uint8_t color) {
  // The 0.0f is a filler: with custom_a false the default of the first knob is used instead.
  return {false, 0.0f, name, effect, color};
}
KitEntry row_a(std::string_view name, std::uint64_t effect, float a, std::uint8_t color) {
  return {true, a, name, effect, color};
}
// Turns a note length such as "1/8D" into the value a timed effect keeps in its first knob.
float div(std::string_view name) { return dsp::division_from_name(name); }

PadSet kit(std::string_view name, std::initializer_list<KitEntry> rows) {
  // The span points into the caller's initializer list, which lives until the call is over.
  // build_pad_kit copies the names into strings, so the result does not depend on it.
  return {std::string(name), build_pad_kit(std::span<const KitEntry>(rows.begin(), rows.size()))};
}

}  // namespace

// The order here is the order of the list in the pad editor, and row order within a kit is pad
// order. Each kit spelled out below has eight rows. A row reads name, effect, optional first knob,
// colour: "Throw 1/4" is effect 0 with its first knob at a quarter note and colour 0. An empty
// name is stored as it is.
std::vector<PadSet> classic_pad_kits() {
  std::vector<PadSet> kits;
  kits.push_back({"Classic", presets::default_pads()});
  kits.push_back(kit("Ad-Lib Kit", {row_a("Throw 1/4", 0, div("1/4"), 0), row_a("Throw 1/8D", 0, div("1/8D"), 1),
                                    row("", 1, 2), row("Chipmunk", 8, 3), row("Monster", 6, 6), row("", 5, 4),
                                    row_a("", 2, div("1/16"), 5), row_a("Pitch Up", 22, 0.7f, 7)}));
  kits.push_back(kit(
      "Glitch Kit", {row_a("Stutter 1/16", 2, div("1/16"), 0), row_a("Stutter 1/32", 2, div("1/32"), 1), row("", 15, 2),
                     row("", 14, 3), row("", 17, 4), row("", 3, 5), row("", 11, 6), row("", 10, 7)}));
  kits.push_back(kit("Space Kit", {row("", 1, 0), row_a("Throw 1/2", 0, div("1/2"), 1), row("", 23, 2), row("", 35, 3),
                                   row("", 9, 4), row("", 36, 5), row("", 13, 6), row("", 4, 7)}));
  kits.push_back(kit("Trap Ad-Libs", {row_a("Throw 1/8", 0, div("1/8"), 0), row("Phone", 5, 1), row("Monster", 6, 2),
                                      row("Chipmunk", 8, 3), row_a("Stutter 1/32", 2, div("1/32"), 4), row("", 1, 5),
                                      row_a("Crush", 14, 0.35f, 6), row("", 9, 7)}));
  kits.push_back(
      kit("DJ Transitions", {row_a("Filter Down", 4, 0.9f, 0), row_a("Big Wash", 1, 0.98f, 1),
                             row_a("Long Stop", 3, 0.5f, 2), row_a("Throw 1/2", 0, div("1/2"), 3), row("Gate", 17, 4),
                             row("", 36, 5), row("Reverse", 15, 6), row_a("Stutter 1/8", 2, div("1/8"), 7)}));
  kits.push_back(
      kit("Monster Lab", {row("Monster", 6, 0), row("Chipmunk", 8, 1), row("Robot", 7, 2), row("", 10, 3),
                          row("", 11, 4), row_a("Pitch Down", 22, 0.3f, 5), row("", 19, 6), row("", 21, 7)}));
  kits.push_back(kit("Radio Kit", {row("Phone", 5, 0), row("Talk Box", 21, 1), row_a("Muffled", 20, 0.35f, 2),
                                   row("Wobble", 30, 3), row_a("AM Radio", 14, 0.5f, 4), row("", 13, 5), row("", 3, 6),
                                   row_a("Throw 1/4D", 0, div("1/4D"), 7)}));
  kits.push_back(kit("Lo-Fi Kit", {row("", 5, 0), row("", 14, 1), row("", 3, 2), row("", 4, 3), row("", 20, 4),
                                   row("", 25, 5), row("", 30, 6), row("", 28, 7)}));
  return kits;
}

// ---- factory kits ----

PadConfig kit_pad_config(const KitPad& p, std::uint8_t color) {
  const auto d = pad_effect_defaults(p.effect);
  // NaN marks a knob the kit leaves alone, since 0 is a real setting. On a rack effect, NaN, 0.2,
  // NaN becomes 0.5, 0.2, 0.5.
  const auto pick = [](float v, float dflt) { return std::isnan(v) ? dflt : v; };
  return {p.effect, pick(p.a, d[0]), pick(p.b, d[1]), pick(p.c, d[2]), 1.0f, std::string(p.name), color};
}

// A pad's colour is its position in the kit, so the first eight pads run once through the palette.
std::vector<PadConfig> factory_kit_pads(const FactoryKit& k) {
  std::vector<PadConfig> out;
  out.reserve(k.pads.size());
  for (std::size_t i = 0; i < k.pads.size(); ++i)
    out.push_back(kit_pad_config(k.pads[i], static_cast<std::uint8_t>(i)));
  return out;
}

namespace {
#include "kavo/editor/pages/perform/factory_kits.inc"
}  // namespace

// The table is included inside the unnamed namespace above, so other source files reach it only
// through this reference.
const std::array<FactoryKit, kFactoryKitCount>& factory_kits() { return kFactoryKitTable; }

// Returns the order in which to list the motion presets, as indexes into kMotionPresets, so the
// table itself stays put and an index keeps its meaning.
std::array<std::size_t, 11> motion_preset_rows() {
  std::array<std::size_t, 11> rows{};
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = i;
  const auto lower = [](std::string_view s) {
    std::string out(s);
    // The cast matters: std::tolower is undefined for a negative char, which bytes above 127 can
    // be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
  };
  // Starts at the second element, so preset 0 stays first whatever its name. The rest sort without
  // regard to case: names "Off", "wave", "Bounce" would give 0, 2, 1.
  std::sort(rows.begin() + 1, rows.end(), [&](std::size_t a, std::size_t b) {
    return lower(kMotionPresets[a].name) < lower(kMotionPresets[b].name);
  });
  return rows;
}

}  // namespace kavo::editor::perform
