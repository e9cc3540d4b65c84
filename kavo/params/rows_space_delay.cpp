/*
 * Gives the parameter rows of the doubler and the delay, and sets the defaults for their repeated
 * voices and taps. Small arrays hold one default per element, and rows of a nested group take them
 * through per(). One array is not written by hand: voice_front_back derives it from the delay and
 * pan defaults, so those two arrays feed the front/back row as well as their own. Rows tagged
 * DOUBLER use owned_by() and rows tagged DELAY use of(), so sections.cpp treats the delay as
 * copyable and the doubler as not.
 */
#include "kavo/params/rows.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kavo/params/labels.h"
#include "kavo/params/value_text.h"

namespace kavo::params {

namespace {
using namespace rowdef;

constexpr RowRange percent = RowRange::linear(0.0f, 100.0f);
constexpr RowRange rate = RowRange::skewed(0.05f, 5.0f, skew_time);
// Serves pans, front/back and height, and also the detune row, where the unit is cents: -100 to
// 100 is one semitone either way.
constexpr RowRange bipolar = RowRange::linear(-100.0f, 100.0f);
constexpr RowRange frequency = RowRange::skewed(20.0f, 20000.0f, skew_freq);

// Doubler voices: a close pair hard left and right, and a wider, later, quieter pair that
// starts switched off. Percent defaults are fractions scaled in single precision, as the
// voice presets store them.
constexpr float voice_on_defaults[4] = {1, 1, 0, 0};
constexpr float voice_gain_defaults[4] = {-3, -3, -6, -6};
// Opposite signs put the voices of a pair on opposite sides. voice_front_back takes a cosine,
// which is the same for -80 and 80, so the side has no effect on its result.
constexpr float voice_pan_defaults[4] = {-80, 80, -40, 40};
// Also read by voice_front_back, so a new delay here can move the default of vfb too.
constexpr float voice_delay_defaults[4] = {12, 19, 27, 34};
constexpr float voice_detune_defaults[4] = {-8, 8, -14, 14};
// In single precision 0.3f * 100.0f gives about 30.000002, so writing 30.0f here would no longer
// match a stored fraction scaled the same way.
constexpr float voice_depth_defaults[4] = {0.2f * 100.0f, 0.2f * 100.0f, 0.3f * 100.0f, 0.3f * 100.0f};
constexpr float voice_rate_defaults[4] = {0.3f, 0.37f, 0.5f, 0.43f};

// A voice sounds further back the later it comes and the nearer the centre it sits: the
// arrival distance (0.343 m per ms plus 1.5 m, over 10 m, kept within 0.15..1) seen
// through the angle of its pan.
float voice_front_back(float delay_ms, float pan) {
  // Pan becomes -1 to 1, and the cosine below reads that as an angle of up to 90 degrees: the
  // centre gives 1 and a hard side gives 0.
  const double p = static_cast<double>(pan) / 100.0;
  // With no delay the sum is 1.5 / 10 = 0.15, the lower limit, so that limit matters only for
  // negative delays. The upper one is reached at about 24.8 ms: voice 3, at 27 ms, comes to 1.076
  // and is held at 1.
  const double near = std::clamp((static_cast<double>(delay_ms) * 0.343 + 1.5) / 10.0, 0.15, 1.0);
  const double fb = std::clamp(std::cos(p * std::numbers::pi / 2.0) * near, -1.0, 1.0);
  return static_cast<float>(std::round(100.0 * fb));  // halves away from zero
}

// The defaults come out as 17, 25, 81 and 81. For voice 1, (12 * 0.343 + 1.5) / 10 = 0.5616, times
// the cosine of 72 degrees, 0.309, is 0.1735, so 17. The array is const and not constexpr because
// its values come from an ordinary function. The constexpr table can hold its address but not its
// numbers, so they must not be read before this file's static initialisation is done.
const float voice_front_back_defaults[4] = {
    voice_front_back(voice_delay_defaults[0], voice_pan_defaults[0]),
    voice_front_back(voice_delay_defaults[1], voice_pan_defaults[1]),
    voice_front_back(voice_delay_defaults[2], voice_pan_defaults[2]),
    voice_front_back(voice_delay_defaults[3], voice_pan_defaults[3]),
};

// Delay taps: a ping-ponging eighth-note ladder fading out, the last two taps in reserve.
constexpr float tap_on_defaults[6] = {1, 1, 1, 1, 0, 0};
// Counted in sixteenth notes: the eighth note of the first tap is 2, and 12 is three quarter
// notes.
constexpr float tap_time_defaults[6] = {2, 4, 6, 8, 10, 12};
constexpr float tap_level_defaults[6] = {0.6f * 100.0f,  0.52f * 100.0f, 0.44f * 100.0f,
                                         0.36f * 100.0f, 0.28f * 100.0f, 0.2f * 100.0f};
// The sign changes from tap to tap, which makes successive echoes switch sides, at equal distances
// from the centre within each pair.
constexpr float tap_pan_defaults[6] = {-0.6f * 100.0f, 0.6f * 100.0f,  -0.3f * 100.0f,
                                       0.3f * 100.0f,  -0.9f * 100.0f, 0.9f * 100.0f};

// Where a row calls per(), the default written inside F or B is replaced for each element. It has
// to be for ptime and vrate, whose 0.0f lies below the range minimum. Group rows without per(),
// such as pcut at 7000 Hz, give all their elements the same default. drsize passes {} in place of
// a text function, so code that formats values must allow for a row with none. s_on has no tag, so
// section_of returns nothing for it.
constexpr Row table[] = {
    /*  32 */ B("dbl_on", "Doubler On", true).owned_by("DOUBLER"),
    /*  33 */ B("dly_on", "Delay On", true).of("DELAY"),
    /*  35 */ F("dblsec", "Doubler Mix", percent, 100.0f, 0.1f, "%", whole_text).owned_by("DOUBLER"),
    /*  36 */ F("dlysec", "Delay Mix", percent, 100.0f, 0.1f, "%", whole_text).of("DELAY"),
    /*  40 */ F("dlyduck", "Delay Ducking", percent, 0.0f, 0.1f, "%", whole_text).of("DELAY"),
    /* 108 */ F("dblrnd", "Doubler Humanize", RowRange::skewed(0.0f, 60.0f, skew_time), 0.0f, 0.0f, " ms", ms_text).owned_by("DOUBLER"),
    /* 109 */ B("dbl3d", "Doubler 3D Headphones", false).owned_by("DOUBLER"),
    /* 110 */ I("droom", "Doubler Room", 0, 6, 0, room_text).owned_by("DOUBLER"),
    /* 111 */ F("drsize", "Doubler Room Size", RowRange::skewed(3.0f, 40.0f, skew_half), 10.0f, 0.5f, " m", {}).owned_by("DOUBLER"),
    /* 112 */ I("dmotion", "Doubler Motion", 0, 8, 0, motion_text).owned_by("DOUBLER"),
    /* 113 */ I("dmrate", "Doubler Motion Speed", 0, 6, 2, motion_speed_text).owned_by("DOUBLER"),
    /* 114 */ F("dmsize", "Doubler Motion Size", percent, 100.0f, 0.1f, "%", whole_text).owned_by("DOUBLER"),
    /* 115 */ B("echoms", "Echo Time in ms", false).of("DELAY"),
    /* 116 */ F("echot", "Echo Time ms", RowRange::skewed(1.0f, 4000.0f, skew_time), 350.0f, 0.0f, " ms", ms_text)
        .of("DELAY"),
    /* 117 */ B("thrmode", "Throw Mode", false).of("DELAY"),
    /* 118 */ B("throw", "Throw", false).of("DELAY"),
    /* 119 */ F("echodrv", "Echo Drive", percent, 0.0f, 0.1f, "%", whole_text).of("DELAY"),
    /* 120 */ F("echoptc", "Echo Pitch", RowRange::linear(-12.0f, 12.0f), 0.0f, 1.0f, "", echo_pitch_text).of("DELAY"),
    /* 121 */ F("sweepd", "Echo Sweep", percent, 0.0f, 0.1f, "%", whole_text).of("DELAY"),
    /* 122 */ F("sweepr", "Echo Sweep Rate", rate, 0.2f, 0.0f, " Hz", hundredths_text).of("DELAY"),
    /* 227 */ F("pndb", "Doubler Pan", bipolar, 0.0f, 1.0f, "", pan_text).owned_by("DOUBLER"),
    /* 228 */ F("pndl", "Delay Pan", bipolar, 0.0f, 1.0f, "", pan_text).of("DELAY"),
    /* 238 */ F("wddb", "Doubler Mix Width", RowRange::symmetrical(0.0f, 300.0f, 100.0f, 1.0f), 100.0f, 1.0f, "", width_text).owned_by("DOUBLER"),
    /* 239 */ F("wddl", "Delay Mix Width", RowRange::symmetrical(0.0f, 300.0f, 100.0f, 1.0f), 100.0f, 1.0f, "", width_text)
        .of("DELAY"),
    /* 301 */ I("athrow", "Auto Throw", 0, 3, 0, auto_throw_text).of("DELAY"),
    /* 302 */ F("athrowlv", "Auto Throw Level", percent, 70.0f, 0.1f, "%", whole_text).of("DELAY"),
    /* 303 */ I("athrowev", "Auto Throw Every", 0, 2, 0, throw_every_text).of("DELAY"),
    /* 463 */ F("dbllc", "Doubler Low Cut", frequency, 150.0f, 0.0f, " Hz", hz_text).owned_by("DOUBLER"),
    /* 464 */ F("dblhc", "Doubler High Cut", frequency, 12000.0f, 0.0f, " Hz", hz_text).owned_by("DOUBLER"),
    /* 465 */ I("dbllcs", "Doubler Low Cut Slope", 0, 3, 0, slope_text).owned_by("DOUBLER"),
    /* 466 */ I("dblhcs", "Doubler High Cut Slope", 0, 3, 0, slope_text).owned_by("DOUBLER"),
    /* 467 */ F("dbllcr", "Doubler Low Cut Resonance", percent, 0.0f, 0.1f, "", reso_text).owned_by("DOUBLER"),
    /* 468 */ F("dblhcr", "Doubler High Cut Resonance", percent, 0.0f, 0.1f, "", reso_text).owned_by("DOUBLER"),
    /* 469 */ B("von", "Double {} On", false).in(Group::DoublerVoice).per(voice_on_defaults).owned_by("DOUBLER"),
    /* 470 */ F("vgain", "Double {} Gain", RowRange::linear(-40.0f, 12.0f), 0.0f, 0.1f, " dB", db_text).in(Group::DoublerVoice).per(voice_gain_defaults).owned_by("DOUBLER"),
    /* 471 */ F("vpan", "Double {} Pan", bipolar, 0.0f, 1.0f, "", pan_text).in(Group::DoublerVoice).per(voice_pan_defaults).owned_by("DOUBLER"),
    /* 472 */ F("vdel", "Double {} Delay", RowRange::skewed(0.0f, 100.0f, skew_time), 0.0f, 0.0f, " ms", ms_text).in(Group::DoublerVoice).per(voice_delay_defaults).owned_by("DOUBLER"),
    /* 473 */ F("vdet", "Double {} Detune", bipolar, 0.0f, 0.1f, " ct", signed_whole_text).in(Group::DoublerVoice).per(voice_detune_defaults).owned_by("DOUBLER"),
    /* 474 */ F("vdep", "Double {} Depth", percent, 0.0f, 0.1f, "%", whole_text).in(Group::DoublerVoice).per(voice_depth_defaults).owned_by("DOUBLER"),
    /* 475 */ F("vrate", "Double {} Rate", rate, 0.0f, 0.0f, " Hz", hundredths_text).in(Group::DoublerVoice).per(voice_rate_defaults).owned_by("DOUBLER"),
    /* 476 */ I("voct", "Double {} Octave", -2, 2, 0, octave_text).in(Group::DoublerVoice).owned_by("DOUBLER"),
    /* 477 */ F("vchar", "Double {} Character", RowRange::linear(-6.0f, 6.0f), 0.0f, 0.1f, "", db_text).in(Group::DoublerVoice).owned_by("DOUBLER"),
    /* 478 */ B("vback", "Double {} Behind", false).in(Group::DoublerVoice).owned_by("DOUBLER"),
    /* 479 */ F("vfb", "Double {} Front/Back", bipolar, 0.0f, 1.0f, "", front_back_text).in(Group::DoublerVoice).per(voice_front_back_defaults).owned_by("DOUBLER"),
    /* 480 */ F("vz", "Double {} Height", bipolar, 0.0f, 1.0f, "", height_text).in(Group::DoublerVoice).owned_by("DOUBLER"),
    /* 481 */ B("vlock", "Double {} Lock", false).in(Group::DoublerVoice),
    /* 521 */ F("tapmix", "Taps", percent, 0.0f, 0.1f, "%", whole_text).of("DELAY"),
    /* 522 */ F("tapmr", "Taps Mod Rate", rate, 0.3f, 0.0f, " Hz", hundredths_text).of("DELAY"),
    /* 523 */ F("tapmd", "Taps Mod Depth", percent, 0.0f, 0.1f, "%", whole_text).of("DELAY"),
    /* 524 */ B("pon", "Tap {} On", false).of("DELAY").in(Group::DelayTap).per(tap_on_defaults),
    /* 525 */ F("ptime", "Tap {} Time", RowRange::linear(1.0f / 6.0f, 32.0f), 0.0f, tap_step, "", tap_time_text)
        .of("DELAY").in(Group::DelayTap).per(tap_time_defaults),
    /* 526 */ F("plev", "Tap {} Level", percent, 0.0f, 0.1f, "%", whole_text)
        .of("DELAY").in(Group::DelayTap).per(tap_level_defaults),
    /* 527 */ F("ppan", "Tap {} Pan", bipolar, 0.0f, 1.0f, "", pan_text)
        .of("DELAY").in(Group::DelayTap).per(tap_pan_defaults),
    /* 528 */ F("pcut", "Tap {} Tone", frequency, 7000.0f, 0.0f, " Hz", hz_text).of("DELAY").in(Group::DelayTap),
    /* 714 */ B("s_on", "Space On", true),
    /* 715 */ F("dbl", "Doubler", percent, 0.0f, 0.1f, "%", whole_text).owned_by("DOUBLER"),
    /* 716 */ F("dly", "Delay", percent, 0.0f, 0.1f, "%", whole_text).of("DELAY"),
    /* 717 */ I("dlydiv", "Delay Time", 0, 19, 14, delay_division_text).of("DELAY"),
    /* 718 */ F("dlyfb", "Feedback", RowRange::linear(0.0f, 95.0f), 30.0f, 0.0f, "%", whole_text).of("DELAY"),
    /* 719 */ F("dlytone", "Delay Tone", frequency, 5000.0f, 0.0f, " Hz", hz_text).of("DELAY"),
    /* 720 */ B("pp", "Ping-Pong", false).of("DELAY"),
};
}  // namespace

std::span<const Row> space_delay_rows() { return table; }

}  // namespace kavo::params
