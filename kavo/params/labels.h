// Choice label lists, the tempo-division tables and note-length names of the CT KAVO
// parameters. Choice parameters are integers 0..N-1 whose text is a label of a list; a
// value outside the list shows the nearest end.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kavo::params {

// A tempo-synced length: its label and its length in beats (quarter notes).
struct Division {
  std::string_view label;
  float beats;
};

// The tempo-synced rates, long to short, each note value dotted, straight, triplet.
extern const std::array<Division, 16> sync_rate_table;
// The delay divisions, short to long, each note value triplet, straight, dotted;
// index 0 is the slap-back setting with length 0.
extern const std::array<Division, 20> delay_division_table;

struct ThrowInterval {
  std::string_view label;
  std::int32_t phrases;
};
extern const std::array<ThrowInterval, 3> throw_interval_table;

// A note length in sixteenth notes and its name, in the order `division_name` tries them.
struct NoteLength {
  float sixteenths;
  std::string_view name;
};
extern const std::array<NoteLength, 22> note_length_table;

// Name of a note length given in sixteenth notes: a named length when within 0.01 of
// one, else "<x>/16" with x written to two decimals. Never fails.
std::string division_name(float sixteenths);

// ---- label operations (value -> label) -------------------------------------------------

std::string room_text(std::int32_t v);
std::string motion_text(std::int32_t v);
std::string motion_speed_text(std::int32_t v);
std::string oversampling_text(std::int32_t v);
std::string sync_rate_text(std::int32_t v);
std::string delay_division_text(std::int32_t v);
std::string throw_every_text(std::int32_t v);
std::string eq_type_text(std::int32_t v);
std::string harmony_mode_text(std::int32_t v);
std::string octave_text(std::int32_t v);  // value -2..2
std::string note_mode_text(std::int32_t v);
std::string rider_mode_text(std::int32_t v);
std::string slope_text(std::int32_t v);
std::string key_text(std::int32_t v);
std::string dist_type_text(std::int32_t v);
std::string saturation_type_text(std::int32_t v);
std::string comp_type_text(std::int32_t v);
std::string reverb_type_text(std::int32_t v);
std::string output_mode_text(std::int32_t v);
std::string latency_mode_text(std::int32_t v);
std::string mic_kind_text(std::int32_t v);
std::string mic_style_text(std::int32_t v);
std::string scene_text(std::int32_t v);
std::string smooth_mode_text(std::int32_t v);
std::string hum_text(std::int32_t v);
std::string arp_source_text(std::int32_t v);
std::string arp_chord_text(std::int32_t v);
std::string arp_direction_text(std::int32_t v);
std::string arp_map_text(std::int32_t v);
std::string arp_engine_text(std::int32_t v);
std::string arp_bars_text(std::int32_t v);
std::string midi_out_text(std::int32_t v);
std::string morph_motion_text(std::int32_t v);
std::string auto_throw_text(std::int32_t v);
std::string bus_role_text(std::int32_t v);
std::string rack_kind_text(std::int32_t v);
std::string backing_style_text(std::int32_t v);
std::string scale_text(std::int32_t v);

// One label operation with its labels in index order (for the scale list the labels of
// values 0..31, "Custom" at 10). Editors build menus from these.
struct LabelList {
  std::string_view op_name;
  std::span<const std::string_view> labels;
  std::string (*text)(std::int32_t);
  std::int32_t first_value = 0;  // the value that shows labels[0] (-2 for the octaves)
};
std::span<const LabelList> label_lists();
// The list of a label operation by its name, or nullptr.
const LabelList* find_label_list(std::string_view op_name);

}  // namespace kavo::params
