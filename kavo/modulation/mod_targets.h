// The parameters the modulation preset library moves: how each is named in
// preset names and descriptions, which section switches it relies on, and the
// depth the library gives it. Constant data, read by the library's builders.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace kavo::modulation {

// Owns nothing: the views point at literals and the span at an array in `switches`, so copies such
// as those in mod_target_table stay valid for the whole program. A new descriptor also needs a row
// in that table and a larger size there.
struct ModTarget {
  // Not unique: "out" stands in two descriptors, so a lookup by id alone cannot tell them apart.
  std::string_view id;                      // parameter identifier; the route's target
  std::string_view name;                    // title-case word for preset names
  std::string_view phrase;                  // lower-case noun phrase for descriptions; starts with an ASCII letter
  // Empty when the parameter relies on no section switch.
  std::span<const std::string_view> needs;  // section switches, in the order they are switched on
  // Signed. As the depth of a route without a curve, route_range turns it into 0..depth for a
  // unipolar source (-0.55 gives -0.55..0) and into both directions for a bipolar one (0.25 gives
  // -0.25..0.25).
  float depth;
};

namespace switches {
// Named arrays rather than lists written in place, because ModTarget keeps just a span: the
// storage has to outlive the descriptors, and a constexpr span needs static storage to point at.
inline constexpr std::string_view eq[] = {"e_on"};
inline constexpr std::string_view fx[] = {"f_on"};
// s_on is shared with `reverb` and comes before the section's own switch; joining the needs of an
// echo and a reverb target therefore yields s_on twice.
inline constexpr std::string_view delay[] = {"s_on", "dly_on"};
inline constexpr std::string_view reverb[] = {"s_on", "rev_on"};
inline constexpr std::string_view doubler[] = {"dbl_on"};
inline constexpr std::string_view harmony[] = {"h_on"};
inline constexpr std::string_view imager[] = {"i_on"};
inline constexpr std::string_view tune[] = {"t_on"};
inline constexpr std::string_view cleanup[] = {"c_on"};
inline constexpr std::string_view arp[] = {"arp_on"};
}  // namespace switches

