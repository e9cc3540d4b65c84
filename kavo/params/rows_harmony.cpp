/*
 * Holds the parameters of the harmony section and its seven voices as a constant table. The rows
 * before "hon" are settings of the whole section, while those from "hon" on are marked with
 * in(Group::HarmonyVoice) and are each repeated for all voices, with "{}" in the name replaced by
 * the voice number. Interval, pan and delay take a separate default for each voice through per.
 * All rows are tagged with owned_by("HARMONY"), as this section is never copied, and harmony_rows
 * returns them as a span.
 */
#include "kavo/params/rows.h"

#include "kavo/params/labels.h"
#include "kavo/params/value_text.h"

namespace kavo::params {

namespace {
using namespace rowdef;

// The seven voices start as a spread stack: thirds, fifths and a sixth around the lead,
// panned in pairs, the later voices a little later in time so they do not phase.
constexpr float voice_interval_defaults[7] = {2, 4, -3, 7, -7, 6, 9};
// Left is negative. Voices 1 and 2, 3 and 4, and 5 and 6 mirror each other at 60, 30 and 90, and
// voice 7 stays in the middle.
constexpr float voice_pan_defaults[7] = {-60, 60, -30, 30, -90, 90, 0};
// In milliseconds. No two voices share a value, and the order is not strictly rising: voice 2
// waits 12 ms but voice 3 only 6. Each mirrored pan pair is split in time too, for example 0 and
// 12 ms for voices 1 and 2.
constexpr float voice_delay_defaults[7] = {0, 12, 6, 18, 9, 15, 24};

// The voice rows are numbered 369 to 379 for one voice, and the next number in use is 446, for
// mt_on in rows_io.cpp, which leaves exactly 7 x 11 = 77 places. A further voice row would thus
// move every later position. The calls to in, per and owned_by set different fields, so their
// order within a row does not matter. Voice 3 shows how the arrays combine: interval -3, pan -30
// and delay 6 ms, but it stays silent at first because hon defaults to off for every voice. hmode
// is a switch with its own value text instead of the default.
constexpr Row table[] = {
    /*  38 */ F("hsec", "Harmony Mix", RowRange::linear(0.0f, 100.0f), 100.0f, 0.1f, "%", whole_text).owned_by("HARMONY"),
    /*  39 */ F("hlead", "Harmony Lead Level", RowRange::skewed(-60.0f, 0.0f, 2.0f), 0.0f, 0.0f, " dB", lead_level_text).owned_by("HARMONY"),
    /*  97 */ B("hmidi", "MIDI Harmony", false).owned_by("HARMONY"),
    /* 223 */ F("pnhm", "Harmonies Pan", RowRange::linear(-100.0f, 100.0f), 0.0f, 1.0f, "", pan_text).owned_by("HARMONY"),
    /* 234 */ F("wdhm", "Harmonies Mix Width", RowRange::symmetrical(0.0f, 300.0f, 100.0f, 1.0f), 100.0f, 1.0f, "", width_text).owned_by("HARMONY"),
    /* 296 */ I("hbstyle", "Backing Style", 0, 30, 0, backing_style_text).owned_by("HARMONY"),
    /* 297 */ F("hbtone", "Backing Tone", RowRange::linear(-100.0f, 100.0f), 0.0f, 1.0f, "", backing_tone_text).owned_by("HARMONY"),
    /* 298 */ F("hbdist", "Backing Distance", RowRange::linear(0.0f, 100.0f), 0.0f, 0.1f, "%", whole_text).owned_by("HARMONY"),
    /* 299 */ F("hbglue", "Backing Glue", RowRange::linear(0.0f, 100.0f), 0.0f, 0.1f, "%", whole_text).owned_by("HARMONY"),
    /* 347 */ F("hgender", "Harmony Gender", RowRange::linear(-100.0f, 100.0f), 0.0f, 1.0f, "", gender_text).owned_by("HARMONY"),
    /* 359 */ B("h_on", "Harmony On", true).owned_by("HARMONY"),
    /* 360 */ F("hmix", "Harmony Level", RowRange::linear(0.0f, 100.0f), 100.0f, 0.1f, "%", whole_text).owned_by("HARMONY"),
    /* 361 */ B("harm3d", "Harmony 3D Headphones", false).owned_by("HARMONY"),
    /* 362 */ I("hroom", "Harmony Room", 0, 6, 0, room_text).owned_by("HARMONY"),
    /* 363 */ F("hrsize", "Harmony Room Size", RowRange::skewed(3.0f, 40.0f, skew_half), 10.0f, 0.5f, " m", {}).owned_by("HARMONY"),
    /* 364 */ I("hmotion", "Harmony Motion", 0, 8, 0, motion_text).owned_by("HARMONY"),
    /* 365 */ I("hmrate", "Harmony Motion Speed", 0, 6, 2, motion_speed_text).owned_by("HARMONY"),
    /* 366 */ F("hmsize", "Harmony Motion Size", RowRange::linear(0.0f, 100.0f), 100.0f, 0.1f, "%", whole_text).owned_by("HARMONY"),
    /* 367 */ B("hmode", "Harmony In Scale", true, harmony_in_scale_text).owned_by("HARMONY"),
    /* 368 */ F("hhum", "Harmony Humanize", RowRange::linear(0.0f, 100.0f), 30.0f, 0.1f, "%", whole_text).owned_by("HARMONY"),
    /* 369 */ B("hon", "Harmony {} On", false).in(Group::HarmonyVoice).owned_by("HARMONY"),
    /* 370 */ I("hint", "Harmony {} Interval", -24, 24, 0, interval_text).in(Group::HarmonyVoice).per(voice_interval_defaults).owned_by("HARMONY"),
    /* 371 */ F("hfor", "Harmony {} Formant", RowRange::linear(-6.0f, 6.0f), 0.0f, 0.1f, " st", db_text).in(Group::HarmonyVoice).owned_by("HARMONY"),
    /* 372 */ F("hpan", "Harmony {} Pan", RowRange::linear(-100.0f, 100.0f), 0.0f, 1.0f, "", pan_text).in(Group::HarmonyVoice).per(voice_pan_defaults).owned_by("HARMONY"),
    /* 373 */ F("hlev", "Harmony {} Level", RowRange::linear(-40.0f, 12.0f), -6.0f, 0.1f, " dB", level_db_text).in(Group::HarmonyVoice).owned_by("HARMONY"),
    /* 374 */ F("hdel", "Harmony {} Delay", RowRange::skewed(0.0f, 250.0f, skew_time), 0.0f, 0.0f, " ms", ms_text).in(Group::HarmonyVoice).per(voice_delay_defaults).owned_by("HARMONY"),
    /* 375 */ I("hsm", "Harmony {} Mode", 0, 2, 0, harmony_mode_text).in(Group::HarmonyVoice).owned_by("HARMONY"),
    /* 376 */ B("hlock", "Harmony {} Lock", false).in(Group::HarmonyVoice).owned_by("HARMONY"),
    /* 377 */ B("hback", "Harmony {} Behind", false).in(Group::HarmonyVoice).owned_by("HARMONY"),
    /* 378 */ F("hfb", "Harmony {} Front/Back", RowRange::linear(-100.0f, 100.0f), 100.0f, 1.0f, "", front_back_text).in(Group::HarmonyVoice).owned_by("HARMONY"),
    /* 379 */ F("hz", "Harmony {} Height", RowRange::linear(-100.0f, 100.0f), 0.0f, 1.0f, "", height_text).in(Group::HarmonyVoice).owned_by("HARMONY"),
};
}  // namespace

// The per_element spans inside the rows point at the arrays above. Those have static storage like
// the table, so a copied Row can keep using them.
std::span<const Row> harmony_rows() { return table; }

}  // namespace kavo::params
