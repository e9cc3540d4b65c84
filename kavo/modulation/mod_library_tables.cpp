// The template categories of the modulation preset library, as data.
#include "kavo/modulation/mod_library.h"
#include "kavo/modulation/mod_sources.h"

namespace kavo::modulation {

namespace {

// Both parameters are std::uint8_t, so swapped arguments would still compile; the wave comes first
// and the cycle length second. Members left out of the braces keep their defaults, and the named
// ones must follow the order in which TemplateAction declares them.
constexpr TemplateAction lfo_wave(std::uint8_t shape, std::uint8_t div_pos) {
  return {.kind = ActionKind::LfoWave, .shape = shape, .div = div_pos};
}
// The pattern holds one character per step, and div_pos is the length of one step, not of the
// whole row: sixteen characters at division::sixteenth fill four beats. The pattern is passed as a
// view, so it has to point at text that lives as long as the table, which a string literal does.
constexpr TemplateAction step_row(std::string_view pattern, float glide, std::uint8_t div_pos) {
  return {.kind = ActionKind::StepRow, .div = div_pos, .pattern = pattern, .glide = glide};
}
// Rows built with this carry no depth, curve or timing of their own, only the action, so two such
// rows can differ by this value alone.
constexpr TemplateAction source(SourceAction s) { return {.kind = ActionKind::Source, .source = s}; }
// k is a slot counted from 1, not a controller number. The number belongs to the setup, as the
// row's text tells the user.
constexpr TemplateAction midi_cc(std::uint8_t k) { return {.kind = ActionKind::MidiCc, .k = k}; }
// k counts from 1, as macro_source in the runtime does.
constexpr TemplateAction macro(std::uint8_t k) { return {.kind = ActionKind::Macro, .k = k}; }

using S = SourceAction;
namespace t = targets;

// The cycle length has to fit how often a wave changes within its cycle. The smooth random wave
// takes two new points per cycle, so one bar gives a point every half note; sample and hold takes
// four values, so a half note gives 2 beats / 4 = one 8th each. Both are computed from the phase
// alone, and a synced phase comes from the song position while the host plays, which is why these
// two rows can promise the same result each playback.
constexpr ModTemplate kSweeps[] = {
    {"Sine Sway", "sways it in a smooth sine, one bar per cycle", lfo_wave(wave::sine, division::bar)},
    {"Triangle Drift", "drifts it up and down in a straight-line triangle every half note",
     lfo_wave(wave::triangle, division::half)},
    {"Saw Climb", "climbs it with a rising ramp each beat, then snaps back",
     lfo_wave(wave::ramp_up, division::quarter)},
    {"Saw Fall", "drops it with a falling ramp every half note", lfo_wave(wave::ramp_down, division::half)},
    {"Square Flip", "flips it between two settings every quarter note", lfo_wave(wave::square, division::quarter)},
    {"Pulse Kick", "kicks it up for a short pulse each beat", lfo_wave(wave::pulse, division::quarter)},
    {"Stair Step", "walks it up in four stairs every bar", lfo_wave(wave::stairs, division::bar)},
    {"Exp Swell", "swells it slowly, then fast, every bar", lfo_wave(wave::exp_rise, division::bar)},
    {"Exp Snap", "snaps it up and lets it fall away each beat", lfo_wave(wave::exp_fall, division::quarter)},
    {"Half-Sine Breath", "breathes it in rounded bumps every half note", lfo_wave(wave::half_sine, division::half)},
    {"Ball Bounce", "bounces it like a dropped ball every bar", lfo_wave(wave::ball_bounce, division::bar)},
    {"Trapezoid Hold", "lifts it, holds it and lets it down every half note",
     lfo_wave(wave::trapezoid, division::half)},
    {"Random Glide", "glides it to a new random place twice a cycle (the same each playback)",
     lfo_wave(wave::random_smooth, division::bar)},
    {"Sample & Hold", "jumps it to random steps in 8ths (the same each playback)",
     lfo_wave(wave::sample_hold, division::half)},
    {"Triplet Stairs", "steps it in three stairs every half note", lfo_wave(wave::triplet_steps, division::half)},
    {"Fast Triplet Wave", "ripples it with a triplet sine", lfo_wave(wave::sine, division::eighth_t)},
};
// Not paired with the rows above by index: 16 templates stand beside 13 targets, so either list
// can grow without the other.
constexpr ModTarget kSweepTargets[] = {t::air,  t::tilt, t::drive, t::cho,  t::pha,    t::lofi,  t::exc,
                                       t::pres, t::ens,  t::low,   t::dist, t::chodep, t::sweepd};

// Row length times step length sets when a gate repeats: 16 steps of a 16th last four beats, 16
// steps of a 32nd last two, and 12 steps of a 16th triplet last 12 / 6 = 2 beats. Adding or
// dropping one character makes the groove drift against the bar. Counted from 0, the off-beat row
// has its x on steps 2, 6, 10 and 14, half a beat after each beat.
constexpr ModTemplate kGates[] = {
    {"Trance Gate", "chops it in a 16th trance pattern", step_row("x.xx.xx.x.xx.x.x", 0.06f, division::sixteenth)},
    {"Half-Time Chop", "chops it on a half-time groove", step_row("x...x.x.x...x.x.", 0.05f, division::sixteenth)},
    {"Off-Beat Pump", "lets it through on the off-beats", step_row("..x...x...x...x.", 0.1f, division::sixteenth)},
    {"Stutter Tail", "stutters it at the end of each bar", step_row("xxxxxxxxxxxx.x.x", 0.04f, division::sixteenth)},
    {"Dotted Gate", "gates it on a dotted-8th rhythm", step_row("x..x..x..x..x..x", 0.05f, division::sixteenth)},
    {"Triplet Gate", "gates it in 16th triplets", step_row("x.xx.xx.xx.x", 0.05f, division::sixteenth_t)},
    {"Accent Groove", "accents it on a busy groove with softer ghost steps",
     step_row("xooox.oox.ooxoox", 0.08f, division::sixteenth)},
    {"Reggaeton Chop", "chops it on the dembow rhythm", step_row("x..x..x.x..x..x.", 0.05f, division::sixteenth)},
    {"Four Floor Gate", "opens it on every quarter note", step_row("xx..xx..xx..xx..", 0.06f, division::sixteenth)},
    {"Glitch Steps", "glitches it in 32nd steps", step_row("x.x..xx.x.xxx..x", 0.0f, division::thirty_second)},
    {"Swing Gate", "gates it with a swung 16th feel", step_row("x.-x.-x.-x.-x.-x", 0.05f, division::sixteenth)},
    {"Long Short Gate", "opens it long, then short, every bar",
     step_row("xxxxxx..xx..x...", 0.08f, division::sixteenth)},
};
// The gate texts call their target "it", so a target added here should read well with all twelve
// of them.
constexpr ModTarget kGateTargets[] = {t::vocal_level, t::dly, t::rev, t::dist, t::lofi, t::pha, t::dbl, t::hmix};

// The pitch value in the runtime rises with the note, so "more on lower notes" cannot come from
// the source itself; Low-Note depends on the curve for that, as its text says.
constexpr ModTemplate kVoice[] = {
    {"Sing-Ducked", "pulls it back while you sing; it blooms in the gaps", source(S::SingDucked)},
    {"Loud-Opened", "opens it only on loud, belted notes", source(S::LoudOpened)},
    {"Word-Hit", "hits it at the start of every word, then fades", source(S::WordHit)},
    {"High-Note", "raises it the higher you sing", source(S::HighNote)},
    {"Low-Note", "raises it on your lower notes (set by the curve)", source(S::LowNote)},
    {"Whisper-Opened", "opens it on soft parts (quiet = more)", source(S::WhisperOpened)},
    {"Syllable", "flicks it on every syllable with a fast rise and fall", source(S::Syllable)},
};
constexpr ModTarget kVoiceTargets[] = {t::rev,  t::dly,  t::air,  t::drive, t::dbl,     t::wmid,
                                       t::pres, t::shim, t::dist, t::hmix,  t::formant, t::exc};

// Two kinds of row sit side by side. The kick and groove rows depend on the sidechain signal, and
// without one the beat level in the runtime dies away to silence. The three pump rows are
// tempo-locked waves that need no input: the falling wave starts each cycle at its top, so a
// quarter-note cycle jumps up on every beat and sinks until the next.
constexpr ModTemplate kBeat[] = {
    {"Kick-Ducked", "ducks it on every kick from the sidechain beat", source(S::KickDucked)},
    {"Kick-Punched", "punches it up on every kick from the sidechain beat", source(S::KickPunched)},
    {"Quarter Pump", "pumps it on every beat like a sidechain (no beat input needed)",
     lfo_wave(wave::exp_fall, division::quarter)},
    {"Eighth Pump", "pumps it in 8ths", lfo_wave(wave::exp_fall, division::eighth)},
    {"Half Pump", "pumps it slowly on every half note", lfo_wave(wave::exp_fall, division::half)},
    {"Groove-Riding", "rides the beat's loudness smoothly", source(S::GrooveRiding)},
};
constexpr ModTarget kBeatTargets[] = {t::rev, t::dly,  t::wmid, t::output_level, t::dbl,
                                      t::air, t::shim, t::rpre, t::dlyfb,        t::cho};

// Each row is one wave cycle as long as the build or fade, and the jump back at the end of a
// rising cycle is the reset for the drop. While the host plays, the phase is the song position
// divided by the cycle length, so with 16 beats to four bars the resets fall on beats 16, 32 and
// 48, wherever playback began. Halfway through, the exponential rise has covered only about 18 %
// of its range, which leaves most of the lift to the end.
constexpr ModTemplate kBuilds[] = {
    {"4-Bar Build", "builds it over 4 bars, then resets for the drop", lfo_wave(wave::exp_rise, division::bars4)},
    {"2-Bar Riser", "rises it over 2 bars", lfo_wave(wave::ramp_up, division::bars2)},
    {"1-Bar Lift", "lifts it over each bar", lfo_wave(wave::exp_rise, division::bar)},
    {"4-Bar Fade", "fades it out over 4 bars", lfo_wave(wave::ramp_down, division::bars4)},
    {"2-Bar Stair Build", "steps it up in four stairs over 2 bars", lfo_wave(wave::stairs, division::bars2)},
    {"Drop Snap", "slams it up and lets it fall over a bar", lfo_wave(wave::exp_fall, division::bar)},
};
constexpr ModTarget kBuildTargets[] = {t::hpf,  t::rev,   t::dly,  t::wmid, t::air,
                                       t::shim, t::dlyfb, t::dist, t::pha,  t::rsize};

// Stepped has the longest glide in these tables, 0.25, where the gates stay at 0.1 or less. In the
// sequencer that means the first quarter of a step is spent moving from the previous value, so the
// steps flow into each other instead of cutting.
constexpr ModTemplate kSpace[] = {
    {"Breathing", "breathes it with a slow sine over 2 bars", lfo_wave(wave::sine, division::bars2)},
    {"Pulsing", "pulses it every beat", lfo_wave(wave::half_sine, division::quarter)},
    {"Wandering", "wanders it at random, smoothly", lfo_wave(wave::random_smooth, division::bars2)},
    {"Stepped", "steps it through a 16th pattern", step_row("x.o.-.o.x.o.-.xo", 0.25f, division::sixteenth)},
    {"Word-Thrown", "throws it on every new word", source(S::WordThrown)},
    {"Tidal", "rolls it in and out with a rounded trapezoid every bar", lfo_wave(wave::trapezoid, division::bar)},
};
constexpr ModTarget kSpaceTargets[] = {t::rev,   t::rsize,   t::rdamp, t::rpre,   t::shim,  t::dly,
                                       t::dlyfb, t::dlytone, t::pndl,  t::sweepd, t::revwid};

// The two morph rows hold still for as long as the morph dot does, while the other rows keep
// moving with the tempo.
constexpr ModTemplate kStereo[] = {
    {"Auto-Pan", "pans it left and right every bar", lfo_wave(wave::sine, division::bar)},
    {"Quick Pan", "pans it in 8th-note triangles", lfo_wave(wave::triangle, division::eighth)},
    {"Hard Flip", "flips it hard every beat", lfo_wave(wave::square, division::quarter)},
    {"Random Place", "drops it somewhere new every 8th (the same each playback)",
     lfo_wave(wave::sample_hold, division::eighth)},
    {"Slow Orbit", "circles it over 4 bars", lfo_wave(wave::sine, division::bars4)},
    {"Hook Morph", "follows the morph dot left (verse) to right (hook)", source(S::MorphX)},
    {"Morph Height", "follows the morph dot top to bottom", source(S::MorphY)},
};
constexpr ModTarget kStereoTargets[] = {t::outpan, t::wmid, t::whigh,  t::spread, t::haas,
                                        t::pndl,   t::dbl,  t::dblrnd, t::apd};

// Sample and hold draws four values per cycle, so the quarter-note row changes every 16th, and the
// smooth random wave over two bars heads for a new point each bar. Bitcrush Rhythm has a glide of
// 0, so each step takes its value at once.
constexpr ModTemplate kLofi[] = {
    {"Tape Wobble", "wobbles it slowly at random like old tape", source(S::TapeWobble)},
    {"Glitch Jump", "jumps it to random values every 16th", source(S::GlitchJump)},
    {"Crunch Steps", "steps it through sample-and-hold crunch", lfo_wave(wave::sample_hold, division::quarter)},
    {"Warble", "warbles it with a fast triplet sine", lfo_wave(wave::sine, division::sixteenth_t)},
    {"Bitcrush Rhythm", "crunches it on a stepped rhythm", step_row("x-o-x--ox-o-x-ox", 0.0f, division::sixteenth)},
    {"Vinyl Drift", "drifts it smoothly at random over 2 bars", lfo_wave(wave::random_smooth, division::bars2)},
};
constexpr ModTarget kLofiTargets[] = {t::lofi, t::drive, t::dist,    t::distdrv, t::cho, t::pha,
                                      t::low,  t::tilt,  t::dlytone, t::ens,     t::vibd};

// Shared by the eight CC rows, because the controller number is picked by the user and cannot be
// named here.
constexpr std::string_view kCcVerb = "follows a knob or fader on your controller (pick its CC number in the MOD panel)";
constexpr std::string_view kMacroVerb = "follows the macro knob";
constexpr ModTemplate kMidi[] = {
    {"Mod Wheel", "follows the mod wheel", source(S::ModWheel)},
    {"Aftertouch", "follows how hard you press (aftertouch)", source(S::Aftertouch)},
    {"Velocity", "follows how hard the last note was played", source(S::Velocity)},
    {"Pitch Bend", "follows the pitch bend wheel", source(S::PitchBend)},
    {"CC 1", kCcVerb, midi_cc(1)},
    {"CC 2", kCcVerb, midi_cc(2)},
    {"CC 3", kCcVerb, midi_cc(3)},
    {"CC 4", kCcVerb, midi_cc(4)},
    {"CC 5", kCcVerb, midi_cc(5)},
    {"CC 6", kCcVerb, midi_cc(6)},
    {"CC 7", kCcVerb, midi_cc(7)},
    {"CC 8", kCcVerb, midi_cc(8)},
    {"Macro 1", kMacroVerb, macro(1)},
    {"Macro 2", kMacroVerb, macro(2)},
    {"Macro 3", kMacroVerb, macro(3)},
    {"Macro 4", kMacroVerb, macro(4)},
    {"Macro 5", kMacroVerb, macro(5)},
    {"Macro 6", kMacroVerb, macro(6)},
    {"Macro 7", kMacroVerb, macro(7)},
    {"Macro 8", kMacroVerb, macro(8)},
};
constexpr ModTarget kMidiTargets[] = {t::rev,  t::dly, t::drive,   t::air, t::wmid, t::lofi,
                                      t::shim, t::dbl, t::formant, t::hpf, t::cho};

// The first two rows react to arp notes; the others are step rows that run on tempo alone. Triplet
// Chop has only six steps, and with three 8th triplets to a beat it repeats after 6 / 3 = 2 beats.
// Arp Accent puts its x on steps 0, 4, 8 and 12, the start of each beat.
constexpr ModTemplate kArp[] = {
    {"Arp-Gated", "opens it on every KAVO ARP note", source(S::ArpGate)},
    {"Arp-Pitched", "rises it with higher KAVO ARP notes", source(S::ArpNote)},
    {"Chop Pattern", "chops it on a vocal-chop rhythm", step_row("x.x.xx.x..x.xx..", 0.02f, division::sixteenth)},
    {"Arp Accent", "accents every fourth step", step_row("x---x---x---x---", 0.1f, division::sixteenth)},
    {"Triplet Chop", "chops it in 8th triplets", step_row("x.xx.x", 0.03f, division::eighth_t)},
};
constexpr ModTarget kArpTargets[] = {t::arpmix, t::arptone, t::arpgat, t::arpspr, t::dly,
                                     t::rev,    t::dist,    t::lofi,   t::wmid};

}  // namespace

// The count is fixed by kTemplateCategoryCount: a row too many fails to compile, but a row too few
// leaves an empty category at the end without an error, so change both together. The last column
// is a finishing hook in five rows and nullptr in the other five, so code that calls it has to
// test it first. The flag before it is true for BUILDS & DROPS alone.
const std::array<TemplateCategory, kTemplateCategoryCount> template_categories = {{
    {"LFO SWEEPS", kSweeps, kSweepTargets, false, nullptr},
    {"RHYTHM GATES", kGates, kGateTargets, false, finish_rhythm_gates},
    {"VOICE FOLLOW", kVoice, kVoiceTargets, false, finish_voice_follow},
    {"BEAT SYNC", kBeat, kBeatTargets, false, finish_beat_sync},
    {"BUILDS & DROPS", kBuilds, kBuildTargets, true, nullptr},
    {"SPACE & ECHO", kSpace, kSpaceTargets, false, nullptr},
    {"STEREO MOTION", kStereo, kStereoTargets, false, finish_stereo_motion},
    {"LO-FI & TEXTURE", kLofi, kLofiTargets, false, nullptr},
    {"PERFORMANCE MIDI", kMidi, kMidiTargets, false, nullptr},
    {"ARP & CHOPS", kArp, kArpTargets, false, finish_arp_chops},
}};

}  // namespace kavo::modulation
