// The parameter rows of CT KAVO as data: one constant table per chain section or feature
// group, each row giving identifier, display name, kind, range and shape, default, step,
// unit suffix and value text. `own_descs` (param_set.h) lays them out in host order.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "kavo/params/ids.h"
#include "kavo/params/param_desc.h"

namespace kavo::params {

struct Row {
  std::string_view id;    // top-level identifier, or the inner identifier of an array
  std::string_view name;  // array rows: "{}" stands for the element number (or its name)
  ParamKind kind = ParamKind::Float;
  RowRange range{};
  float def = 0.0f;
  float step = 0.0f;
  std::string_view unit;
  ValueText text{};
  ParseFn parse = nullptr;
  Group array = Group::None;
  std::span<const float> per_element{};               // defaults of elements 1..n where they differ
  std::span<const float> captured{};                  // per-element value captured by the text operation
  std::span<const std::string_view> element_names{};  // replaces the number in the name
  // The copyable chain section the row belongs to (one of `copied_sections`, sections.h);
  // empty for the rows of sections that are never copied and the global controls.
  std::string_view section{};
  // The section of the rows of the sections that are never copied ("CLEANUP", "TUNE",
  // "HARMONY", "DOUBLER", "IMAGER", "KAVO ARP", "OUTPUT"); empty for the copyable sections'
  // rows (see `section`) and for rows no section owns.
  std::string_view owner{};

  constexpr Row typed(ParseFn f) const {
    Row r = *this;
    r.parse = f;
    return r;
  }
  constexpr Row of(std::string_view copied_section) const {
    Row r = *this;
    r.section = copied_section;
    return r;
  }
  constexpr Row owned_by(std::string_view section_name) const {
    Row r = *this;
    r.owner = section_name;
    return r;
  }
  constexpr Row in(Group g) const {
    Row r = *this;
    r.array = g;
    return r;
  }
  constexpr Row per(std::span<const float> d) const {
    Row r = *this;
    r.per_element = d;
    return r;
  }
  constexpr Row capturing(std::span<const float> c) const {
    Row r = *this;
    r.captured = c;
    return r;
  }
  constexpr Row named(std::span<const std::string_view> n) const {
    Row r = *this;
    r.element_names = n;
    return r;
  }
};

namespace rowdef {
constexpr Row F(std::string_view id, std::string_view name, RowRange range, float def, float step,
                std::string_view unit, ValueText text) {
  Row r;
  r.id = id;
  r.name = name;
  r.kind = ParamKind::Float;
  r.range = range;
  r.def = def;
  r.step = step;
  r.unit = unit;
  r.text = text;
  return r;
}
constexpr Row I(std::string_view id, std::string_view name, std::int32_t min, std::int32_t max, std::int32_t def,
                ValueText text) {
  Row r;
  r.id = id;
  r.name = name;
  r.kind = ParamKind::Int;
  r.range = RowRange::linear(static_cast<float>(min), static_cast<float>(max));
  r.def = static_cast<float>(def);
  r.text = text;
  return r;
}
constexpr Row B(std::string_view id, std::string_view name, bool def, ValueText text = {}) {
  Row r;
  r.id = id;
  r.name = name;
  r.kind = ParamKind::Bool;
  r.range = RowRange::linear(0.0f, 1.0f);
  r.def = def ? 1.0f : 0.0f;
  r.text = text;
  return r;
}
}  // namespace rowdef

// Input, output and global parameters; the match EQ and the mic modeler.
std::span<const Row> io_rows();
// Cleanup, restore and EQ (with the twelve EQ bands).
std::span<const Row> cleanup_eq_rows();
// Dynamics: compressors, de-esser, multiband, smooth, rider.
std::span<const Row> dynamics_rows();
// Tune, key, scale and the twelve note settings.
std::span<const Row> tune_rows();
// Harmony and its seven voices.
std::span<const Row> harmony_rows();
// Tone, FX and the six rack slots.
std::span<const Row> tone_fx_rack_rows();
// The vocal arpeggiator and MIDI out.
std::span<const Row> arp_rows();
// Macros, quick knobs, chain morph, pads, morph pad, scenes and the vocal bus.
std::span<const Row> perform_rows();
// Space switch, doubler (with its four voices) and delay (with its six taps).
std::span<const Row> space_delay_rows();
// Reverb with its layers, and the imager.
std::span<const Row> reverb_imager_rows();

// Every table, in the order above.
using RowTable = std::span<const Row> (*)();
std::span<const RowTable> row_tables();

}  // namespace kavo::params
