#include "kavo/params/rows.h"

#include <array>

#include "kavo/params/labels.h"
#include "kavo/params/value_text.h"

namespace kavo::params {

namespace {
using namespace rowdef;

constexpr Row table[] = {
    /*  26 */ F("dmix", "Compressor Mix", RowRange::linear(0.0f, 100.0f), 100.0f, 0.1f, "%", whole_text).of("DYNAMICS"),
    /*  27 */ F("dsmix", "De-Esser Mix", RowRange::linear(0.0f, 100.0f), 100.0f, 0.1f, "%", whole_text).of("DYNAMICS"),
    /*  73 */ I("ckind", "Comp 1 Type", 0, 9, 0, comp_type_text).of("DYNAMICS"),
    /*  74 */ F("schpf", "Sidechain HPF", RowRange::skewed(20.0f, 20000.0f, skew_half), 20.0f, 0.0f, "", cut_hz_text)
        .of("DYNAMICS"),
    /*  75 */ B("c2_on", "Comp 2 On", false).of("DYNAMICS"),
    /*  76 */ I("c2kind", "Comp 2 Type", 0, 9, 2, comp_type_text).of("DYNAMICS"),
    /*  77 */ F("knee", "Comp 1 Knee", RowRange::linear(0.0f, 24.0f), 6.0f, 0.0f, "", knee_text).of("DYNAMICS"),
    /*  78 */ F("knee2", "Comp 2 Knee", RowRange::linear(0.0f, 24.0f), 6.0f, 0.0f, "", knee_text).of("DYNAMICS"),
    /*  79 */ F("mbup", "MB Upward", RowRange::linear(0.0f, 100.0f), 0.0f, 0.1f, "%", whole_text).of("DYNAMICS"),
    /*  80 */ F("mbdep", "MB Depth", RowRange::linear(0.0f, 200.0f), 100.0f, 0.1f, "%", whole_text).of("DYNAMICS"),
    /*  81 */ F("thr2", "Comp 2 Threshold", RowRange::linear(-50.0f, 0.0f), -20.0f, 0.1f, " dB", db_text).of("DYNAMICS"),
    /*  82 */ F("ratio2", "Comp 2 Ratio", RowRange::skewed(1.0f, 20.0f, skew_time), 2.5f, 0.0f, "", ratio_text)
        .of("DYNAMICS"),
    /*  83 */ F("atk2", "Comp 2 Attack", RowRange::skewed(0.1f, 100.0f, skew_time), 15.0f, 0.0f, " ms", ms_text)
        .of("DYNAMICS"),
    /*  84 */ F("rel2", "Comp 2 Release", RowRange::skewed(10.0f, 1000.0f, skew_time), 250.0f, 0.0f, " ms", ms_text)
        .of("DYNAMICS"),
    /*  85 */ F("mkup2", "Comp 2 Makeup", RowRange::linear(0.0f, 24.0f), 2.0f, 0.1f, " dB", db_text).of("DYNAMICS"),
    /*  86 */ F("dsfreq", "De-Ess Freq", RowRange::skewed(20.0f, 20000.0f, skew_freq), 6500.0f, 0.0f, " Hz", hz_text)
        .of("DYNAMICS"),
    /*  87 */ F("deess2", "De-Ess Band B", RowRange::linear(0.0f, 100.0f), 0.0f, 0.1f, "%", whole_text).of("DYNAMICS"),
    /*  88 */ F("dsfreq2", "De-Ess Band B Freq", RowRange::skewed(20.0f, 20000.0f, skew_freq), 4000.0f, 0.0f, " Hz", hz_text)
        .of("DYNAMICS"),
    /*  89 */ B("dslisten", "De-Ess Listen", false).of("DYNAMICS"),
    /*  90 */ B("dssmart", "De-Ess Smart", false),
    /* 222 */ F("pndy", "Dynamics Pan", RowRange::linear(-100.0f, 100.0f), 0.0f, 1.0f, "", pan_text).of("DYNAMICS"),
    /* 233 */ F("wddy", "Dynamics Mix Width", RowRange::symmetrical(0.0f, 300.0f, 100.0f, 1.0f), 100.0f, 1.0f, "", width_text)
        .of("DYNAMICS"),
    /* 321 */ B("mb_on", "Multiband On", false).of("DYNAMICS"),
    /* 322 */ F("mbt1", "MB Low Threshold", RowRange::linear(-50.0f, 0.0f), -24.0f, 0.1f, " dB", db_text).of("DYNAMICS"),
    /* 323 */ F("mbr1", "MB Low Ratio", RowRange::skewed(1.0f, 20.0f, skew_time), 3.0f, 0.0f, "", ratio_text)
        .of("DYNAMICS"),
    /* 324 */ F("mbg1", "MB Low Gain", RowRange::linear(-18.0f, 18.0f), 0.0f, 0.1f, " dB", db_text).of("DYNAMICS"),
    /* 325 */ F("mbt2", "MB Mid Threshold", RowRange::linear(-50.0f, 0.0f), -24.0f, 0.1f, " dB", db_text).of("DYNAMICS"),
    /* 326 */ F("mbr2", "MB Mid Ratio", RowRange::skewed(1.0f, 20.0f, skew_time), 2.0f, 0.0f, "", ratio_text)
        .of("DYNAMICS"),
    /* 327 */ F("mbg2", "MB Mid Gain", RowRange::linear(-18.0f, 18.0f), 0.0f, 0.1f, " dB", db_text).of("DYNAMICS"),
    /* 328 */ F("mbt3", "MB High Threshold", RowRange::linear(-50.0f, 0.0f), -30.0f, 0.1f, " dB", db_text).of("DYNAMICS"),
    /* 329 */ F("mbr3", "MB High Ratio", RowRange::skewed(1.0f, 20.0f, skew_time), 3.0f, 0.0f, "", ratio_text)
        .of("DYNAMICS"),
    /* 330 */ F("mbg3", "MB High Gain", RowRange::linear(-18.0f, 18.0f), 0.0f, 0.1f, " dB", db_text).of("DYNAMICS"),
    /* 331 */ F("mbxl", "MB Low Split", RowRange::skewed(20.0f, 20000.0f, skew_freq), 250.0f, 0.0f, " Hz", hz_text)
        .of("DYNAMICS"),
    /* 332 */ F("mbxh", "MB High Split", RowRange::skewed(20.0f, 20000.0f, skew_freq), 4000.0f, 0.0f, " Hz", hz_text)
        .of("DYNAMICS"),
    /* 333 */ F("mbatk", "MB Attack", RowRange::skewed(0.5f, 100.0f, skew_time), 8.0f, 0.0f, " ms", ms_text)
        .of("DYNAMICS"),
    /* 334 */ F("mbrel", "MB Release", RowRange::skewed(20.0f, 1000.0f, skew_time), 150.0f, 0.0f, " ms", ms_text)
        .of("DYNAMICS"),
    /* 335 */ B("sm_on", "Smooth On", false).of("DYNAMICS"),
    /* 336 */ F("sm_amt", "Smooth Amount", RowRange::linear(0.0f, 100.0f), 50.0f, 0.1f, "%", whole_text).of("DYNAMICS"),
    /* 337 */ I("sm_mode", "Smooth Mode", 0, 1, 0, smooth_mode_text).of("DYNAMICS"),
    /* 338 */ F("sm_lo", "Smooth Low", RowRange::linear(0.0f, 200.0f), 100.0f, 1.0f, "%", whole_text).of("DYNAMICS"),
    /* 339 */ F("sm_mid", "Smooth Mid", RowRange::linear(0.0f, 200.0f), 100.0f, 1.0f, "%", whole_text).of("DYNAMICS"),
    /* 340 */ F("sm_hi", "Smooth High", RowRange::linear(0.0f, 200.0f), 100.0f, 1.0f, "%", whole_text).of("DYNAMICS"),
    /* 341 */ F("sm_xlo", "Smooth Low Split", RowRange::skewed(60.0f, 2000.0f, skew_time), 300.0f, 0.0f, " Hz", hz_text)
        .of("DYNAMICS"),
    /* 342 */ F("sm_xhi", "Smooth High Split", RowRange::skewed(800.0f, 12000.0f, skew_time), 3000.0f, 0.0f, " Hz", hz_text)
        .of("DYNAMICS"),
    /* 343 */ B("sm_lis", "Smooth Listen", false).of("DYNAMICS"),
    /* 350 */ I("rdmode", "Rider Mode", 0, 5, 0, rider_mode_text).of("DYNAMICS"),
    /* 351 */ F("rdtgt", "Rider Target", RowRange::linear(-12.0f, 6.0f), -3.0f, 0.1f, " dB", db_text).of("DYNAMICS"),
    /* 352 */ F("rdrng", "Rider Range", RowRange::linear(1.0f, 18.0f), 6.0f, 0.0f, " dB", rider_range_text).of("DYNAMICS"),
    /* 353 */ F("rdspd", "Rider Speed", RowRange::linear(0.0f, 100.0f), 50.0f, 0.1f, "%", whole_text).of("DYNAMICS"),
    /* 354 */ F("rdgain", "Rider Gain", RowRange::linear(-12.0f, 12.0f), 0.0f, 0.1f, " dB", db_text).of("DYNAMICS"),
    /* 657 */ B("d_on", "Compressor On", true).of("DYNAMICS"),
    /* 658 */ F("thr", "Threshold", RowRange::linear(-50.0f, 0.0f), -18.0f, 0.1f, " dB", db_text).of("DYNAMICS"),
    /* 659 */ F("ratio", "Ratio", RowRange::skewed(1.0f, 20.0f, skew_time), 3.0f, 0.0f, "", ratio_text).of("DYNAMICS"),
    /* 660 */ F("atk", "Attack", RowRange::skewed(0.1f, 100.0f, skew_time), 5.0f, 0.0f, " ms", ms_text).of("DYNAMICS"),
    /* 661 */ F("rel", "Release", RowRange::skewed(10.0f, 1000.0f, skew_time), 120.0f, 0.0f, " ms", ms_text)
        .of("DYNAMICS"),
    /* 662 */ F("mkup", "Makeup", RowRange::linear(0.0f, 24.0f), 3.0f, 0.1f, " dB", db_text).of("DYNAMICS"),
    /* 663 */ B("ds_on", "De-Esser On", true).of("DYNAMICS"),
    /* 664 */ F("deess", "De-Ess", RowRange::linear(0.0f, 100.0f), 30.0f, 0.1f, "%", whole_text).of("DYNAMICS"),
};
}  // namespace

// Rows come out in ascending order of their numbers but with gaps, since other tables hold the
// numbers between: after rel2, mkup2 and the de-esser rows up to 90 comes 222. The index of a row
// in this span is therefore not its host position; for example, dmix has index 0 here and number
// 26. Callers need row_position to place it. Parts of one unit can also lie far apart: the first
// compressor has its type at 73 and its knee at 77, but its threshold at 658.
std::span<const Row> dynamics_rows() { return table; }

}  // namespace kavo::params
