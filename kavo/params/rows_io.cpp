/*
 * Gathers the input, output and global parameters with the mic modeler, clipper, loudness, tempo,
 * match EQ and beat pocket rows in one constant table. Rows of the output section are tagged with
 * owned_by("OUTPUT"), and the rest stay untagged as global controls. own_descs reads the table
 * through io_rows and may override a few defaults from the saved recording microphone. The match
 * bands are the one array among otherwise single parameters.
 */
#include "kavo/params/rows.h"

#include <array>

#include "kavo/params/labels.h"
#include "kavo/params/value_text.h"

namespace kavo::params {

namespace {
using namespace rowdef;

constexpr Row table[] = {
    /*   1 */ F("in", "Input", RowRange::linear(-24.0f, 24.0f), 0.0f, 0.1f, " dB", db_text),
    /*   2 */ F("out", "Output", RowRange::linear(-24.0f, 12.0f), 0.0f, 0.1f, " dB", db_text).owned_by("OUTPUT"),
    /*   3 */ F("outpan", "Output Pan", RowRange::linear(-100.0f, 100.0f), 0.0f, 1.0f, "", pan_text).typed(parse_pan).owned_by("OUTPUT"),
    /*   4 */ F("mix", "Mix", RowRange::linear(0.0f, 100.0f), 100.0f, 0.1f, "%", whole_text),
    /*   5 */ B("byp", "Bypass", false),
    /*   6 */ F("ceil", "Ceiling", RowRange::linear(-12.0f, 0.0f), -1.0f, 0.1f, " dB", db_text).owned_by("OUTPUT"),
    /*   7 */ B("lon", "Limiter On", true).owned_by("OUTPUT"),
    /*   8 */ F("ldrv", "Limiter Drive", RowRange::linear(0.0f, 24.0f), 0.0f, 0.1f, " dB", db_text).owned_by("OUTPUT"),
    /*   9 */ F("lrel", "Limiter Release", RowRange::skewed(5.0f, 500.0f, skew_time), 60.0f, 0.0f, " ms", ms_text).owned_by("OUTPUT"),
    /*  10 */ B("micon", "Mic Modeler On", false),
    /*  11 */ I("micfrom", "Mic: Recorded With", 0, 7, 0, mic_kind_text),
    /*  12 */ I("micto", "Mic: Sound Like", 0, 9, 0, mic_style_text),
    /*  13 */ F("micamt", "Mic Modeler Amount", RowRange::linear(0.0f, 100.0f), 100.0f, 0.1f, "%", whole_text),
    /*  14 */ I("micfromdb", "Mic: Recorded With (list)", 0, 4095, 0, mic_name_text),
    /*  15 */ I("mictodb", "Mic: Sound Like (list)", 0, 4095, 0, mic_name_text),
    /*  16 */ F("micdist", "Mic: Distance", RowRange::linear(0.0f, 60.0f), 0.0f, 1.0f, "", mic_distance_text),
    /*  17 */ I("micfromsw", "Mic: Recorded With (setting)", 0, 31, 0, mic_setting_text),
    /*  18 */ I("mictosw", "Mic: Sound Like (setting)", 0, 31, 0, mic_setting_text),
    /*  19 */ B("clipon", "Clipper On", false),
    /*  20 */ F("clipdrv", "Clipper Push", RowRange::linear(0.0f, 12.0f), 0.0f, 0.1f, " dB", db_text),
    /*  21 */ F("clipsoft", "Clipper Softness", RowRange::linear(0.0f, 100.0f), 50.0f, 0.1f, "%", whole_text),
    /*  22 */ I("omode", "Monitor", 0, 5, 0, output_mode_text).owned_by("OUTPUT"),
    /*  23 */ I("latmode", "Latency Mode", 0, 2, 0, latency_mode_text),
    /*  49 */ B("os", "Oversampling", true).owned_by("OUTPUT"),
    /*  50 */ B("tp", "True Peak Limiting", true).owned_by("OUTPUT"),
    /*  51 */ B("lmatch", "Level-Matched Bypass", true).owned_by("OUTPUT"),
    /*  52 */ B("track", "Tracking Mode", false),
    /*  53 */ B("aut_on", "Auto Loudness", false),
    /*  54 */ B("aut_ctr", "Auto Center", false),
    /*  55 */ F("aut_tgt", "Loudness Target", RowRange::linear(-30.0f, -4.0f), -14.0f, 0.5f, " LUFS", {}),
    /* 294 */ B("tmpown", "Own Tempo", false),
    /* 295 */ F("tmpbpm", "Plugin Tempo", RowRange::linear(40.0f, 240.0f), 120.0f, 0.1f, " BPM", tenths_text),
    /* 300 */ B("hqexp", "Best Quality On Export", true),
    /* 446 */ B("mt_on", "Match EQ On", false).owned_by("OUTPUT"),
    /* 447 */ F("mtamt", "Match Amount", RowRange::linear(-100.0f, 100.0f), 0.0f, 0.1f, "%", {}).owned_by("OUTPUT"),
    /* 448 */ F("mtg", "Match Band {}", RowRange::linear(-12.0f, 12.0f), 0.0f, 0.1f, " dB", match_band_text).in(Group::MatchEq).capturing(match_band_centres),
    /* 460 */ B("pk_on", "Beat Pocket On", false).owned_by("OUTPUT"),
    /* 461 */ F("pkamt", "Beat Pocket Amount", RowRange::linear(0.0f, 100.0f), 50.0f, 0.1f, "%", whole_text).owned_by("OUTPUT"),
    /* 462 */ F("pkmax", "Beat Pocket Max Lift", RowRange::linear(0.0f, 9.0f), 4.0f, 0.1f, " dB", db_text).owned_by("OUTPUT"),
};
}  // namespace

// First in the order of row_tables, as declared in rows.h. Array rows such as mtg count once in
// this span.
std::span<const Row> io_rows() { return table; }

}  // namespace kavo::params
