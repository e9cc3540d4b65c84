/*
 * Holds the answer to each vocal problem as constant data: an explanation, a short name and a list
 * of parameter moves. The move lists come first and the table at the end ties each one to its
 * wording. Numbers and directions appear in both places, so a changed move may need its sentence
 * changed too.
 */
#include "kavo/analysis/assistant/problem_fixes.h"

namespace kavo::assistant {
namespace {

// A step from the current value: with hpf at 90, a step of 30 aims at 120.
constexpr ParamChange add(std::string_view key, float v) { return {key, ChangeMode::Add, v}; }
// A fixed target whatever the current value, used for switches and for values that must land
// exactly.
constexpr ParamChange set(std::string_view key, float v) { return {key, ChangeMode::Set, v}; }

// EQ band 4 is the free mid band the mud fix takes over as a bell.
constexpr ParamChange kMud[] = {add("hpf", 30.0f),  set("eq_on", 1.0f), set("on_4", 1.0f), set("t_4", 0.0f),
                                set("f_4", 320.0f), set("q_4", 1.2f),   add("g_4", -3.0f)};
// The de-esser is switched on ahead of its raise, and presence drops only 2 so the voice keeps its
// edge.
constexpr ParamChange kHarshness[] = {add("pres", -2.0f), set("ds_on", 1.0f), add("deess", 15.0f)};
// A bigger de-esser step than for harshness, 25 against 15, and no presence cut, which is how the
// top end stays bright.
constexpr ParamChange kSibilance[] = {set("ds_on", 1.0f), add("deess", 25.0f)};
// Lowering the threshold by 3 lets more of the signal be compressed, which adds the density.
constexpr ParamChange kThin[] = {add("low", 2.5f), set("e_on", 1.0f), add("drive", 10.0f), set("d_on", 1.0f),
                                 add("thr", -3.0f)};
constexpr ParamChange kDull[] = {set("e_on", 1.0f), add("air", 3.0f), add("pres", 1.5f)};
// Raises the low cut further than the mud fix does, 40 against 30.
constexpr ParamChange kBoom[] = {set("c_on", 1.0f), add("hpf", 40.0f), add("plos", 25.0f), add("low", -2.0f)};
// The lower threshold turns loud parts down more, and the makeup gain brings the level back up.
constexpr ParamChange kBuried[] = {add("pres", 2.0f), set("d_on", 1.0f), add("thr", -3.0f), add("mkup", 2.0f),
                                   add("out", 1.5f)};
// The ceiling is set, not stepped, because the text promises -1 dB.
constexpr ParamChange kClipping[] = {add("out", -3.0f), set("lon", 1.0f), set("ceil", -1.0f)};
constexpr ParamChange kDistortion[] = {add("drive", -15.0f), add("dist", -20.0f), add("in", -3.0f)};
// A higher speed means faster retuning, so the negative step slows it; the off-key fix steps the
// other way.
constexpr ParamChange kRobotic[] = {add("speed", -20.0f), add("human", 25.0f)};
// Key and scale are not among the moves; the text asks the user to check them first.
constexpr ParamChange kOffKey[] = {set("t_on", 1.0f), add("speed", 15.0f), set("amt", 100.0f)};
// Both moves are fixed values, so applying the fix twice ends in the same place as once.
constexpr ParamChange kNoise[] = {set("rnoise", 1.0f), set("rnamt", 50.0f)};
constexpr ParamChange kRoom[] = {set("rroom", 1.0f), set("rramt", 50.0f), add("rev", -6.0f)};
constexpr ParamChange kUneven[] = {set("c_on", 1.0f), add("lev", 30.0f), set("rdmode", 1.0f)};
// The longer pre-delay holds the reverb back from the direct voice, which makes it seem closer.
constexpr ParamChange kFarAway[] = {add("rev", -10.0f), add("dly", -6.0f), add("rpre", 15.0f), add("pres", 1.5f)};
// Division 14 is the quarter note.
constexpr ParamChange kDry[] = {set("rev_on", 1.0f), add("rev", 10.0f), set("rpre", 25.0f),
                                set("dly_on", 1.0f), add("dly", 8.0f),  set("dlydiv", 14.0f)};

}  // namespace

// A row carries no VocalProblem value, so its position has to say which problem it answers. Keep
// the rows in problem order, and add a row together with a new problem.
const std::array<ProblemEntry, kVocalProblemCount> PROBLEM_FIXES = {{
    {"Mud lives around 200-500 Hz: too much there makes a vocal sound boxy and cloudy. I'd raise the low cut and dip "
     "the low-mids.",
     "mud", kMud},
    {"Harshness is usually 2.5-5 kHz biting when you push. I'd tame presence a little and let the de-esser catch the "
     "edge.",
     "harshness", kHarshness},
    {"Sharp S sounds live around 5-9 kHz. A stronger de-esser fixes it without dulling the vocal.", "sibilance",
     kSibilance},
    {"Thin vocals lack chest (150-300 Hz) and density. I'd add low-end warmth, a little saturation and a touch more "
     "compression.",
     "a thin sound", kThin},
    {"Dull means the top end is missing. Air (10 kHz+) and presence (3-5 kHz) bring it forward.", "a dull top", kDull},
    {"Boom is low end under the voice (below ~150 Hz): plosives, proximity effect, rumble. A higher low cut and the "
     "plosive tamer clear it.",
     "boom", kBoom},
    {"A buried vocal needs level, presence and steady loudness so it cuts through the beat.", "a buried vocal",
     kBuried},
    {"If the output is clipping, lower the output and let the limiter catch the peaks with a -1 dB ceiling.",
     "clipping", kClipping},
    {"Distortion usually comes from too much input level or drive. I'd back off saturation and distortion; also check "
     "that your INPUT meter isn't hitting red.",
     "distortion", kDistortion},
    {"Robotic tuning comes from a very fast retune speed. Slowing it and adding humanize keeps it in key but natural.",
     "robotic tuning", kRobotic},
    {"Off-key notes: make sure the KEY and SCALE match the song (DETECT KEY in the Tune tab), then tighten the tuning.",
     "off-key notes", kOffKey},
    {"Background noise is best removed first in the chain. The Noise Remover (Cleanup > Restore) learns your room "
     "tone.",
     "noise", kNoise},
    {"A roomy recording has the room's reflections in it. The Room Remover shortens them, and keeping your reverb low "
     "helps.",
     "room sound", kRoom},
    {"Uneven levels: the leveler and the vocal rider keep loud and soft lines closer together.", "uneven levels",
     kUneven},
    {"Far-away vocals have too much reverb and delay or too little presence. I'd dry it up and bring the presence "
     "forward.",
     "a far-away vocal", kFarAway},
    {"A dry vocal can feel plain. A short plate with some pre-delay and a soft quarter-note echo give it space without "
     "washing it out.",
     "a dry vocal", kDry},
}};

}  // namespace kavo::assistant
