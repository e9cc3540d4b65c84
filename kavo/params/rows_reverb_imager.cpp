/*
 * Gives the rest of the program the parameter rows of the reverb and the stereo imager, as one
 * table built at compile time. A row joins an identifier, a label, a range, a default and the
 * function that writes its value as text, and ends with a tag. The tag decides how sections.cpp
 * files the parameter: of() rows belong to a section that can be copied, while owned_by() rows
 * have an owner but no copyable section. Callers get the table as a span, so there is nothing to
 * set up first.
 */
#include "kavo/params/rows.h"

#include "kavo/params/labels.h"
#include "kavo/params/value_text.h"

namespace kavo::params {

namespace {
using namespace rowdef;

constexpr RowRange percent = RowRange::linear(0.0f, 100.0f);
// The six rows on this range start at 100, which is a third of the way along it and not the
// middle.
constexpr RowRange width = RowRange::linear(0.0f, 300.0f);
// Skewed, so equal steps along a control are not equal steps in hertz. Low cuts, high cuts and the
// imager crossovers share it. A row bounds one value by itself, so the order of xlow and xhigh is
// not set here.
constexpr RowRange frequency = RowRange::skewed(20.0f, 20000.0f, skew_freq);
// The main reverb and layers B and C share this range and the 20 ms default; a change here reaches
// all three pre-delays.
constexpr RowRange pre_delay = RowRange::skewed(0.0f, 200.0f, skew_time);
constexpr RowRange bipolar = RowRange::linear(-100.0f, 100.0f);
// Same ends as width but built around 100, the default of both rows that use it. Keep the two
// ranges apart, as the width rows are linear.
constexpr RowRange mix_width = RowRange::symmetrical(0.0f, 300.0f, 100.0f, 1.0f);

// The numbers in front are comments that nothing checks. They run on across the row files: 28 is
// in the tune table, 29 and 30 in the tone table, 31 here and 32 in the delay table. Layers B and
// C repeat the same twelve settings with equal defaults except the type, 4 against 6, so keep the
// two sets in step. Types 0 to 15 are sixteen choices, and a new one means raising the bound in
// revk, rbk and rck. mslc spells out its range because it takes skew_half, unlike frequency.
constexpr Row table[] = {
    /*  31 */ F("imix", "Imager Mix", percent, 100.0f, 0.1f, "%", whole_text).owned_by("IMAGER"),
    /*  34 */ B("rev_on", "Reverb On", true).of("REVERB"),
    /*  37 */ F("revsec", "Reverb Mix", percent, 100.0f, 0.1f, "%", whole_text).of("REVERB"),
    /*  41 */ F("revduck", "Reverb Ducking", percent, 0.0f, 0.1f, "%", whole_text).of("REVERB"),
    /*  42 */ F("revlc", "Reverb Low Cut", frequency, 200.0f, 0.0f, " Hz", hz_text).of("REVERB"),
    /*  43 */ F("revhc", "Reverb High Cut", frequency, 12000.0f, 0.0f, " Hz", hz_text).of("REVERB"),
    /*  44 */ F("revwid", "Reverb Width", width, 100.0f, 0.0f, "%", whole_text).of("REVERB"),
    /* 123 */ I("revk", "Reverb Type", 0, 15, 0, reverb_type_text).of("REVERB"),
    /* 124 */ F("shim", "Shimmer", percent, 0.0f, 0.1f, "%", whole_text).of("REVERB"),
    /* 125 */ F("revrev", "Reverse Tail", percent, 0.0f, 0.1f, "%", whole_text).of("REVERB"),
    /* 126 */ B("freeze", "Freeze", false).of("REVERB"),
    /* 127 */ B("frzvoc", "Freeze Follows Vocal", false).of("REVERB"),
    /* 128 */ B("frzbt", "Freeze Follows Beat", false).of("REVERB"),
    /* 129 */ B("rb_on", "Reverb Layer B", false).of("REVERB"),
    /* 130 */ I("rbk", "Layer B Type", 0, 15, 4, reverb_type_text).of("REVERB"),
    /* 131 */ F("rbl", "Layer B Level", percent, 60.0f, 0.1f, "%", whole_text).of("REVERB"),
    /* 132 */ F("rbs", "Layer B Size", percent, 60.0f, 0.1f, "%", whole_text).of("REVERB"),
    /* 133 */ F("rbp", "Layer B Pre-Delay", pre_delay, 20.0f, 0.0f, " ms", ms_text).of("REVERB"),
    /* 134 */ F("rbd", "Layer B Damping", percent, 50.0f, 0.1f, "%", whole_text).of("REVERB"),
    /* 135 */ B("rc_on", "Reverb Layer C", false).of("REVERB"),
    /* 136 */ I("rck", "Layer C Type", 0, 15, 6, reverb_type_text).of("REVERB"),
    /* 137 */ F("rcl", "Layer C Level", percent, 60.0f, 0.1f, "%", whole_text).of("REVERB"),
    /* 138 */ F("rcs", "Layer C Size", percent, 60.0f, 0.1f, "%", whole_text).of("REVERB"),
    /* 139 */ F("rcp", "Layer C Pre-Delay", pre_delay, 20.0f, 0.0f, " ms", ms_text).of("REVERB"),
    /* 140 */ F("rcd", "Layer C Damping", percent, 50.0f, 0.1f, "%", whole_text).of("REVERB"),
    /* 141 */ F("rbw", "Layer B Width", width, 100.0f, 0.0f, "%", whole_text).of("REVERB"),
    /* 142 */ F("rblc", "Layer B Low Cut", frequency, 200.0f, 0.0f, " Hz", hz_text).of("REVERB"),
    /* 143 */ F("rbhc", "Layer B High Cut", frequency, 12000.0f, 0.0f, " Hz", hz_text).of("REVERB"),
    /* 144 */ F("rbdu", "Layer B Ducking", percent, 0.0f, 0.1f, "%", whole_text).of("REVERB"),
    /* 145 */ F("rbsh", "Layer B Shimmer", percent, 0.0f, 0.1f, "%", whole_text).of("REVERB"),
    /* 146 */ F("rbrv", "Layer B Reverse Tail", percent, 0.0f, 0.1f, "%", whole_text).of("REVERB"),
    /* 147 */ F("rcw", "Layer C Width", width, 100.0f, 0.0f, "%", whole_text).of("REVERB"),
    /* 148 */ F("rclc", "Layer C Low Cut", frequency, 200.0f, 0.0f, " Hz", hz_text).of("REVERB"),
    /* 149 */ F("rchc", "Layer C High Cut", frequency, 12000.0f, 0.0f, " Hz", hz_text).of("REVERB"),
    /* 150 */ F("rcdu", "Layer C Ducking", percent, 0.0f, 0.1f, "%", whole_text).of("REVERB"),
    /* 151 */ F("rcsh", "Layer C Shimmer", percent, 0.0f, 0.1f, "%", whole_text).of("REVERB"),
    /* 152 */ F("rcrv", "Layer C Reverse Tail", percent, 0.0f, 0.1f, "%", whole_text).of("REVERB"),
    /* 153 */ F("haas", "Haas", RowRange::linear(0.0f, 40.0f), 0.0f, 0.1f, " ms", tenths_text).owned_by("IMAGER"),
    /* 154 */ F("apd", "Auto-Pan", percent, 0.0f, 0.1f, "%", whole_text).owned_by("IMAGER"),
    /* 155 */ F("apr", "Auto-Pan Rate", RowRange::skewed(0.05f, 5.0f, skew_time), 0.25f, 0.0f, " Hz", hundredths_text).owned_by("IMAGER"),
    /* 156 */ B("apsync", "Auto-Pan Sync", false).owned_by("IMAGER"),
    /* 157 */ I("apdiv", "Auto-Pan Sync Rate", 0, 15, 4, sync_rate_text).owned_by("IMAGER"),
    /* 229 */ F("pnrv", "Reverb Pan", bipolar, 0.0f, 1.0f, "", pan_text).of("REVERB"),
    /* 230 */ F("pnim", "Imager Pan", bipolar, 0.0f, 1.0f, "", pan_text).owned_by("IMAGER"),
    /* 240 */ F("wdrv", "Reverb Mix Width", mix_width, 100.0f, 1.0f, "", width_text).of("REVERB"),
    /* 241 */ F("wdim", "Imager Mix Width", mix_width, 100.0f, 1.0f, "", width_text).owned_by("IMAGER"),
    /* 344 */ F("mslc", "Side Low Cut", RowRange::skewed(20.0f, 20000.0f, skew_half), 20.0f, 0.0f, "", cut_hz_text).owned_by("IMAGER"),
    /* 345 */ F("msair", "Side Air", RowRange::linear(-12.0f, 12.0f), 0.0f, 0.1f, " dB", db_text).owned_by("IMAGER"),
    /* 346 */ F("mspres", "Mid Presence", RowRange::linear(-12.0f, 12.0f), 0.0f, 0.1f, " dB", db_text).owned_by("IMAGER"),
    /* 355 */ B("ducksc", "Duck From Sidechain", false).of("REVERB"),
    /* 356 */ B("duckboth", "Duck From Vocal And Beat", false).of("REVERB"),
    /* 357 */ B("duckoff", "Ducking Sources Off", false).of("REVERB"),
    /* 721 */ F("rev", "Reverb", percent, 12.0f, 0.1f, "%", whole_text).of("REVERB"),
    /* 722 */ F("rsize", "Size", percent, 50.0f, 0.1f, "%", whole_text).of("REVERB"),
    /* 723 */ F("rdamp", "Damping", percent, 50.0f, 0.1f, "%", whole_text).of("REVERB"),
    /* 724 */ F("rpre", "Pre-Delay", pre_delay, 20.0f, 0.0f, " ms", ms_text).of("REVERB"),
    /* 725 */ B("i_on", "Imager On", true).owned_by("IMAGER"),
    /* 726 */ F("wlow", "Low Width", width, 100.0f, 0.0f, "%", whole_text).owned_by("IMAGER"),
    /* 727 */ F("wmid", "Mid Width", width, 100.0f, 0.0f, "%", whole_text).owned_by("IMAGER"),
    /* 728 */ F("whigh", "High Width", width, 100.0f, 0.0f, "%", whole_text).owned_by("IMAGER"),
    /* 729 */ F("spread", "Spread", percent, 0.0f, 0.1f, "%", whole_text).owned_by("IMAGER"),
    /* 730 */ F("xlow", "Low Crossover", frequency, 250.0f, 0.0f, " Hz", hz_text).owned_by("IMAGER"),
    /* 731 */ F("xhigh", "High Crossover", frequency, 4000.0f, 0.0f, " Hz", hz_text).owned_by("IMAGER"),
};
}  // namespace

// The table has static storage, so the span and the literals behind its rows stay valid for the
// whole run. sections.cpp depends on that when it keeps views of identifiers in its lookup tables.
std::span<const Row> reverb_imager_rows() { return table; }

}  // namespace kavo::params
