#include "kavo/params/rows.h"

#include <array>

#include "kavo/params/labels.h"
#include "kavo/params/value_text.h"

namespace kavo::params {

namespace {
using namespace rowdef;

constexpr Row table[] = {
    /*  26 */ F("dmix", "Compressor Mix", Range::linear(0.0f, 100.0f), 100.0f, 0.1f, "%", whole_text),
    /*  27 */ F("dsmix", "De-Esser Mix", Range::linear(0.0f, 100.0f), 100.0f, 0.1f, "%", whole_text),
    /*  73 */ I("ckind", "Comp 1 Type", 0, 9, 0, comp_type_text),
    /*  74 */ F("schpf", "Sidechain HPF", Range::skewed(20.0f, 20000.0f, skew_half), 20.0f, 0.0f, "", cut_hz_text),
    /*  75 */ B("c2_on", "Comp 2 On", false),
    /*  76 */ I("c2kind", "Comp 2 Type", 0, 9, 2, comp_type_text),
    /*  77 */ F("knee", "Comp 1 Knee", Range::linear(0.0f, 24.0f), 6.0f, 0.0f, "", knee_text),
    /*  78 */ F("knee2", "Comp 2 Knee", Range::linear(0.0f, 24.0f), 6.0f, 0.0f, "", knee_text),
    /*  79 */ F("mbup", "MB Upward", Range::linear(0.0f, 100.0f), 0.0f, 0.1f, "%", whole_text),
    /*  80 */ F("mbdep", "MB Depth", Range::linear(0.0f, 200.0f), 100.0f, 0.1f, "%", whole_text),
    /*  81 */ F("thr2", "Comp 2 Threshold", Range::linear(-50.0f, 0.0f), -20.0f, 0.1f, " dB", db_text),
    /*  82 */ F("ratio2", "Comp 2 Ratio", Range::skewed(1.0f, 20.0f, skew_time), 2.5f, 0.0f, "", ratio_text),
    /*  83 */ F("atk2", "Comp 2 Attack", Range::skewed(0.1f, 100.0f, skew_time), 15.0f, 0.0f, " ms", ms_text),
    /*  84 */ F("rel2", "Comp 2 Release", Range::skewed(10.0f, 1000.0f, skew_time), 250.0f, 0.0f, " ms", ms_text),
    /*  85 */ F("mkup2", "Comp 2 Makeup", Range::linear(0.0f, 24.0f), 2.0f, 0.1f, " dB", db_text),
    /*  86 */ F("dsfreq", "De-Ess Freq", Range::skewed(20.0f, 20000.0f, skew_freq), 6500.0f, 0.0f, " Hz", hz_text),
    /*  87 */ F("deess2", "De-Ess Band B", Range::linear(0.0f, 100.0f), 0.0f, 0.1f, "%", whole_text),
    /*  88 */ F("dsfreq2", "De-Ess Band B Freq", Range::skewed(20.0f, 20000.0f, skew_freq), 4000.0f, 0.0f, " Hz", hz_text),
    /*  89 */ B("dslisten", "De-Ess Listen", false),
    /*  90 */ B("dssmart", "De-Ess Smart", false),
    /* 222 */ F("pndy", "Dynamics Pan", Range::linear(-100.0f, 100.0f), 0.0f, 1.0f, "", pan_text),
    /* 233 */ F("wddy", "Dynamics Mix Width", Range::symmetrical(0.0f, 300.0f, 100.0f, 1.0f), 100.0f, 1.0f, "", width_text),
    /* 321 */ B("mb_on", "Multiband On", false),
    /* 322 */ F("mbt1", "MB Low Threshold", Range::linear(-50.0f, 0.0f), -24.0f, 0.1f, " dB", db_text),
    /* 323 */ F("mbr1", "MB Low Ratio", Range::skewed(1.0f, 20.0f, skew_time), 3.0f, 0.0f, "", ratio_text),
    /* 324 */ F("mbg1", "MB Low Gain", Range::linear(-18.0f, 18.0f), 0.0f, 0.1f, " dB", db_text),
    /* 325 */ F("mbt2", "MB Mid Threshold", Range::linear(-50.0f, 0.0f), -24.0f, 0.1f, " dB", db_text),
    /* 326 */ F("mbr2", "MB Mid Ratio", Range::skewed(1.0f, 20.0f, skew_time), 2.0f, 0.0f, "", ratio_text),
    /* 327 */ F("mbg2", "MB Mid Gain", Range::linear(-18.0f, 18.0f), 0.0f, 0.1f, " dB", db_text),
    /* 328 */ F("mbt3", "MB High Threshold", Range::linear(-50.0f, 0.0f), -30.0f, 0.1f, " dB", db_text),
    /* 329 */ F("mbr3", "MB High Ratio", Range::skewed(1.0f, 20.0f, skew_time), 3.0f, 0.0f, "", ratio_text),
    /* 330 */ F("mbg3", "MB High Gain", Range::linear(-18.0f, 18.0f), 0.0f, 0.1f, " dB", db_text),
    /* 331 */ F("mbxl", "MB Low Split", Range::skewed(20.0f, 20000.0f, skew_freq), 250.0f, 0.0f, " Hz", hz_text),
    /* 332 */ F("mbxh", "MB High Split", Range::skewed(20.0f, 20000.0f, skew_freq), 4000.0f, 0.0f, " Hz", hz_text),
    /* 333 */ F("mbatk", "MB Attack", Range::skewed(0.5f, 100.0f, skew_time), 8.0f, 0.0f, " ms", ms_text),
    /* 334 */ F("mbrel", "MB Release", Range::skewed(20.0f, 1000.0f, skew_time), 150.0f, 0.0f, " ms", ms_text),
    /* 335 */ B("sm_on", "Smooth On", false),
    /* 336 */ F("sm_amt", "Smooth Amount", Range::linear(0.0f, 100.0f), 50.0f, 0.1f, "%", whole_text),
    /* 337 */ I("sm_mode", "Smooth Mode", 0, 1, 0, smooth_mode_text),
    /* 338 */ F("sm_lo", "Smooth Low", Range::linear(0.0f, 200.0f), 100.0f, 1.0f, "%", whole_text),
    /* 339 */ F("sm_mid", "Smooth Mid", Range::linear(0.0f, 200.0f), 100.0f, 1.0f, "%", whole_text),
    /* 340 */ F("sm_hi", "Smooth High", Range::linear(0.0f, 200.0f), 100.0f, 1.0f, "%", whole_text),
    /* 341 */ F("sm_xlo", "Smooth Low Split", Range::skewed(60.0f, 2000.0f, skew_time), 300.0f, 0.0f, " Hz", hz_text),
    /* 342 */ F("sm_xhi", "Smooth High Split", Range::skewed(800.0f, 12000.0f, skew_time), 3000.0f, 0.0f, " Hz", hz_text),
    /* 343 */ B("sm_lis", "Smooth Listen", false),
    /* 350 */ I("rdmode", "Rider Mode", 0, 5, 0, rider_mode_text),
    /* 351 */ F("rdtgt", "Rider Target", Range::linear(-12.0f, 6.0f), -3.0f, 0.1f, " dB", db_text),
    /* 352 */ F("rdrng", "Rider Range", Range::linear(1.0f, 18.0f), 6.0f, 0.0f, " dB", rider_range_text),
    /* 353 */ F("rdspd", "Rider Speed", Range::linear(0.0f, 100.0f), 50.0f, 0.1f, "%", whole_text),
    /* 354 */ F("rdgain", "Rider Gain", Range::linear(-12.0f, 12.0f), 0.0f, 0.1f, " dB", db_text),
    /* 657 */ B("d_on", "Compressor On", true),
    /* 658 */ F("thr", "Threshold", Range::linear(-50.0f, 0.0f), -18.0f, 0.1f, " dB", db_text),
    /* 659 */ F("ratio", "Ratio", Range::skewed(1.0f, 20.0f, skew_time), 3.0f, 0.0f, "", ratio_text),
    /* 660 */ F("atk", "Attack", Range::skewed(0.1f, 100.0f, skew_time), 5.0f, 0.0f, " ms", ms_text),
    /* 661 */ F("rel", "Release", Range::skewed(10.0f, 1000.0f, skew_time), 120.0f, 0.0f, " ms", ms_text),
    /* 662 */ F("mkup", "Makeup", Range::linear(0.0f, 24.0f), 3.0f, 0.1f, " dB", db_text),
    /* 663 */ B("ds_on", "De-Esser On", true),
    /* 664 */ F("deess", "De-Ess", Range::linear(0.0f, 100.0f), 30.0f, 0.1f, "%", whole_text),
};
}  // namespace

std::span<const Row> dynamics_rows() { return table; }

}  // namespace kavo::params
