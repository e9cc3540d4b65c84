#include "kavo/params/rows.h"

#include "kavo/params/labels.h"
#include "kavo/params/value_text.h"

namespace kavo::params {

namespace {
using namespace rowdef;

// Shared by the five rows that run over the full 0 to 100, each with a step of 0.1, which gives
// 1000 steps. arpgat spells out its own range because it starts at 5.
constexpr RowRange percent = RowRange::linear(0.0f, 100.0f);

// The numbers in front of the rows are notes for the reader and no field stores them. row_position
// (param_set.h) finds the place of a row, and an identifier without a place yields own_count, so a
// renamed id must also be known there. autokey, midiout and midikey carry no owner although they
// sit among the arp rows. arprat runs from 4 to 15 and shares sync_rate_text with mphdiv in
// rows_perform.cpp, which runs from 0 to 15, so a change to that text shows in both.
constexpr Row table[] = {
    /* 242 */ B("arp_on", "Kavo Arp On", false).owned_by("KAVO ARP"),
    /* 243 */ I("arpsrc", "Arp Notes From", 0, 3, 1, arp_source_text).owned_by("KAVO ARP"),
    /* 244 */ I("arprt", "Arp Root", 0, 11, 0, key_text).owned_by("KAVO ARP"),
    /* 245 */ I("arpch", "Arp Chord", 0, 21, 0, arp_chord_text).owned_by("KAVO ARP"),
    /* 246 */ I("arpoct", "Arp Octave", 1, 6, 3, {}).owned_by("KAVO ARP"),
    /* 247 */ B("arpac", "Arp Auto Chord", true).owned_by("KAVO ARP"),
    /* 248 */ I("arpdir", "Arp Direction", 0, 13, 0, arp_direction_text).owned_by("KAVO ARP"),
    /* 249 */ I("arprat", "Arp Rate", 4, 15, 13, sync_rate_text).owned_by("KAVO ARP"),
    /* 250 */ F("arpgat", "Arp Gate", RowRange::linear(5.0f, 100.0f), 60.0f, 1.0f, "%", whole_text).owned_by("KAVO ARP"),
    /* 251 */ F("arpsw", "Arp Swing", percent, 0.0f, 0.1f, "%", whole_text).owned_by("KAVO ARP"),
    /* 252 */ I("arprng", "Arp Octave Range", 1, 4, 1, {}).owned_by("KAVO ARP"),
    /* 253 */ B("arplat", "Arp Latch", false).owned_by("KAVO ARP"),
    /* 254 */ B("arpfree", "Arp Play (Free)", false).owned_by("KAVO ARP"),
    /* 255 */ I("arpvc", "Arp Voices", 1, 4, 1, {}).owned_by("KAVO ARP"),
    /* 256 */ F("arpspr", "Arp Spread", percent, 40.0f, 0.1f, "%", whole_text).owned_by("KAVO ARP"),
    /* 257 */ F("arpgli", "Arp Glide", RowRange::skewed(1.0f, 500.0f, skew_time), 60.0f, 0.0f, " ms", ms_text).owned_by("KAVO ARP"),
    /* 258 */ F("arpmix", "Arp Mix", percent, 75.0f, 0.1f, "%", whole_text).owned_by("KAVO ARP"),
    /* 259 */ F("arpfmt", "Arp Character", RowRange::linear(-6.0f, 6.0f), 0.0f, 0.1f, " st", db_text).owned_by("KAVO ARP"),
    /* 260 */ I("arpsn", "Arp Steps", 1, 32, 16, {}).owned_by("KAVO ARP"),
    /* 261 */ F("arpsib", "Arp Sibilant Pass", percent, 100.0f, 0.1f, "%", whole_text).owned_by("KAVO ARP"),
    /* 262 */ I("arpmap", "Arp Chord Style", 0, 5, 1, arp_map_text).owned_by("KAVO ARP"),
    /* 263 */ F("arpgrd", "Arp Adaptive Guard", RowRange::linear(0.0f, 7.0f), 2.0f, 0.5f, " st", {}).owned_by("KAVO ARP"),
    /* 264 */ F("arpatk", "Arp Attack", RowRange::skewed(0.5f, 500.0f, skew_time), 2.0f, 0.0f, " ms", ms_text).owned_by("KAVO ARP"),
    /* 265 */ F("arpdec", "Arp Decay", RowRange::skewed(5.0f, 2000.0f, skew_time), 200.0f, 0.0f, " ms", ms_text).owned_by("KAVO ARP"),
    /* 266 */ F("arpsus", "Arp Sustain", percent, 100.0f, 0.1f, "%", whole_text).owned_by("KAVO ARP"),
    /* 267 */ F("arprel", "Arp Release", RowRange::skewed(1.0f, 2000.0f, skew_time), 12.0f, 0.0f, " ms", ms_text).owned_by("KAVO ARP"),
    /* 268 */ F("arptone", "Arp Tone", RowRange::skewed(300.0f, 18000.0f, skew_freq), 18000.0f, 0.0f, "", arp_tone_text).owned_by("KAVO ARP"),
    /* 269 */ I("arpeng", "Arp Engine", 0, 1, 0, arp_engine_text).owned_by("KAVO ARP"),
    /* 270 */ B("autokey", "Auto Key", false),
    /* 271 */ I("arpbars", "Arp Plays On", 0, 3, 0, arp_bars_text).owned_by("KAVO ARP"),
    /* 272 */ B("arphold", "Arp Chop Hold", true).owned_by("KAVO ARP"),
    /* 273 */ I("midiout", "MIDI Out", 0, 3, 0, midi_out_text),
    /* 274 */ B("midikey", "MIDI Out In Key", true),
    /* 275 */ F("pnar", "Kavo Arp Pan", RowRange::linear(-100.0f, 100.0f), 0.0f, 1.0f, "", pan_text).owned_by("KAVO ARP"),
    /* 276 */ F("wdar", "Kavo Arp Mix Width", RowRange::symmetrical(0.0f, 300.0f, 100.0f, 1.0f), 100.0f, 1.0f, "", width_text).owned_by("KAVO ARP"),
};
}  // namespace

// The span takes its length from the array, so a row added above is included without a count to
// update. The table has static storage, so the span stays valid for the whole run.
std::span<const Row> arp_rows() { return table; }

}  // namespace kavo::params
