/*
 * Describes the cleanup, restore and EQ parameters as one compile-time table. Cleanup rows are
 * tagged with owned_by because their section is never copied, EQ rows with of because theirs can
 * be, and the restore rows from rnoise to rlisten carry neither tag. The twelve EQ bands are
 * written once: a row marked with in(Group::EqBand) stands for one parameter of every band, and
 * per attaches an array of defaults where the bands differ. cleanup_eq_rows exposes the table as a
 * span.
 */
#include "kavo/params/rows.h"

#include <array>

#include "kavo/params/labels.h"
#include "kavo/params/value_text.h"

namespace kavo::params {

namespace {
using namespace rowdef;

// Band 1 starts as a switched-off low cut, band 12 as a high shelf, the rest as bells.
constexpr float eq_band_on_defaults[12] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// Choice numbers for eq_type_text, kept as floats because Row stores all defaults that way. They
// must stay within the 0 to 5 of row "t". Band 1 takes 3, band 2 takes 1, band 12 takes 2 and
// bands 3 to 11 take 0.
constexpr float eq_band_type_defaults[12] = {3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
// In Hz and rising from band to band, within the 20 to 20000 of row "f". Element n is at index n -
// 1, so band 7 starts at 1000 Hz.
constexpr float eq_band_freq_defaults[12] = {40, 90, 160, 250, 400, 650, 1000, 1600, 2500, 4000, 7000, 12000};
// The bands whose default type is not 0, which are 1, 2 and 12, start at 0.707 and the others at
// 1. Change this array together with the types above.
constexpr float eq_band_q_defaults[12] = {0.707f, 0.707f, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0.707f};

// The band rows are numbered 561 to 568, which covers one band. The next number in use is 657, for
// d_on in rows_dynamics.cpp, so 12 x 8 = 96 places are taken, and one more band row would need
// twelve places rather than one. Rows "f" and "q" pass 0 as their own default, which lies below
// their ranges, so their arrays have to supply a value for all twelve bands. grange is stored as a
// positive amount, 40 by default, whereas gate is stored as a negative level, -80.
constexpr Row table[] = {
    /*  24 */ F("cmix", "Cleanup Mix", RowRange::linear(0.0f, 100.0f), 100.0f, 0.1f, "%", whole_text).owned_by("CLEANUP"),
    /*  25 */ F("eqmix", "EQ Mix", RowRange::linear(0.0f, 100.0f), 100.0f, 0.1f, "%", whole_text).of("EQ"),
    /*  45 */ F("grange", "Gate Range", RowRange::linear(3.0f, 80.0f), 40.0f, 0.5f, " dB", minus_whole_text).owned_by("CLEANUP"),
    /*  46 */ F("grel", "Gate Release", RowRange::skewed(10.0f, 1000.0f, skew_time), 90.0f, 0.0f, " ms", ms_text).owned_by("CLEANUP"),
    /*  47 */ F("breath", "Breath Control", RowRange::linear(0.0f, 100.0f), 0.0f, 0.1f, "%", whole_text).owned_by("CLEANUP"),
    /*  48 */ I("dehum", "De-Hum", 0, 2, 0, hum_text).owned_by("CLEANUP"),
    /*  72 */ F("declick", "De-Click", RowRange::linear(0.0f, 100.0f), 0.0f, 0.1f, "%", whole_text).owned_by("CLEANUP"),
    /*  91 */ B("eqlin", "EQ Linear Phase", false).of("EQ"),
    /* 220 */ F("pncl", "Cleanup Pan", RowRange::linear(-100.0f, 100.0f), 0.0f, 1.0f, "", pan_text).owned_by("CLEANUP"),
    /* 221 */ F("pneq", "EQ Pan", RowRange::linear(-100.0f, 100.0f), 0.0f, 1.0f, "", pan_text).of("EQ"),
    /* 231 */ F("wdcl", "Cleanup Mix Width", RowRange::symmetrical(0.0f, 300.0f, 100.0f, 1.0f), 100.0f, 1.0f, "", width_text).owned_by("CLEANUP"),
    /* 232 */ F("wdeq", "EQ Mix Width", RowRange::symmetrical(0.0f, 300.0f, 100.0f, 1.0f), 100.0f, 1.0f, "", width_text)
        .of("EQ"),
    /* 304 */ B("rnoise", "Noise Remover", false),
    /* 305 */ F("rnamt", "Noise Remover Amount", RowRange::linear(0.0f, 100.0f), 50.0f, 0.1f, "%", whole_text),
    /* 306 */ B("rroom", "Room Remover", false),
    /* 307 */ F("rramt", "Room Remover Amount", RowRange::linear(0.0f, 100.0f), 50.0f, 0.1f, "%", whole_text),
    /* 308 */ F("rrsize", "Room Size", RowRange::skewed(0.15f, 2.0f, skew_half), 0.5f, 0.01f, " s", hundredths_text),
    /* 309 */ B("rfast", "Restore Fast", false),
    /* 310 */ B("rlisten", "Restore Hear Removed", false),
    /* 554 */ B("c_on", "Cleanup On", true).owned_by("CLEANUP"),
    /* 555 */ F("hpf", "Low Cut", RowRange::skewed(20.0f, 20000.0f, skew_freq), 90.0f, 0.0f, " Hz", hz_text).owned_by("CLEANUP"),
    /* 556 */ F("plos", "Plosive", RowRange::linear(0.0f, 100.0f), 30.0f, 0.1f, "%", whole_text).owned_by("CLEANUP"),
    /* 557 */ F("gate", "Gate", RowRange::linear(-90.0f, -10.0f), -80.0f, 0.1f, "", gate_text).owned_by("CLEANUP"),
    /* 558 */ F("lev", "Leveler", RowRange::linear(0.0f, 100.0f), 0.0f, 0.1f, "%", whole_text).owned_by("CLEANUP"),
    /* 559 */ F("levt", "Level Target", RowRange::linear(-30.0f, -8.0f), -18.0f, 0.1f, " dB", db_text).owned_by("CLEANUP"),
    /* 560 */ B("eq_on", "EQ On", true).of("EQ"),
    /* 561 */ B("on", "EQ {} On", false).of("EQ").in(Group::EqBand).per(eq_band_on_defaults),
    /* 562 */ I("t", "EQ {} Type", 0, 5, 0, eq_type_text).of("EQ").in(Group::EqBand).per(eq_band_type_defaults),
    /* 563 */ F("f", "EQ {} Freq", RowRange::skewed(20.0f, 20000.0f, skew_eq_freq), 0.0f, 0.0f, " Hz", eq_freq_text)
        .of("EQ").in(Group::EqBand).per(eq_band_freq_defaults),
    /* 564 */ F("g", "EQ {} Gain", RowRange::linear(-24.0f, 24.0f), 0.0f, 0.1f, " dB", db_text).of("EQ").in(Group::EqBand),
    /* 565 */ F("q", "EQ {} Q", RowRange::skewed(0.1f, 12.0f, skew_eq_q), 0.0f, 0.0f, "", hundredths_text)
        .of("EQ").in(Group::EqBand).per(eq_band_q_defaults),
    /* 566 */ B("dyn", "EQ {} Dynamic", false).of("EQ").in(Group::EqBand),
    /* 567 */ F("dthr", "EQ {} Dyn Threshold", RowRange::linear(-60.0f, 0.0f), -30.0f, 0.5f, " dB", whole_text)
        .of("EQ").in(Group::EqBand),
    /* 568 */ F("drng", "EQ {} Dyn Range", RowRange::linear(-18.0f, 18.0f), -6.0f, 0.1f, " dB", db_text)
        .of("EQ").in(Group::EqBand),
};
}  // namespace

// Returns band rows unexpanded, so the span is shorter than the number of parameters it leads to.
// row_elements gives the count for each row, and describe builds one element at a time.
std::span<const Row> cleanup_eq_rows() { return table; }

}  // namespace kavo::params
