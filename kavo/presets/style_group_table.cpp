// The style default lists and the membership of the style groups. This file holds data
// and its accessors only; the lookups over it are in style_groups.cpp.
//
// Every list sets exactly its group's keys (the shared 48 and its extras). The classic rock
// list is written here by hand; the other sixteen are written by
// tools/kavo-presets/factory_content.py between the marker lines below.
#include "kavo/presets/style_groups.h"

#include <array>

namespace kavo::presets {
namespace {

// The keys common to all seventeen group lists. The lists between the marker lines begin with
// these 48 in this order and go on with the group's extras in the order of its Extra array; the
// classic rock list mixes its extras in, with levt right after lev. first_value searches by key
// and no key repeats within a list, so the order of pairs does not change a result. A key added
// here also needs a pair in every group list and a count one higher in each row of kGroups.
constexpr std::string_view kSharedKeys[] = {
    "hpf", "plos", "declick", "breath", "gate", "grange", "lev", "f_3", "g_3", "q_3", "f_9", "q_9", "dyn_9",
    "drng_9", "dthr_9", "knee", "c2_on", "c2kind", "thr2", "ratio2", "dsfreq", "satk2", "satbl", "exc",
    "excf", "dbllc", "dblhc", "dlytone", "dlyduck", "revlc", "revhc", "revduck", "wlow", "wmid", "whigh",
    "spread", "mslc", "deess2", "dsfreq2", "atk2", "rel2", "knee2", "sm_on", "sm_amt", "sm_mode", "sm_lo",
    "sm_mid", "sm_hi",
};
// Sets 35 of the 48 shared keys and none outside them. Absent are lev, satk2, satbl, exc, excf,
// dbllc, dblhc, dlytone, revhc, revduck, wmid, whigh and spread. Searching this list for one of
// those finds nothing, which is not the same as finding 0: sm_mode is present and its value is 0.
// Code that walks the shared keys over this list therefore has to handle keys without a value.
constexpr PresetValue kCommonList[] = {
    {"hpf", 100.0f}, {"plos", 40.0f}, {"declick", 25.0f}, {"breath", 20.0f}, {"gate", -62.0f},
    {"grange", 30.0f}, {"f_3", 220.0f}, {"g_3", -1.5f}, {"q_3", 1.0f}, {"f_9", 3000.0f}, {"q_9", 2.0f},
    {"dyn_9", 1.0f}, {"drng_9", -4.0f}, {"dthr_9", -30.0f}, {"knee", 6.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -18.0f}, {"ratio2", 2.0f}, {"dsfreq", 7000.0f}, {"revlc", 300.0f}, {"dlyduck", 30.0f},
    {"wlow", 50.0f}, {"mslc", 150.0f}, {"deess2", 20.0f}, {"dsfreq2", 4200.0f}, {"atk2", 20.0f},
    {"rel2", 300.0f}, {"knee2", 8.0f}, {"sm_on", 1.0f}, {"sm_amt", 35.0f}, {"sm_mode", 0.0f},
    {"sm_lo", 100.0f}, {"sm_mid", 100.0f}, {"sm_hi", 100.0f},
};
// Holds 54 pairs, the 48 shared keys and the six in kClassicRockExtra, each once. As a finishing
// list it is the last source factory_preset_value asks. A preset with width 130 and no wmid of its
// own thus gets wmid 130 and not the 105 written here, because translated_value answers first; its
// wlow is 60 by either route. This list lies outside the marker lines, so an edit is made here
// directly and must keep the key set, the Extra array and the count in kGroups in step.
constexpr PresetValue kClassicRockList[] = {
    {"hpf", 100.0f}, {"plos", 40.0f}, {"declick", 25.0f}, {"breath", 15.0f}, {"gate", -58.0f},
    {"grange", 30.0f}, {"lev", 30.0f}, {"levt", -17.0f}, {"f_3", 250.0f}, {"g_3", -1.5f}, {"q_3", 1.0f},
    {"f_7", 1100.0f}, {"g_7", 1.0f}, {"q_7", 1.4f}, {"f_9", 3000.0f}, {"q_9", 2.0f}, {"dyn_9", 1.0f},
    {"drng_9", -4.0f}, {"dthr_9", -28.0f}, {"knee", 4.0f}, {"c2_on", 1.0f}, {"c2kind", 5.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"dsfreq", 6500.0f}, {"satk2", 1.0f}, {"satbl", 35.0f}, {"exc", 8.0f},
    {"excf", 5000.0f}, {"dbllc", 250.0f}, {"dblhc", 9000.0f}, {"dblrnd", 10.0f}, {"dlytone", 3000.0f},
    {"dlyduck", 40.0f}, {"revlc", 250.0f}, {"revhc", 9000.0f}, {"revduck", 25.0f}, {"wlow", 60.0f},
    {"wmid", 105.0f}, {"whigh", 120.0f}, {"spread", 8.0f}, {"msair", 1.0f}, {"mslc", 150.0f},
    {"deess2", 20.0f}, {"dsfreq2", 4000.0f}, {"atk2", 10.0f}, {"rel2", 150.0f}, {"knee2", 6.0f},
    {"sm_on", 1.0f}, {"sm_amt", 50.0f}, {"sm_mode", 1.0f}, {"sm_lo", 60.0f}, {"sm_mid", 110.0f},
    {"sm_hi", 140.0f},
};

// ---- group lists written by tools/kavo-presets/factory_content.py ----
// metal
constexpr PresetValue kMetalList[] = {
    {"hpf", 110.0f}, {"plos", 40.0f}, {"declick", 25.0f}, {"breath", 20.0f}, {"gate", -50.0f}, {"grange", 40.0f},
    {"lev", 30.0f}, {"f_3", 280.0f}, {"g_3", -2.0f}, {"q_3", 1.0f}, {"f_9", 3000.0f}, {"q_9", 2.0f},
    {"dyn_9", 1.0f}, {"drng_9", -4.0f}, {"dthr_9", -28.0f}, {"knee", 4.0f}, {"c2_on", 1.0f}, {"c2kind", 1.0f},
    {"thr2", -18.0f}, {"ratio2", 3.0f}, {"dsfreq", 6500.0f}, {"satk2", 2.0f}, {"satbl", 40.0f}, {"exc", 6.0f},
    {"excf", 5000.0f}, {"dbllc", 250.0f}, {"dblhc", 9000.0f}, {"dlytone", 3000.0f}, {"dlyduck", 40.0f},
    {"revlc", 250.0f}, {"revhc", 9000.0f}, {"revduck", 35.0f}, {"wlow", 60.0f}, {"wmid", 115.0f}, {"whigh", 125.0f},
    {"spread", 10.0f}, {"mslc", 150.0f}, {"deess2", 20.0f}, {"dsfreq2", 4000.0f}, {"atk2", 10.0f}, {"rel2", 150.0f},
    {"knee2", 6.0f}, {"sm_on", 1.0f}, {"sm_amt", 40.0f}, {"sm_mode", 1.0f}, {"sm_lo", 80.0f}, {"sm_mid", 105.0f},
    {"sm_hi", 120.0f}, {"levt", -17.0f}, {"f_7", 1200.0f}, {"g_7", 1.5f}, {"q_7", 1.4f}, {"mb_on", 1.0f},
    {"mbt1", -30.0f}, {"mbr1", 4.0f}, {"mbt2", -28.0f}, {"mbr2", 3.0f}, {"mbup", 0.0f}, {"mbdep", 100.0f},
    {"dblrnd", 15.0f}, {"msair", 1.0f},
};
// punk
constexpr PresetValue kPunkList[] = {
    {"hpf", 100.0f}, {"plos", 40.0f}, {"declick", 25.0f}, {"breath", 15.0f}, {"gate", -55.0f}, {"grange", 35.0f},
    {"lev", 30.0f}, {"f_3", 250.0f}, {"g_3", -1.5f}, {"q_3", 1.0f}, {"f_9", 3000.0f}, {"q_9", 2.0f},
    {"dyn_9", 1.0f}, {"drng_9", -4.0f}, {"dthr_9", -28.0f}, {"knee", 4.0f}, {"c2_on", 1.0f}, {"c2kind", 1.0f},
    {"thr2", -15.0f}, {"ratio2", 2.0f}, {"dsfreq", 6500.0f}, {"satk2", 3.0f}, {"satbl", 35.0f}, {"exc", 6.0f},
    {"excf", 5000.0f}, {"dbllc", 250.0f}, {"dblhc", 9000.0f}, {"dlytone", 3500.0f}, {"dlyduck", 40.0f},
    {"revlc", 250.0f}, {"revhc", 9000.0f}, {"revduck", 20.0f}, {"wlow", 60.0f}, {"wmid", 115.0f}, {"whigh", 125.0f},
    {"spread", 10.0f}, {"mslc", 150.0f}, {"deess2", 20.0f}, {"dsfreq2", 4000.0f}, {"atk2", 10.0f}, {"rel2", 150.0f},
    {"knee2", 6.0f}, {"sm_on", 1.0f}, {"sm_amt", 40.0f}, {"sm_mode", 0.0f}, {"sm_lo", 80.0f}, {"sm_mid", 105.0f},
    {"sm_hi", 120.0f}, {"levt", -17.0f}, {"f_7", 1300.0f}, {"g_7", 1.5f}, {"q_7", 1.2f}, {"dblrnd", 14.0f},
    {"msair", 1.0f},
};
// alternative
constexpr PresetValue kAlternativeList[] = {
    {"hpf", 100.0f}, {"plos", 40.0f}, {"declick", 25.0f}, {"breath", 15.0f}, {"gate", -60.0f}, {"grange", 30.0f},
    {"lev", 30.0f}, {"f_3", 250.0f}, {"g_3", -1.5f}, {"q_3", 1.0f}, {"f_9", 3000.0f}, {"q_9", 2.0f},
    {"dyn_9", 1.0f}, {"drng_9", -4.0f}, {"dthr_9", -28.0f}, {"knee", 4.0f}, {"c2_on", 1.0f}, {"c2kind", 5.0f},
    {"thr2", -16.0f}, {"ratio2", 2.0f}, {"dsfreq", 6500.0f}, {"satk2", 1.0f}, {"satbl", 30.0f}, {"exc", 6.0f},
    {"excf", 5000.0f}, {"dbllc", 250.0f}, {"dblhc", 9000.0f}, {"dlytone", 3000.0f}, {"dlyduck", 40.0f},
    {"revlc", 200.0f}, {"revhc", 8000.0f}, {"revduck", 20.0f}, {"wlow", 60.0f}, {"wmid", 115.0f}, {"whigh", 125.0f},
    {"spread", 12.0f}, {"mslc", 150.0f}, {"deess2", 20.0f}, {"dsfreq2", 4000.0f}, {"atk2", 10.0f}, {"rel2", 150.0f},
    {"knee2", 6.0f}, {"sm_on", 1.0f}, {"sm_amt", 45.0f}, {"sm_mode", 1.0f}, {"sm_lo", 80.0f}, {"sm_mid", 105.0f},
    {"sm_hi", 120.0f}, {"levt", -17.0f}, {"f_7", 1000.0f}, {"g_7", 0.5f}, {"q_7", 1.4f}, {"f_11", 6500.0f},
    {"g_11", 1.0f}, {"q_11", 1.0f}, {"dblrnd", 12.0f}, {"msair", 1.0f},
};
// Korean pop
constexpr PresetValue kKoreanPopList[] = {
    {"hpf", 100.0f}, {"plos", 40.0f}, {"declick", 25.0f}, {"breath", 20.0f}, {"gate", -62.0f}, {"grange", 30.0f},
    {"lev", 30.0f}, {"f_3", 250.0f}, {"g_3", -1.5f}, {"q_3", 1.0f}, {"f_9", 3000.0f}, {"q_9", 2.0f},
    {"dyn_9", 1.0f}, {"drng_9", -4.0f}, {"dthr_9", -28.0f}, {"knee", 4.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -18.0f}, {"ratio2", 2.0f}, {"dsfreq", 6500.0f}, {"satk2", 0.0f}, {"satbl", 20.0f}, {"exc", 14.0f},
    {"excf", 6000.0f}, {"dbllc", 250.0f}, {"dblhc", 9000.0f}, {"dlytone", 3000.0f}, {"dlyduck", 45.0f},
    {"revlc", 250.0f}, {"revhc", 9000.0f}, {"revduck", 30.0f}, {"wlow", 60.0f}, {"wmid", 120.0f}, {"whigh", 135.0f},
    {"spread", 20.0f}, {"mslc", 150.0f}, {"deess2", 25.0f}, {"dsfreq2", 4000.0f}, {"atk2", 10.0f}, {"rel2", 150.0f},
    {"knee2", 6.0f}, {"sm_on", 1.0f}, {"sm_amt", 50.0f}, {"sm_mode", 0.0f}, {"sm_lo", 80.0f}, {"sm_mid", 105.0f},
    {"sm_hi", 130.0f}, {"levt", -17.0f}, {"f_11", 8000.0f}, {"g_11", 2.0f}, {"q_11", 0.8f}, {"mb_on", 1.0f},
    {"mbt1", -26.0f}, {"mbr1", 2.5f}, {"mbt3", -30.0f}, {"mbr3", 2.5f}, {"mbup", 20.0f}, {"mbdep", 100.0f},
    {"dblrnd", 6.0f}, {"rb_on", 1.0f}, {"rbk", 0.0f}, {"rbl", 35.0f}, {"rbs", 50.0f}, {"msair", 2.0f},
    {"sm_xhi", 3500.0f},
};
// Korean hip-hop
constexpr PresetValue kKoreanHipHopList[] = {
    {"hpf", 100.0f}, {"plos", 40.0f}, {"declick", 25.0f}, {"breath", 15.0f}, {"gate", -58.0f}, {"grange", 30.0f},
    {"lev", 30.0f}, {"f_3", 250.0f}, {"g_3", -1.5f}, {"q_3", 1.0f}, {"f_9", 3000.0f}, {"q_9", 2.0f},
    {"dyn_9", 1.0f}, {"drng_9", -4.0f}, {"dthr_9", -28.0f}, {"knee", 4.0f}, {"c2_on", 1.0f}, {"c2kind", 1.0f},
    {"thr2", -18.0f}, {"ratio2", 2.0f}, {"dsfreq", 6500.0f}, {"satk2", 3.0f}, {"satbl", 25.0f}, {"exc", 10.0f},
    {"excf", 5000.0f}, {"dbllc", 250.0f}, {"dblhc", 9000.0f}, {"dlytone", 3000.0f}, {"dlyduck", 50.0f},
    {"revlc", 250.0f}, {"revhc", 9000.0f}, {"revduck", 35.0f}, {"wlow", 60.0f}, {"wmid", 115.0f}, {"whigh", 125.0f},
    {"spread", 10.0f}, {"mslc", 150.0f}, {"deess2", 20.0f}, {"dsfreq2", 4000.0f}, {"atk2", 10.0f}, {"rel2", 150.0f},
    {"knee2", 6.0f}, {"sm_on", 1.0f}, {"sm_amt", 45.0f}, {"sm_mode", 0.0f}, {"sm_lo", 80.0f}, {"sm_mid", 105.0f},
    {"sm_hi", 120.0f}, {"levt", -17.0f}, {"f_6", 500.0f}, {"g_6", -1.5f}, {"q_6", 1.2f}, {"f_11", 7000.0f},
    {"g_11", 1.5f}, {"q_11", 1.0f}, {"mb_on", 1.0f}, {"mbt1", -28.0f}, {"mbr1", 3.0f}, {"mbt3", -28.0f},
    {"mbr3", 3.0f}, {"mbup", 15.0f}, {"mbdep", 100.0f}, {"dblrnd", 8.0f}, {"msair", 1.0f}, {"dmix", 75.0f},
};
// melodic trap
constexpr PresetValue kMelodicTrapList[] = {
    {"hpf", 100.0f}, {"plos", 40.0f}, {"declick", 25.0f}, {"breath", 18.0f}, {"gate", -62.0f}, {"grange", 30.0f},
    {"lev", 30.0f}, {"f_3", 250.0f}, {"g_3", -1.5f}, {"q_3", 1.0f}, {"f_9", 3000.0f}, {"q_9", 2.0f},
    {"dyn_9", 1.0f}, {"drng_9", -4.0f}, {"dthr_9", -28.0f}, {"knee", 4.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -18.0f}, {"ratio2", 2.0f}, {"dsfreq", 6500.0f}, {"satk2", 0.0f}, {"satbl", 20.0f}, {"exc", 12.0f},
    {"excf", 6000.0f}, {"dbllc", 250.0f}, {"dblhc", 9000.0f}, {"dlytone", 4000.0f}, {"dlyduck", 50.0f},
    {"revlc", 250.0f}, {"revhc", 9000.0f}, {"revduck", 35.0f}, {"wlow", 60.0f}, {"wmid", 120.0f}, {"whigh", 130.0f},
    {"spread", 15.0f}, {"mslc", 150.0f}, {"deess2", 20.0f}, {"dsfreq2", 4000.0f}, {"atk2", 10.0f}, {"rel2", 150.0f},
    {"knee2", 6.0f}, {"sm_on", 1.0f}, {"sm_amt", 45.0f}, {"sm_mode", 0.0f}, {"sm_lo", 80.0f}, {"sm_mid", 105.0f},
    {"sm_hi", 120.0f}, {"levt", -17.0f}, {"f_6", 550.0f}, {"g_6", -1.5f}, {"q_6", 1.2f}, {"ckind", 1.0f},
    {"mb_on", 1.0f}, {"mbt1", -28.0f}, {"mbr1", 3.0f}, {"mbt3", -30.0f}, {"mbr3", 2.0f}, {"mbup", 15.0f},
    {"mbdep", 100.0f}, {"satk", 1.0f}, {"dbl", 18.0f}, {"dblrnd", 6.0f}, {"msair", 1.5f},
};
// street rap
constexpr PresetValue kStreetRapList[] = {
    {"hpf", 100.0f}, {"plos", 40.0f}, {"declick", 25.0f}, {"breath", 15.0f}, {"gate", -55.0f}, {"grange", 35.0f},
    {"lev", 30.0f}, {"f_3", 250.0f}, {"g_3", -1.5f}, {"q_3", 1.0f}, {"f_9", 3000.0f}, {"q_9", 2.0f},
    {"dyn_9", 1.0f}, {"drng_9", -4.0f}, {"dthr_9", -28.0f}, {"knee", 4.0f}, {"c2_on", 1.0f}, {"c2kind", 1.0f},
    {"thr2", -18.0f}, {"ratio2", 3.0f}, {"dsfreq", 6500.0f}, {"satk2", 3.0f}, {"satbl", 25.0f}, {"exc", 8.0f},
    {"excf", 5000.0f}, {"dbllc", 250.0f}, {"dblhc", 9000.0f}, {"dlytone", 3000.0f}, {"dlyduck", 55.0f},
    {"revlc", 250.0f}, {"revhc", 9000.0f}, {"revduck", 40.0f}, {"wlow", 60.0f}, {"wmid", 105.0f}, {"whigh", 115.0f},
    {"spread", 6.0f}, {"mslc", 150.0f}, {"deess2", 20.0f}, {"dsfreq2", 4000.0f}, {"atk2", 10.0f}, {"rel2", 150.0f},
    {"knee2", 6.0f}, {"sm_on", 1.0f}, {"sm_amt", 40.0f}, {"sm_mode", 0.0f}, {"sm_lo", 80.0f}, {"sm_mid", 105.0f},
    {"sm_hi", 120.0f}, {"levt", -17.0f}, {"f_6", 500.0f}, {"g_6", -2.0f}, {"q_6", 1.2f}, {"ckind", 1.0f},
    {"mb_on", 1.0f}, {"mbt1", -26.0f}, {"mbr1", 3.0f}, {"mbt2", -24.0f}, {"mbr2", 2.5f}, {"mbup", 5.0f},
    {"mbdep", 100.0f}, {"satk", 3.0f}, {"dbl", 10.0f}, {"dblrnd", 5.0f}, {"dly", 10.0f}, {"dlydiv", 3.0f},
    {"dlyfb", 20.0f}, {"rev", 12.0f}, {"rsize", 30.0f}, {"revk", 2.0f}, {"msair", 1.0f}, {"dmix", 70.0f},
};
// rage
constexpr PresetValue kRageList[] = {
    {"hpf", 100.0f}, {"plos", 40.0f}, {"declick", 25.0f}, {"breath", 15.0f}, {"gate", -52.0f}, {"grange", 40.0f},
    {"lev", 30.0f}, {"f_3", 250.0f}, {"g_3", -1.5f}, {"q_3", 1.0f}, {"f_9", 3000.0f}, {"q_9", 2.0f},
    {"dyn_9", 1.0f}, {"drng_9", -4.0f}, {"dthr_9", -28.0f}, {"knee", 4.0f}, {"c2_on", 1.0f}, {"c2kind", 6.0f},
    {"thr2", -14.0f}, {"ratio2", 4.0f}, {"dsfreq", 6500.0f}, {"satk2", 10.0f}, {"satbl", 45.0f}, {"exc", 10.0f},
    {"excf", 5000.0f}, {"dbllc", 250.0f}, {"dblhc", 9000.0f}, {"dlytone", 3000.0f}, {"dlyduck", 50.0f},
    {"revlc", 250.0f}, {"revhc", 9000.0f}, {"revduck", 40.0f}, {"wlow", 60.0f}, {"wmid", 125.0f}, {"whigh", 135.0f},
    {"spread", 15.0f}, {"mslc", 150.0f}, {"deess2", 20.0f}, {"dsfreq2", 4000.0f}, {"atk2", 10.0f}, {"rel2", 150.0f},
    {"knee2", 6.0f}, {"sm_on", 1.0f}, {"sm_amt", 35.0f}, {"sm_mode", 1.0f}, {"sm_lo", 80.0f}, {"sm_mid", 105.0f},
    {"sm_hi", 120.0f}, {"ckind", 1.0f}, {"mb_on", 1.0f}, {"mbt1", -30.0f}, {"mbr1", 4.0f}, {"mbt2", -28.0f},
    {"mbr2", 3.0f}, {"mbt3", -30.0f}, {"mbr3", 4.0f}, {"mbup", 0.0f}, {"mbdep", 120.0f}, {"satk", 10.0f},
    {"msair", 1.0f}, {"dmix", 65.0f},
};
// moody R&B
constexpr PresetValue kMoodyRBList[] = {
    {"hpf", 100.0f}, {"plos", 40.0f}, {"declick", 25.0f}, {"breath", 25.0f}, {"gate", -64.0f}, {"grange", 30.0f},
    {"lev", 30.0f}, {"f_3", 250.0f}, {"g_3", -1.5f}, {"q_3", 1.0f}, {"f_9", 3000.0f}, {"q_9", 2.0f},
    {"dyn_9", 1.0f}, {"drng_9", -4.0f}, {"dthr_9", -28.0f}, {"knee", 4.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -20.0f}, {"ratio2", 2.0f}, {"dsfreq", 7000.0f}, {"satk2", 0.0f}, {"satbl", 15.0f}, {"exc", 4.0f},
    {"excf", 5000.0f}, {"dbllc", 250.0f}, {"dblhc", 9000.0f}, {"dlytone", 2800.0f}, {"dlyduck", 35.0f},
    {"revlc", 250.0f}, {"revhc", 7000.0f}, {"revduck", 20.0f}, {"wlow", 60.0f}, {"wmid", 120.0f}, {"whigh", 125.0f},
    {"spread", 15.0f}, {"mslc", 150.0f}, {"deess2", 30.0f}, {"dsfreq2", 4200.0f}, {"atk2", 10.0f}, {"rel2", 150.0f},
    {"knee2", 6.0f}, {"sm_on", 1.0f}, {"sm_amt", 55.0f}, {"sm_mode", 0.0f}, {"sm_lo", 80.0f}, {"sm_mid", 105.0f},
    {"sm_hi", 95.0f}, {"levt", -17.0f}, {"f_7", 900.0f}, {"g_7", -0.5f}, {"q_7", 1.4f}, {"f_11", 7500.0f},
    {"g_11", -0.5f}, {"q_11", 1.0f}, {"ckind", 2.0f}, {"mb_on", 1.0f}, {"mbt1", -28.0f}, {"mbr1", 2.5f},
    {"mbup", 20.0f}, {"mbdep", 100.0f}, {"satk", 0.0f}, {"dbl", 15.0f}, {"dblrnd", 8.0f}, {"rb_on", 1.0f},
    {"rbk", 15.0f}, {"rbl", 45.0f}, {"rbs", 70.0f}, {"msair", 1.0f},
};
// pop
constexpr PresetValue kPopList[] = {
    {"hpf", 100.0f}, {"plos", 40.0f}, {"declick", 25.0f}, {"breath", 20.0f}, {"gate", -62.0f}, {"grange", 30.0f},
    {"lev", 30.0f}, {"f_3", 250.0f}, {"g_3", -1.5f}, {"q_3", 1.0f}, {"f_9", 3000.0f}, {"q_9", 2.0f},
    {"dyn_9", 1.0f}, {"drng_9", -4.0f}, {"dthr_9", -28.0f}, {"knee", 4.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -18.0f}, {"ratio2", 2.0f}, {"dsfreq", 6500.0f}, {"satk2", 0.0f}, {"satbl", 20.0f}, {"exc", 14.0f},
    {"excf", 6500.0f}, {"dbllc", 250.0f}, {"dblhc", 9000.0f}, {"dlytone", 3000.0f}, {"dlyduck", 45.0f},
    {"revlc", 250.0f}, {"revhc", 9000.0f}, {"revduck", 30.0f}, {"wlow", 60.0f}, {"wmid", 120.0f}, {"whigh", 135.0f},
    {"spread", 18.0f}, {"mslc", 150.0f}, {"deess2", 25.0f}, {"dsfreq2", 4000.0f}, {"atk2", 10.0f}, {"rel2", 150.0f},
    {"knee2", 6.0f}, {"sm_on", 1.0f}, {"sm_amt", 50.0f}, {"sm_mode", 0.0f}, {"sm_lo", 80.0f}, {"sm_mid", 105.0f},
    {"sm_hi", 130.0f}, {"levt", -17.0f}, {"f_11", 8000.0f}, {"g_11", 1.5f}, {"q_11", 0.8f}, {"ckind", 0.0f},
    {"mb_on", 1.0f}, {"mbt1", -26.0f}, {"mbr1", 2.5f}, {"mbt3", -30.0f}, {"mbr3", 2.5f}, {"mbup", 20.0f},
    {"mbdep", 100.0f}, {"satk", 0.0f}, {"dbl", 18.0f}, {"dblrnd", 6.0f}, {"rb_on", 1.0f}, {"rbk", 0.0f},
    {"rbl", 35.0f}, {"rbs", 50.0f}, {"msair", 2.0f}, {"sm_xhi", 4000.0f},
};
// reggaeton
constexpr PresetValue kReggaetonList[] = {
    {"hpf", 100.0f}, {"plos", 40.0f}, {"declick", 25.0f}, {"breath", 15.0f}, {"gate", -60.0f}, {"grange", 30.0f},
    {"lev", 30.0f}, {"f_3", 250.0f}, {"g_3", -1.5f}, {"q_3", 1.0f}, {"f_9", 3000.0f}, {"q_9", 2.0f},
    {"dyn_9", 1.0f}, {"drng_9", -4.0f}, {"dthr_9", -28.0f}, {"knee", 4.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -18.0f}, {"ratio2", 2.0f}, {"dsfreq", 6500.0f}, {"satk2", 0.0f}, {"satbl", 20.0f}, {"exc", 10.0f},
    {"excf", 5000.0f}, {"dbllc", 250.0f}, {"dblhc", 9000.0f}, {"dlytone", 3500.0f}, {"dlyduck", 50.0f},
    {"revlc", 250.0f}, {"revhc", 9000.0f}, {"revduck", 30.0f}, {"wlow", 60.0f}, {"wmid", 120.0f}, {"whigh", 130.0f},
    {"spread", 15.0f}, {"mslc", 150.0f}, {"deess2", 20.0f}, {"dsfreq2", 4000.0f}, {"atk2", 10.0f}, {"rel2", 150.0f},
    {"knee2", 6.0f}, {"sm_on", 1.0f}, {"sm_amt", 45.0f}, {"sm_mode", 0.0f}, {"sm_lo", 80.0f}, {"sm_mid", 105.0f},
    {"sm_hi", 120.0f}, {"levt", -17.0f}, {"f_11", 7500.0f}, {"g_11", 1.5f}, {"q_11", 1.0f}, {"ckind", 1.0f},
    {"mb_on", 1.0f}, {"mbt1", -26.0f}, {"mbr1", 3.0f}, {"mbup", 15.0f}, {"mbdep", 100.0f}, {"satk", 1.0f},
    {"dbl", 16.0f}, {"dblrnd", 6.0f}, {"msair", 1.0f},
};
// female rap
constexpr PresetValue kFemaleRapList[] = {
    {"hpf", 100.0f}, {"plos", 40.0f}, {"declick", 25.0f}, {"breath", 15.0f}, {"gate", -56.0f}, {"grange", 35.0f},
    {"lev", 30.0f}, {"f_3", 250.0f}, {"g_3", -1.5f}, {"q_3", 1.0f}, {"f_9", 3000.0f}, {"q_9", 2.0f},
    {"dyn_9", 1.0f}, {"drng_9", -4.0f}, {"dthr_9", -28.0f}, {"knee", 4.0f}, {"c2_on", 1.0f}, {"c2kind", 1.0f},
    {"thr2", -18.0f}, {"ratio2", 3.0f}, {"dsfreq", 6500.0f}, {"satk2", 3.0f}, {"satbl", 25.0f}, {"exc", 10.0f},
    {"excf", 5000.0f}, {"dbllc", 250.0f}, {"dblhc", 9000.0f}, {"dlytone", 3000.0f}, {"dlyduck", 55.0f},
    {"revlc", 250.0f}, {"revhc", 9000.0f}, {"revduck", 40.0f}, {"wlow", 60.0f}, {"wmid", 110.0f}, {"whigh", 120.0f},
    {"spread", 8.0f}, {"mslc", 150.0f}, {"deess2", 25.0f}, {"dsfreq2", 4000.0f}, {"atk2", 10.0f}, {"rel2", 150.0f},
    {"knee2", 6.0f}, {"sm_on", 1.0f}, {"sm_amt", 40.0f}, {"sm_mode", 0.0f}, {"sm_lo", 80.0f}, {"sm_mid", 105.0f},
    {"sm_hi", 120.0f}, {"levt", -17.0f}, {"f_7", 1200.0f}, {"g_7", 1.0f}, {"q_7", 1.4f}, {"f_11", 7500.0f},
    {"g_11", 1.5f}, {"q_11", 1.0f}, {"ckind", 1.0f}, {"mb_on", 1.0f}, {"mbt1", -27.0f}, {"mbr1", 3.0f},
    {"mbt3", -29.0f}, {"mbr3", 2.5f}, {"mbup", 10.0f}, {"mbdep", 100.0f}, {"satk", 3.0f}, {"dbl", 12.0f},
    {"dblrnd", 5.0f}, {"dly", 12.0f}, {"dlydiv", 3.0f}, {"dlyfb", 22.0f}, {"msair", 1.0f}, {"dmix", 70.0f},
};
// silky R&B
constexpr PresetValue kSilkyRBList[] = {
    {"hpf", 100.0f}, {"plos", 40.0f}, {"declick", 25.0f}, {"breath", 28.0f}, {"gate", -65.0f}, {"grange", 30.0f},
    {"lev", 30.0f}, {"f_3", 250.0f}, {"g_3", -1.5f}, {"q_3", 1.0f}, {"f_9", 3000.0f}, {"q_9", 2.0f},
    {"dyn_9", 1.0f}, {"drng_9", -4.0f}, {"dthr_9", -28.0f}, {"knee", 4.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -20.0f}, {"ratio2", 2.0f}, {"dsfreq", 7200.0f}, {"satk2", 0.0f}, {"satbl", 12.0f}, {"exc", 6.0f},
    {"excf", 5000.0f}, {"dbllc", 250.0f}, {"dblhc", 9000.0f}, {"dlytone", 3200.0f}, {"dlyduck", 35.0f},
    {"revlc", 250.0f}, {"revhc", 9000.0f}, {"revduck", 20.0f}, {"wlow", 60.0f}, {"wmid", 120.0f}, {"whigh", 130.0f},
    {"spread", 15.0f}, {"mslc", 150.0f}, {"deess2", 35.0f}, {"dsfreq2", 4300.0f}, {"atk2", 10.0f}, {"rel2", 150.0f},
    {"knee2", 6.0f}, {"sm_on", 1.0f}, {"sm_amt", 60.0f}, {"sm_mode", 0.0f}, {"sm_lo", 80.0f}, {"sm_mid", 105.0f},
    {"sm_hi", 90.0f}, {"levt", -17.0f}, {"f_7", 1000.0f}, {"g_7", -0.5f}, {"q_7", 1.4f}, {"f_11", 8000.0f},
    {"g_11", 0.5f}, {"q_11", 1.0f}, {"ckind", 2.0f}, {"mb_on", 1.0f}, {"mbt1", -28.0f}, {"mbr1", 2.5f},
    {"mbt3", -32.0f}, {"mbr3", 2.0f}, {"mbup", 20.0f}, {"mbdep", 100.0f}, {"satk", 0.0f}, {"dbl", 16.0f},
    {"dblrnd", 8.0f}, {"rb_on", 1.0f}, {"rbk", 1.0f}, {"rbl", 40.0f}, {"rbs", 75.0f}, {"msair", 1.0f},
};
// power vocal
constexpr PresetValue kPowerVocalList[] = {
    {"hpf", 100.0f}, {"plos", 40.0f}, {"declick", 25.0f}, {"breath", 15.0f}, {"gate", -64.0f}, {"grange", 30.0f},
    {"lev", 30.0f}, {"f_3", 250.0f}, {"g_3", -1.5f}, {"q_3", 1.0f}, {"f_9", 3000.0f}, {"q_9", 2.0f},
    {"dyn_9", 1.0f}, {"drng_9", -4.0f}, {"dthr_9", -28.0f}, {"knee", 4.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -18.0f}, {"ratio2", 2.0f}, {"dsfreq", 6500.0f}, {"satk2", 0.0f}, {"satbl", 20.0f}, {"exc", 8.0f},
    {"excf", 5000.0f}, {"dbllc", 250.0f}, {"dblhc", 9000.0f}, {"dlytone", 3000.0f}, {"dlyduck", 40.0f},
    {"revlc", 250.0f}, {"revhc", 9000.0f}, {"revduck", 25.0f}, {"wlow", 60.0f}, {"wmid", 115.0f}, {"whigh", 125.0f},
    {"spread", 12.0f}, {"mslc", 150.0f}, {"deess2", 25.0f}, {"dsfreq2", 4000.0f}, {"atk2", 10.0f}, {"rel2", 150.0f},
    {"knee2", 6.0f}, {"sm_on", 1.0f}, {"sm_amt", 50.0f}, {"sm_mode", 1.0f}, {"sm_lo", 80.0f}, {"sm_mid", 105.0f},
    {"sm_hi", 120.0f}, {"levt", -17.0f}, {"speed", 55.0f}, {"amt", 70.0f}, {"human", 35.0f}, {"f_7", 1000.0f},
    {"g_7", 0.5f}, {"q_7", 1.4f}, {"f_11", 7000.0f}, {"g_11", 1.0f}, {"q_11", 1.0f}, {"ckind", 2.0f},
    {"mb_on", 1.0f}, {"mbt1", -26.0f}, {"mbr1", 2.0f}, {"mbt2", -24.0f}, {"mbr2", 2.0f}, {"mbup", 10.0f},
    {"mbdep", 100.0f}, {"satk", 2.0f}, {"dblrnd", 10.0f}, {"rb_on", 1.0f}, {"rbk", 1.0f}, {"rbl", 45.0f},
    {"rbs", 80.0f}, {"msair", 1.0f},
};
// intimate pop
constexpr PresetValue kIntimatePopList[] = {
    {"hpf", 100.0f}, {"plos", 50.0f}, {"declick", 25.0f}, {"breath", 5.0f}, {"gate", -70.0f}, {"grange", 20.0f},
    {"lev", 30.0f}, {"f_3", 250.0f}, {"g_3", -1.5f}, {"q_3", 1.0f}, {"f_9", 3000.0f}, {"q_9", 2.0f},
    {"dyn_9", 1.0f}, {"drng_9", -4.0f}, {"dthr_9", -28.0f}, {"knee", 8.0f}, {"c2_on", 1.0f}, {"c2kind", 2.0f},
    {"thr2", -22.0f}, {"ratio2", 1.8f}, {"dsfreq", 6500.0f}, {"satk2", 0.0f}, {"satbl", 10.0f}, {"exc", 6.0f},
    {"excf", 5000.0f}, {"dbllc", 250.0f}, {"dblhc", 9000.0f}, {"dlytone", 3000.0f}, {"dlyduck", 30.0f},
    {"revlc", 300.0f}, {"revhc", 8000.0f}, {"revduck", 15.0f}, {"wlow", 60.0f}, {"wmid", 100.0f}, {"whigh", 110.0f},
    {"spread", 5.0f}, {"mslc", 150.0f}, {"deess2", 30.0f}, {"dsfreq2", 4000.0f}, {"atk2", 10.0f}, {"rel2", 150.0f},
    {"knee2", 10.0f}, {"sm_on", 1.0f}, {"sm_amt", 55.0f}, {"sm_mode", 0.0f}, {"sm_lo", 80.0f}, {"sm_mid", 105.0f},
    {"sm_hi", 120.0f}, {"levt", -17.0f}, {"speed", 70.0f}, {"amt", 80.0f}, {"human", 30.0f}, {"f_11", 8000.0f},
    {"g_11", 1.0f}, {"q_11", 1.0f}, {"ckind", 2.0f}, {"satk", 0.0f}, {"tilt", 0.5f}, {"dblrnd", 4.0f},
};
// country
constexpr PresetValue kCountryList[] = {
    {"hpf", 100.0f}, {"plos", 40.0f}, {"declick", 25.0f}, {"breath", 15.0f}, {"gate", -62.0f}, {"grange", 30.0f},
    {"lev", 30.0f}, {"f_3", 250.0f}, {"g_3", -1.5f}, {"q_3", 1.0f}, {"f_9", 3000.0f}, {"q_9", 2.0f},
    {"dyn_9", 1.0f}, {"drng_9", -4.0f}, {"dthr_9", -28.0f}, {"knee", 4.0f}, {"c2_on", 1.0f}, {"c2kind", 5.0f},
    {"thr2", -17.0f}, {"ratio2", 2.0f}, {"dsfreq", 6500.0f}, {"satk2", 1.0f}, {"satbl", 25.0f}, {"exc", 8.0f},
    {"excf", 5000.0f}, {"dbllc", 250.0f}, {"dblhc", 9000.0f}, {"dlytone", 3500.0f}, {"dlyduck", 40.0f},
    {"revlc", 250.0f}, {"revhc", 9000.0f}, {"revduck", 25.0f}, {"wlow", 60.0f}, {"wmid", 110.0f}, {"whigh", 120.0f},
    {"spread", 10.0f}, {"mslc", 150.0f}, {"deess2", 20.0f}, {"dsfreq2", 4000.0f}, {"atk2", 10.0f}, {"rel2", 150.0f},
    {"knee2", 6.0f}, {"sm_on", 1.0f}, {"sm_amt", 45.0f}, {"sm_mode", 1.0f}, {"sm_lo", 80.0f}, {"sm_mid", 105.0f},
    {"sm_hi", 120.0f}, {"levt", -17.0f}, {"speed", 55.0f}, {"amt", 75.0f}, {"human", 35.0f}, {"f_7", 1200.0f},
    {"g_7", 1.0f}, {"q_7", 1.4f}, {"f_11", 7000.0f}, {"g_11", 1.0f}, {"q_11", 1.0f}, {"ckind", 2.0f},
    {"satk", 1.0f}, {"dblrnd", 10.0f}, {"msair", 1.0f}, {"sm_xlo", 250.0f}, {"sm_xhi", 3200.0f},
};
// ---- end of the written group lists ----

constexpr std::string_view kClassicRockExtra[] = {"levt", "f_7", "g_7", "q_7", "dblrnd", "msair"};
// Membership is stated name by name and does not follow from the words in a name: 80s LA Glam
// Metal is listed here and not under metal, and Sheffield Arena Gloss is here while Sheffield
// Indie Croon is under alternative. Moving a name to another member array exchanges the whole set
// of fallbacks tied to it, not one value.
constexpr std::string_view kClassicRockMembers[] = {
    "Aussie Hard Rock Scream",
    "LA Sunset Strip Sneer",
    "70s British Rock Wail",
    "Boston Blues-Rock Rasp",
    "Operatic Arena Rock",
    "60s London Swagger",
    "Pasadena Party Rock",
    "Sheffield Arena Gloss",
    "Jersey Arena Anthem",
    "Bay Area AOR Tenor",
    "NYC Shout-Along Rock",
    "80s LA Glam Metal",
    "Southern Rock Warmth",
    "Texas Boogie Growl",
    "60s Psych Blues",
    "LA Baritone Croon",
    "Spacious 70s Prog",
    "Canadian Prog Tenor",
    "Seattle Rock Belt",
    "80s Rock Belt",
    "60s Raw Blues Rasp",
    "Gravel-Throat Rock'n'Roll",
};
// Thirteen keys on top of the shared 48, which makes the 61 in kGroups. They are the six keys of
// the punk group plus the seven from mb_on to mbdep. mbup is in the list with the value 0, and
// that counts as an answer: first_value returns 0 for it, while mbt3 and mbr3, which the list
// lacks, give no value at all.
constexpr std::string_view kMetalExtra[] = {"levt", "f_7", "g_7", "q_7", "mb_on", "mbt1", "mbr1", "mbt2", "mbr2", "mbup", "mbdep", "dblrnd", "msair"};
// A word shared with another group decides nothing. Post-Grunge Metal is here and Post-Grunge
// Baritone is under alternative; Modern Metal Anthem is here and Modern Arena Rock is under
// alternative.
constexpr std::string_view kMetalMembers[] = {
    "80s Doubled Metal Lead",
    "Birmingham Doom",
    "NWOBHM Air-Raid Siren",
    "British Metal Scream",
    "Bay Area Thrash Bark",
    "LA Thrash Snarl",
    "Fast Thrash Shout",
    "Texas Groove Metal",
    "Epic Metal Tenor",
    "Theatrical Alt-Metal",
    "Iowa Masked Chaos",
    "Bakersfield Nu-Metal",
    "Sacramento Dream Scream",
    "2000s Hybrid Nu-Metal",
    "90s Rap-Rock Fury",
    "Chicago Staccato Metal",
    "Modern Metal Anthem",
    "Post-Grunge Metal",
    "Doubled Radio Rock",
    "Gothic Metal Soprano",
    "Dark Prog Spaces",
    "Occult Theatrical Rock",
    "French Prog Death Roar",
    "Virginia Groove Scream",
    "Florida Death Growl",
    "Old-School Death Rasp",
    "Viking Death Growl",
    "Swedish Melodic Death",
    "Norwegian Black Metal",
    "Nu-Metal to Arena Rock",
};
// The same six keys as kClassicRockExtra, hence the same count of 54; the two groups differ in
// values, for example dblrnd 14 here against 10 and f_7 1300 against 1100. The arrays are
// separate, so a key added to one does not reach the other.
constexpr std::string_view kPunkExtra[] = {"levt", "f_7", "g_7", "q_7", "dblrnd", "msair"};
// Skate-Punk Metal, Welsh Metalcore and UK Metalcore to Rock are listed here and not under metal.
// Their fallback for gate is therefore -55 instead of -50, and the list offers them none of the
// mb_ keys.
constexpr std::string_view kPunkMembers[] = {
    "Rock'n'Roll Sneer",
    "UK Metalcore to Rock",
    "Welsh Metalcore",
    "SoCal Pop-Punk",
    "East Bay Pop-Punk",
    "Skate-Punk Metal",
    "OC Punk Yelp",
    "NYC 1-2-3-4 Punk",
    "London '77 Punk",
    "Punk Dub Shout",
    "Melodic Hardcore Harmonies",
    "Melodic Hardcore Anthem",
    "Nashville Pop-Punk Belt",
    "Chicago Soul-Punk",
    "Theatrical Emo",
    "Pop-Punk Princess",
    "Modern Punk Chaos",
    "2020s Pop-Punk Revival",
    "Glossy Pop-Punk",
    "Clean Pop-Punk",
};
// The keys of classic rock and punk plus f_11, g_11 and q_11: 48 + 9 = 57. In the Extra arrays the
// f_, g_ and q_ keys of one number come together wherever they occur. Adding such a trio takes
// three entries here, three pairs in the list and a count raised by three.
constexpr std::string_view kAlternativeExtra[] = {"levt", "f_7", "g_7", "q_7", "f_11", "g_11", "q_11", "dblrnd", "msair"};
// The group fills gaps and does not override: a member that states revhc 6000 keeps 6000, and one
// without revhc gets the 8000 of kAlternativeList, since neither the derived nor the translated
// values cover that key.
constexpr std::string_view kAlternativeMembers[] = {
    "Modern Arena Rock",
    "Seattle Grunge Scream",
    "Seattle Grunge Baritone",
    "Seattle Grunge Wail",
    "Grunge Dark Harmonies",
    "Doubled Alt-Rock Scream",
    "LA Funk-Rock Rap-Sing",
    "Chicago 90s Alt Sneer",
    "Oxford Art-Rock Falsetto",
    "UK Falsetto Drama",
    "Sheffield Indie Croon",
    "Vegas Synth-Rock",
    "Stadium Pop-Rock",
    "Ohio Sing-Rap Alt",
    "Detroit Garage Raw",
    "Desert Rock Falsetto",
    "Post-Grunge Baritone",
    "Canadian Radio Rock",
    "Italian Glam Revival",
};
// Eighteen extras, so 66 pairs. The list sets rb_on to 1 together with rbk, rbl and rbs, but it
// has no rblc, rbhc or rbdu. reverb_layer works those three out only when the preset's own pairs
// hold an rb_on above 0.5, so the rb_on in this list does not bring them along. Of the numbered
// mbt and mbr pairs, 1 and 3 are set and 2 is not.
constexpr std::string_view kKoreanPopExtra[] = {"levt", "f_11", "g_11", "q_11", "mb_on", "mbt1", "mbr1", "mbt3", "mbr3", "mbup", "mbdep", "dblrnd", "rb_on", "rbk", "rbl", "rbs", "msair", "sm_xhi"};
// K-R&B Silk and Smooth K-R&B are listed here and not under silky R&B, so their fallback for
// sm_amt is 50 and not 60. In a preset whose category is HQ neither number is reached:
// translated_value answers 45 before the finishing list is read.
constexpr std::string_view kKoreanPopMembers[] = {
    "Seoul Boy-Group Gloss",
    "Seoul Girl-Crush Pop",
    "Seoul Y2K Soft Pop",
    "Seoul Sparkle Pop",
    "Seoul Smooth Boy-Group",
    "Seoul Hyper-Gloss Pop",
    "Seoul Big Unison",
    "Seoul Punchy Girl-Group",
    "Seoul Bold Girl-Group",
    "Seoul Pop-R&B Tenor",
    "K-R&B Silk",
    "Alt K-R&B Falsetto",
    "Smooth K-R&B",
};
// Compared with Korean pop, this group has the f_6 trio and dmix in addition and goes without the
// four rb_ keys and sm_xhi: 18 + 4 - 5 = 17 extras, 65 pairs in all.
constexpr std::string_view kKoreanHipHopExtra[] = {"levt", "f_6", "g_6", "q_6", "f_11", "g_11", "q_11", "mb_on", "mbt1", "mbr1", "mbt3", "mbr3", "mbup", "mbdep", "dblrnd", "msair", "dmix"};
// The word Seoul does not separate this group from Korean pop, which has its own names beginning
// that way. The choice has an effect, since the fallback for c2kind is 1 here and 2 there.
constexpr std::string_view kKoreanHipHopMembers[] = {
    "Seoul Noise-Pop Rap",
    "Seoul Hip-Hop Pop",
    "Seoul Anthem Rap",
    "Dark K-Trap",
    "Melodic K-Rap",
    "Hard K-Trap",
    "K-Hip-Hop Hooks",
};
// Sixteen extras, so 64 pairs. dbl is one of them, with the value 18 in the list. translated_value
// can supply dbl_on from s_on but has no rule for dbl, so a member that states no dbl gets 18 from
// here. If a getter then reports that 18, the Hook variant makes it 18 + 12 = 30.
constexpr std::string_view kMelodicTrapExtra[] = {"levt", "f_6", "g_6", "q_6", "ckind", "mb_on", "mbt1", "mbr1", "mbt3", "mbr3", "mbup", "mbdep", "satk", "dbl", "dblrnd", "msair"};
// Bronx Melodic Drill is listed here, while Chicago Melodic Drill is under street rap. Similar
// names thus get different fallbacks: dbl is 18 for the first and 10 for the second, and only the
// second is offered values for dly and rev.
constexpr std::string_view kMelodicTrapMembers[] = {
    "Atlanta Trap Auto-Tune",
    "Houston Psychedelic Trap",
    "Classic Robot Tune",
    "Cold Robotic Heartbreak",
    "Atlanta Elastic Melodic",
    "Houston Floaty Hooks",
    "Atlanta Silky Trap",
    "Philly Fast-Tune Melodic",
    "Chicago Emo Freestyle",
    "Melodic Pop-Trap Polish",
    "Compton Melodic",
    "Florida Soul-Trap",
    "NY Bouncy Hard-Tune",
    "Bronx Melodic Drill",
    "Emotional R&B-Rap",
    "Pittsburgh Laid-Back Melodic",
    "Bronx Melodic Hooks",
};
// Twenty-three extras, so 71 pairs. The dlydiv in kStreetRapList is 3, an index in the older
// division list. factory_preset_value passes it through stored_value, so the caller receives
// kOldDlydivToNew[3], which is 11. A value written into the list must stay an old index: 11
// written there would be converted as well and come out as 7. The other values in the list reach
// the caller unchanged.
constexpr std::string_view kStreetRapExtra[] = {"levt", "f_6", "g_6", "q_6", "ckind", "mb_on", "mbt1", "mbr1", "mbt2", "mbr2", "mbup", "mbdep", "satk", "dbl", "dblrnd", "dly", "dlydiv", "dlyfb", "rev", "rsize", "revk", "msair", "dmix"};
// A member without its own rev, dly and dbl gets 12, 10 and 10 from the list. If a getter reports
// those numbers, the Hook variant gives rev 12 x 1.25 + 4 = 19, dly 10 + 3 = 13 and dbl 10 + 12 =
// 22, so a change to the list also shifts what the scenes are computed from.
constexpr std::string_view kStreetRapMembers[] = {
    "Toronto Dark Melodic",
    "Atlanta Street Melodic",
    "Baton Rouge Raw Melodic",
    "Chicago Melodic Drill",
    "Florida Soulful Melodic",
    "Chicago Clean Melodic",
    "Memphis Laid-Back Flow",
    "Atlanta Trio Hook Voice",
    "Atlanta Trio Punch",
    "Atlanta Trio Smooth Flow",
    "New Orleans Raspy Tune",
    "Atlanta Animated Rap",
    "Atlanta Deep Drawl",
    "Miami Boss Voice",
    "Queens 2000s Sing-Rap",
    "Memphis Crunk to Trap",
    "90s Memphis Raw",
    "Virginia Producer Ad-Libs",
};
// Thirteen extras, so 61 pairs. Metal has the same count with other keys, which shows that the
// count alone does not identify a key set. This is the only group without levt and dblrnd, and the
// only one that sets all three numbered mbt and mbr pairs. A member that does not state levt
// itself gets no value for it from this list, and the caller then decides what happens to the
// parameter.
constexpr std::string_view kRageExtra[] = {"ckind", "mb_on", "mbt1", "mbr1", "mbt2", "mbr2", "mbt3", "mbr3", "mbup", "mbdep", "satk", "msair", "dmix"};
// Atlanta Dark Haze has no Rage in its name and is a member all the same, so a search for the
// group's name would not find the full membership.
constexpr std::string_view kRageMembers[] = {
    "Atlanta Rage Distortion",
    "Atlanta Rage Clip",
    "Portland Rage Layers",
    "Atlanta Dark Haze",
};
// Twenty-one extras, so 69 pairs. Only the first numbered mbt and mbr pair is set. satk is present
// with the value 0, so a member without its own satk gets 0 from the list; in Korean pop, where
// satk is not listed, the same lookup ends without a value. Dropping a pair because it is 0 would
// therefore change the result.
constexpr std::string_view kMoodyRBExtra[] = {"levt", "f_7", "g_7", "q_7", "f_11", "g_11", "q_11", "ckind", "mb_on", "mbt1", "mbr1", "mbup", "mbdep", "satk", "dbl", "dblrnd", "rb_on", "rbk", "rbl", "rbs", "msair"};
// Atlanta Silky R&B Lead is listed here and not under silky R&B, and Toronto 80s R&B-Pop here and
// not under pop. For the first of them this means a revhc fallback of 7000 instead of 9000 and an
// sm_hi of 95 instead of 90.
constexpr std::string_view kMoodyRBMembers[] = {
    "Louisville Trapsoul",
    "Toronto Moody R&B",
    "Toronto 80s R&B-Pop",
    "Atlanta Smoky R&B",
    "Virginia Polished R&B",
    "Toronto Melodic R&B",
    "Atlanta Silky R&B Lead",
    "Sensual R&B Falsetto",
    "Intimate Dark R&B",
};
// The Korean pop keys plus ckind, satk and dbl: 18 + 3 = 21 extras and 69 pairs. The two lists are
// independent, so a value tuned in one stays as it was in the other, even where both hold the same
// number, as with sm_amt 50.
constexpr std::string_view kPopExtra[] = {"levt", "f_11", "g_11", "q_11", "ckind", "mb_on", "mbt1", "mbr1", "mbt3", "mbr3", "mbup", "mbdep", "satk", "dbl", "dblrnd", "rb_on", "rbk", "rbl", "rbs", "msair", "sm_xhi"};
// Gen-Z Pop-Rock is listed here and Stadium Pop-Rock under alternative. The intimate pop group has
// its own member array as well, so names ending in Pop are spread over more than one group.
constexpr std::string_view kPopMembers[] = {
    "Virginia Falsetto",
    "Canadian Bright Pop",
    "LA Pop-Rap Sheen",
    "Memphis Falsetto Pop",
    "Nashville-to-Pop Polish",
    "Airy Pop Stacks",
    "Barbados Island Pop",
    "Gen-Z Pop-Rock",
    "London Disco-Pop",
    "Raspy Rock-Pop",
    "Dark Alt-Pop",
};
// The moody R&B keys without the f_7 trio and the four rb_ keys: 21 - 3 - 4 = 14 extras, 62 pairs.
// With rb_on missing, a member gets no rb_on from this list unless it states the key itself.
constexpr std::string_view kReggaetonExtra[] = {"levt", "f_11", "g_11", "q_11", "ckind", "mb_on", "mbt1", "mbr1", "mbup", "mbdep", "satk", "dbl", "dblrnd", "msair"};
// A group of one name still has a complete list of 62 pairs. Group lists are not layered on
// kCommonList or on each other, so a pair removed from this one is not made up for by another list
// within this table.
constexpr std::string_view kReggaetonMembers[] = {
    "Puerto Rico Reggaeton Trap",
};
// Twenty-three extras, as many as street rap, but not the same ones: the f_7 and f_11 trios and
// the third mbt and mbr pair stand in place of the f_6 trio, the second pair, rev, rsize and revk.
// dlydiv is an old index here too, 3 in the list and 11 for the caller. With dly 12 and dlyfb 22
// reported by a getter, the Ad-Lib variant gives 26 and 32.
constexpr std::string_view kFemaleRapExtra[] = {"levt", "f_7", "g_7", "q_7", "f_11", "g_11", "q_11", "ckind", "mb_on", "mbt1", "mbr1", "mbt3", "mbr3", "mbup", "mbdep", "satk", "dbl", "dblrnd", "dly", "dlydiv", "dlyfb", "msair", "dmix"};
// Bronx Loud Rap and Bronx Soft-Spoken Drill are listed here, Bronx Melodic Hooks under melodic
// trap. Members of this group get a dmix fallback of 70, a key the melodic trap list does not
// hold.
constexpr std::string_view kFemaleRapMembers[] = {
    "Memphis Female Rap",
    "Atlanta Female Rap Lead",
    "St. Louis Raw Rap",
    "Queens Sharp Rap Lead",
    "Bronx Loud Rap",
    "Houston Female Rap",
    "Bronx Soft-Spoken Drill",
};
// The moody R&B keys plus mbt3 and mbr3: 21 + 2 = 23 extras and 71 pairs. Street rap and female
// rap reach 71 as well with different keys, so a list paired with the wrong Extra array would
// still agree with its count.
constexpr std::string_view kSilkyRBExtra[] = {"levt", "f_7", "g_7", "q_7", "f_11", "g_11", "q_11", "ckind", "mb_on", "mbt1", "mbr1", "mbt3", "mbr3", "mbup", "mbdep", "satk", "dbl", "dblrnd", "rb_on", "rbk", "rbl", "rbs", "msair"};
// The text in parentheses in Organic Soul (No Tune) is part of the name. The silky list holds no
// speed, amt or human, so whatever such a member needs for those three has to come from its own
// pairs.
constexpr std::string_view kSilkyRBMembers[] = {
    "Silky Alt-R&B Air",
    "Atlanta Laid-Back R&B",
    "Late-90s Silky R&B",
    "LA Breathy Alt-R&B",
    "Bay Area Modern R&B",
    "Organic Soul (No Tune)",
    "Lagos Afro-Soul",
};
// Twenty-five extras, so 73 pairs, the largest list in the table. speed, amt and human occur as
// extras only here and in intimate pop and country. dbl is not among the keys although dblrnd is,
// so a member that states no dbl gets no value for it from this list.
constexpr std::string_view kPowerVocalExtra[] = {"levt", "speed", "amt", "human", "f_7", "g_7", "q_7", "f_11", "g_11", "q_11", "ckind", "mb_on", "mbt1", "mbr1", "mbt2", "mbr2", "mbup", "mbdep", "satk", "dblrnd", "rb_on", "rbk", "rbl", "rbs", "msair"};
// Houston Power Vocal is listed here, while other names beginning with Houston are under melodic
// trap and female rap. A member that leaves out speed, amt and human gets 55, 70 and 35 from the
// list.
constexpr std::string_view kPowerVocalMembers[] = {
    "Houston Power Vocal",
    "London Soul Power",
    "Diva Ballad",
};
// Eleven extras, so 59 pairs. This is the only group that sets tilt and the only one that leaves
// msair out. It has no mb_ or rb_ keys either, so a member gets values for those only if it states
// them itself.
constexpr std::string_view kIntimatePopExtra[] = {"levt", "speed", "amt", "human", "f_11", "g_11", "q_11", "ckind", "satk", "tilt", "dblrnd"};
// Both names end in Pop but are not listed under pop. The fallbacks lie well apart: gate is -70
// here and -62 there, and breath is 5 here and 20 there.
constexpr std::string_view kIntimatePopMembers[] = {
    "Whisper-Close Pop",
    "Cinematic Vintage Pop",
};
// Sixteen extras, so 64 pairs, the same count as melodic trap with other keys. No other group sets
// sm_xlo; sm_xhi also occurs in Korean pop and pop. The list has no mb_ keys.
constexpr std::string_view kCountryExtra[] = {"levt", "speed", "amt", "human", "f_7", "g_7", "q_7", "f_11", "g_11", "q_11", "ckind", "satk", "dblrnd", "msair", "sm_xlo", "sm_xhi"};
// Names with Nashville in them are not listed here: Nashville-to-Pop Polish is under pop and
// Nashville Pop-Punk Belt under punk.
constexpr std::string_view kCountryMembers[] = {
    "Country Golden Glow",
};

// Each row joins the pieces of one group: its name, its number of pairs, its extras, its members
// and its list. The number is 48 plus the extras, as in street rap with 48 + 23 = 71, and has to
// be changed together with the Extra array and the list. Arrays in the same column have the same
// element type, so a row that mixes two groups would still compile. A row beyond kStyleGroupCount
// does not compile, but with a row too few std::array fills the end with a value-initialised
// entry.
constexpr std::array<StyleGroup, kStyleGroupCount> kGroups = {{
    {"classic rock", 54, kClassicRockExtra, kClassicRockMembers, kClassicRockList},
    {"metal", 61, kMetalExtra, kMetalMembers, kMetalList},
    {"punk", 54, kPunkExtra, kPunkMembers, kPunkList},
    {"alternative", 57, kAlternativeExtra, kAlternativeMembers, kAlternativeList},
    {"Korean pop", 66, kKoreanPopExtra, kKoreanPopMembers, kKoreanPopList},
    {"Korean hip-hop", 65, kKoreanHipHopExtra, kKoreanHipHopMembers, kKoreanHipHopList},
    {"melodic trap", 64, kMelodicTrapExtra, kMelodicTrapMembers, kMelodicTrapList},
    {"street rap", 71, kStreetRapExtra, kStreetRapMembers, kStreetRapList},
    {"rage", 61, kRageExtra, kRageMembers, kRageList},
    {"moody R&B", 69, kMoodyRBExtra, kMoodyRBMembers, kMoodyRBList},
    {"pop", 69, kPopExtra, kPopMembers, kPopList},
    {"reggaeton", 62, kReggaetonExtra, kReggaetonMembers, kReggaetonList},
    {"female rap", 71, kFemaleRapExtra, kFemaleRapMembers, kFemaleRapList},
    {"silky R&B", 71, kSilkyRBExtra, kSilkyRBMembers, kSilkyRBList},
    {"power vocal", 73, kPowerVocalExtra, kPowerVocalMembers, kPowerVocalList},
    {"intimate pop", 59, kIntimatePopExtra, kIntimatePopMembers, kIntimatePopList},
    {"country", 64, kCountryExtra, kCountryMembers, kCountryList},
}};

}  // namespace

// Returns a view of an array with static storage, so it stays valid for the whole run and nothing
// is copied. The keys come in the order the written group lists use for their first 48 pairs.
std::span<const std::string_view> style_group_shared_keys() { return kSharedKeys; }
// The view covers 35 pairs, fewer than the shared keys, so a caller that searches it must allow
// for no result. The storage is static, as for the other two accessors.
std::span<const PresetValue> common_style_defaults() { return kCommonList; }
// The groups come in row order, classic rock first and country last. A row inserted in the middle
// shifts the positions after it, so an index into this span is no lasting identifier of a group.
std::span<const StyleGroup> style_groups() { return kGroups; }

}  // namespace kavo::presets
