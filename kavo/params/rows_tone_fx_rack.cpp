/*
 * Gives the parameter rows of the tone section, the FX section and the effect rack, in one table
 * fixed at compile time. Each row carries an of() tag with its section name, so copied_section_of
 * in sections.cpp can return TONE, FX or RACK for it. Rack slot rows belong to a nested group and
 * are written once for all slots: an identifier such as rkk_3 is cut at its last underscore and
 * looked up as rkk.
 */
#include "kavo/params/rows.h"

#include "kavo/params/labels.h"
#include "kavo/params/value_text.h"

namespace kavo::params {

namespace {
using namespace rowdef;

// Mixes and amounts count from 0 to 100, unlike the rack knobs on the 0 to 1 range below; a
// default copied from one to the other would be off by a factor of 100.
constexpr RowRange percent = RowRange::linear(0.0f, 100.0f);
// Shared by the chorus, ensemble and phaser rates. Each effect also has a sync switch and a sync
// rate, an index from 0 to 15, held in parameters of their own, so the free rate is not
// overwritten by choosing a synced one.
constexpr RowRange rate = RowRange::skewed(0.05f, 5.0f, skew_time);
// The six slot knobs A to F share this range without a unit, since the same rows serve whichever
// effect rkk selects. Their default of 0.5 is the middle.
constexpr RowRange knob = RowRange::linear(0.0f, 1.0f);

constexpr Row table[] = {
    /*  29 */ F("emix", "Tone Mix", percent, 100.0f, 0.1f, "%", whole_text).of("TONE"),
    /*  30 */ F("fmix", "FX Mix", percent, 100.0f, 0.1f, "%", whole_text).of("FX"),
    /*  94 */ I("os_tone", "Tone Oversampling", 0, 3, 0, oversampling_text).of("TONE"),
    /*  95 */ I("os_fx", "FX Oversampling", 0, 3, 0, oversampling_text).of("FX"),
    /* 102 */ I("satk", "Saturation Type", 0, 11, 0, saturation_type_text).of("TONE"),
    /* 103 */ I("satk2", "Saturation Type B", 0, 11, 5, saturation_type_text).of("TONE"),
    /* 104 */ F("satbl", "Saturation Blend", percent, 0.0f, 0.1f, "%", whole_text).of("TONE"),
    /* 105 */ F("tilt", "Tilt", RowRange::linear(-12.0f, 12.0f), 0.0f, 0.1f, " dB", db_text).of("TONE"),
    /* 106 */ F("exc", "Exciter", percent, 0.0f, 0.1f, "%", whole_text).of("TONE"),
    /* 107 */ F("excf", "Exciter Freq", RowRange::skewed(20.0f, 20000.0f, skew_freq), 4000.0f, 0.0f, " Hz", hz_text)
        .of("TONE"),
    /* 158 */ B("rk_on", "Rack On", true).of("RACK"),
    /* 159 */ F("rkmix", "Rack Mix", percent, 100.0f, 0.1f, "%", whole_text).of("RACK"),
    /* 160 */ I("rkk", "Rack {} Effect", 0, 32, 0, rack_kind_text).of("RACK").in(Group::RackSlot),
    /* 161 */ B("rko", "Rack {} On", true).of("RACK").in(Group::RackSlot),
    /* 162 */ F("rkm", "Rack {} Mix", percent, 100.0f, 0.1f, "%", whole_text).of("RACK").in(Group::RackSlot),
    /* 163 */ F("rka", "Rack {} A", knob, 0.5f, 0.0f, "", percent_of_one_text).of("RACK").in(Group::RackSlot),
    /* 164 */ F("rkb", "Rack {} B", knob, 0.5f, 0.0f, "", percent_of_one_text).of("RACK").in(Group::RackSlot),
    /* 165 */ F("rkc", "Rack {} C", knob, 0.5f, 0.0f, "", percent_of_one_text).of("RACK").in(Group::RackSlot),
    /* 166 */ F("rkd", "Rack {} D", knob, 0.5f, 0.0f, "", percent_of_one_text).of("RACK").in(Group::RackSlot),
    /* 167 */ F("rke", "Rack {} E", knob, 0.5f, 0.0f, "", percent_of_one_text).of("RACK").in(Group::RackSlot),
    /* 168 */ F("rkf", "Rack {} F", knob, 0.5f, 0.0f, "", percent_of_one_text).of("RACK").in(Group::RackSlot),
    /* 169 */ F("rkg", "Rack {} Delay", RowRange::skewed(0.0f, 1000.0f, skew_time), 0.0f, 0.0f, "", rack_delay_text)
        .of("RACK").in(Group::RackSlot).typed(parse_rack_delay),
    /* 224 */ F("pnto", "Tone Pan", RowRange::linear(-100.0f, 100.0f), 0.0f, 1.0f, "", pan_text).of("TONE"),
    /* 225 */ F("pnfx", "FX Pan", RowRange::linear(-100.0f, 100.0f), 0.0f, 1.0f, "", pan_text).of("FX"),
    /* 226 */ F("pnrk", "Rack Pan", RowRange::linear(-100.0f, 100.0f), 0.0f, 1.0f, "", pan_text).of("RACK"),
    /* 235 */ F("wdto", "Tone Mix Width", RowRange::symmetrical(0.0f, 300.0f, 100.0f, 1.0f), 100.0f, 1.0f, "", width_text)
        .of("TONE"),
    /* 236 */ F("wdfx", "FX Mix Width", RowRange::symmetrical(0.0f, 300.0f, 100.0f, 1.0f), 100.0f, 1.0f, "", width_text)
        .of("FX"),
    /* 237 */ F("wdrk", "Rack Mix Width", RowRange::symmetrical(0.0f, 300.0f, 100.0f, 1.0f), 100.0f, 1.0f, "", width_text)
        .of("RACK"),
    /* 687 */ B("e_on", "Tone On", true).of("TONE"),
    /* 688 */ F("drive", "Saturation", percent, 0.0f, 0.1f, "%", whole_text).of("TONE"),
    /* 689 */ F("low", "Warmth", RowRange::linear(-12.0f, 12.0f), 0.0f, 0.1f, " dB", db_text).of("TONE"),
    /* 690 */ F("pres", "Presence", RowRange::linear(-12.0f, 12.0f), 0.0f, 0.1f, " dB", db_text).of("TONE"),
    /* 691 */ F("air", "Air", RowRange::linear(-12.0f, 12.0f), 0.0f, 0.1f, " dB", db_text).of("TONE"),
    /* 692 */ B("f_on", "FX On", true).of("FX"),
    /* 693 */ F("dist", "Distortion", percent, 0.0f, 0.1f, "%", whole_text).of("FX"),
    /* 694 */ F("distdrv", "Dist Drive", percent, 40.0f, 0.1f, "%", whole_text).of("FX"),
    /* 695 */ I("disttype", "Dist Type", 0, 11, 0, dist_type_text).of("FX"),
    /* 696 */ I("disttype2", "Dist Type B", 0, 11, 11, dist_type_text).of("FX"),
    /* 697 */ F("distbl", "Dist Blend", percent, 0.0f, 0.1f, "%", whole_text).of("FX"),
    /* 698 */ F("disttone", "Dist Tone", RowRange::skewed(20.0f, 20000.0f, skew_freq), 7000.0f, 0.0f, " Hz", hz_text)
        .of("FX"),
    /* 699 */ F("lofi", "Lo-Fi", percent, 0.0f, 0.1f, "%", whole_text).of("FX"),
    /* 700 */ F("cho", "Chorus", percent, 0.0f, 0.1f, "%", whole_text).of("FX"),
    /* 701 */ F("chorate", "Chorus Rate", rate, 0.8f, 0.0f, " Hz", hundredths_text).of("FX"),
    /* 702 */ B("chosync", "Chorus Sync", false).of("FX"),
    /* 703 */ I("chodiv", "Chorus Sync Rate", 0, 15, 2, sync_rate_text).of("FX"),
    /* 704 */ F("chodep", "Chorus Depth", percent, 50.0f, 0.1f, "%", whole_text).of("FX"),
    /* 705 */ F("ens", "Ensemble", percent, 0.0f, 0.1f, "%", whole_text).of("FX"),
    /* 706 */ F("ensrate", "Ensemble Rate", rate, 0.6f, 0.0f, " Hz", hundredths_text).of("FX"),
    /* 707 */ B("enssync", "Ensemble Sync", false).of("FX"),
    /* 708 */ I("ensdiv", "Ensemble Sync Rate", 0, 15, 1, sync_rate_text).of("FX"),
    /* 709 */ F("ensdep", "Ensemble Depth", percent, 60.0f, 0.1f, "%", whole_text).of("FX"),
    /* 710 */ F("pha", "Phaser", percent, 0.0f, 0.1f, "%", whole_text).of("FX"),
    /* 711 */ F("pharate", "Phaser Rate", rate, 0.3f, 0.0f, " Hz", hundredths_text).of("FX"),
    /* 712 */ B("phasync", "Phaser Sync", false).of("FX"),
    /* 713 */ I("phadiv", "Phaser Sync Rate", 0, 15, 1, sync_rate_text).of("FX"),
};
}  // namespace

// The table is a compile-time constant, so this can be called even during static initialisation.
std::span<const Row> tone_fx_rack_rows() { return table; }

}  // namespace kavo::params