namespace targets {
namespace sw = switches;
// Depths are fractions of one: mod_amount_text writes 0.14 as "+14%" for a unipolar source and as
// "±14%" for a bipolar one.
inline constexpr ModTarget air{"air", "Air", "the air (top end)", sw::eq, 0.14f};
inline constexpr ModTarget tilt{"tilt", "Tilt", "the tone tilt", sw::eq, 0.12f};
inline constexpr ModTarget drive{"drive", "Drive", "the saturation", sw::eq, 0.25f};
inline constexpr ModTarget cho{"cho", "Chorus", "the chorus", sw::fx, 0.25f};
inline constexpr ModTarget pha{"pha", "Phaser", "the phaser", sw::fx, 0.3f};
inline constexpr ModTarget lofi{"lofi", "Lo-Fi", "the lo-fi", sw::fx, 0.2f};
inline constexpr ModTarget exc{"exc", "Sparkle", "the exciter", sw::eq, 0.25f};
inline constexpr ModTarget pres{"pres", "Presence", "the presence", sw::eq, 0.1f};
inline constexpr ModTarget ens{"ens", "Ensemble", "the ensemble", sw::fx, 0.25f};
inline constexpr ModTarget low{"low", "Warmth", "the low warmth", sw::eq, 0.12f};
inline constexpr ModTarget dist{"dist", "Distortion", "the distortion", sw::fx, 0.2f};
inline constexpr ModTarget chodep{"chodep", "Chorus Depth", "the chorus depth", sw::fx, 0.3f};
inline constexpr ModTarget sweepd{"sweepd", "Echo Sweep", "the echo filter sweep", sw::delay, 0.3f};
// `out` twice: the gates pull the vocal down, the beat presets push the output.
inline constexpr ModTarget vocal_level{"out", "Level", "the vocal level", {}, -0.55f};
// Has the id and name of vocal_level; the phrase and the sign of the depth set the two apart.
// Without a curve, a unipolar source raises the parameter by up to 0.25 here and lowers it by up
// to 0.55 there.
inline constexpr ModTarget output_level{"out", "Level", "the output level", {}, 0.25f};
inline constexpr ModTarget dly{"dly", "Echo", "the echo", sw::delay, 0.25f};
inline constexpr ModTarget rev{"rev", "Reverb", "the reverb", sw::reverb, 0.22f};
inline constexpr ModTarget dbl{"dbl", "Doubles", "the doubles", sw::doubler, 0.3f};
inline constexpr ModTarget hmix{"hmix", "Harmony", "the harmony level", sw::harmony, 0.25f};
inline constexpr ModTarget wmid{"wmid", "Width", "the stereo width", sw::imager, 0.18f};
inline constexpr ModTarget shim{"shim", "Shimmer", "the shimmer", sw::reverb, 0.3f};
// The smallest depth in the list: a full bipolar swing moves it just 0.08 each way.
inline constexpr ModTarget formant{"formant", "Formant", "the formant (throat size)", sw::tune, 0.08f};
inline constexpr ModTarget rpre{"rpre", "Pre-Delay", "the reverb pre-delay", sw::reverb, 0.25f};
inline constexpr ModTarget dlyfb{"dlyfb", "Feedback", "the echo feedback", sw::delay, 0.2f};
// Relies on `cleanup`, not on the `eq` switch that other tone targets such as air and low use.
inline constexpr ModTarget hpf{"hpf", "Thin-Out", "the low cut", sw::cleanup, 0.14f};
inline constexpr ModTarget rsize{"rsize", "Room", "the room size", sw::reverb, 0.3f};
inline constexpr ModTarget rdamp{"rdamp", "Dark Verb", "the reverb's darkness", sw::reverb, 0.3f};
inline constexpr ModTarget dlytone{"dlytone", "Echo Tone", "the echo tone", sw::delay, 0.25f};
// The largest positive depth here, a range of -0.45..0.45 with a bipolar source.
inline constexpr ModTarget pndl{"pndl", "Echo Pan", "the echo's place in the stereo", sw::delay, 0.45f};
inline constexpr ModTarget revwid{"revwid", "Verb Width", "the reverb width", sw::reverb, 0.3f};
// Needs no switch, unlike apd, which relies on the imager section.
inline constexpr ModTarget outpan{"outpan", "Position", "the vocal's place left / right", {}, 0.35f};
inline constexpr ModTarget whigh{"whigh", "Top Width", "the width of the top end", sw::imager, 0.2f};
inline constexpr ModTarget spread{"spread", "Spread", "the spread", sw::imager, 0.2f};
inline constexpr ModTarget haas{"haas", "Haas", "the Haas widening", sw::imager, 0.2f};
inline constexpr ModTarget dblrnd{"dblrnd", "Loose Doubles", "how loose the doubles are", sw::doubler, 0.3f};
inline constexpr ModTarget apd{"apd", "Auto-Pan Depth", "the auto-pan depth", sw::imager, 0.3f};
inline constexpr ModTarget distdrv{"distdrv", "Dirt", "the distortion drive", sw::fx, 0.25f};
// Hangs on the same switch as formant, not on the `fx` one that the chorus and phaser use.
inline constexpr ModTarget vibd{"vibd", "Vibrato", "the vibrato depth", sw::tune, 0.25f};
inline constexpr ModTarget arpmix{"arpmix", "Arp Level", "the arp level", sw::arp, 0.3f};
inline constexpr ModTarget arptone{"arptone", "Arp Tone", "the arp tone", sw::arp, 0.3f};
inline constexpr ModTarget arpgat{"arpgat", "Arp Length", "the arp note length", sw::arp, 0.3f};
inline constexpr ModTarget arpspr{"arpspr", "Arp Spread", "the arp stereo spread", sw::arp, 0.4f};
}  // namespace targets

// Every descriptor once, in the order above.
inline constexpr std::array<ModTarget, 42> mod_target_table = {
    targets::air,     targets::tilt,        targets::drive,        targets::cho,     targets::pha,    targets::lofi,
    targets::exc,     targets::pres,        targets::ens,          targets::low,     targets::dist,   targets::chodep,
    targets::sweepd,  targets::vocal_level, targets::output_level, targets::dly,     targets::rev,    targets::dbl,
    targets::hmix,    targets::wmid,        targets::shim,         targets::formant, targets::rpre,   targets::dlyfb,
    targets::hpf,     targets::rsize,       targets::rdamp,        targets::dlytone, targets::pndl,   targets::revwid,
    targets::outpan,  targets::whigh,       targets::spread,       targets::haas,    targets::dblrnd, targets::apd,
    targets::distdrv, targets::vibd,        targets::arpmix,       targets::arptone, targets::arpgat, targets::arpspr,
};

}  // namespace kavo::modulation
