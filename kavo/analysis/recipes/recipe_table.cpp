// The recipe rows and the blocks they share. Values are in each parameter's own unit:
// hertz for "hpf", percent for mixes and widths, dB for "air" and "pres", a division index
// for "dlydiv" (0 slap, 8 1/16, 10 1/8T, 11 1/8, 12 1/8D, 14 1/4, 15 1/4D), scale steps
// for "hint_N", 0 or 1 for switches.
#include "kavo/analysis/recipes/style_recipe.h"

namespace kavo::recipes {
namespace {

// The helpers take the key first and the amount second, while the braces they fill want kind,
// value, key, so building ops through them keeps that order in one place. The key is a string_view
// and owns no text. Pass string literals, as the blocks below do, because a literal lives as long
// as the program. A set discards whatever the parameter held before, so its place relative to an
// add or mul on the same key matters.
constexpr RecipeOp set(std::string_view key, float v) { return {RecipeOpKind::Set, v, key}; }
// The amount is relative to the value already there, so one block lands differently on different
// styles: add("dbl", 12) takes 20 to 32 and 0 to 12. A negative amount lowers the value. Adds to
// one key sum in either order: 12 from kHookTrap and 3 from kMoreDbl3 make 15.
constexpr RecipeOp add(std::string_view key, float v) { return {RecipeOpKind::Add, v, key}; }
// Scaling leaves zero at zero, so a style without doubling gains none, and the factors below 1
// used here cannot push a positive value under zero as a negative add could. Order against an add
// counts: from 20, halving and then adding 10 gives 20, while adding 10 and then halving gives 15.
constexpr RecipeOp mul(std::string_view key, float v) { return {RecipeOpKind::Multiply, v, key}; }

// ---- Hook openings: every one moves the doubler and widens ----------------------------------

constexpr RecipeOp kHookTrap[] = {add("dbl", 12), add("wmid", 15), add("whigh", 15), add("rev", 4), add("dly", 3)};
// A key that a block does not name means "unchanged", not zero. There is no "dly" here, so a rock
// hook keeps the echo level the style already has, where the trap hook raises it by 3.
constexpr RecipeOp kHookRock[] = {add("dbl", 15), add("wmid", 15), add("whigh", 15), add("rev", 3)};
// The doubling is fixed at 10 here while the widths and reverb stay relative. A style at 30 comes
// down to 10 and one at 0 comes up to it.
constexpr RecipeOp kHookSoulSet[] = {set("dbl", 10), add("rev", 4), add("wmid", 10), add("whigh", 12)};
constexpr RecipeOp kHookSilk[] = {add("dbl", 10), add("wmid", 12), add("whigh", 18), add("rev", 5), add("dly", 2)};
// This is the lowest rung of a ladder that continues in the next two blocks: "dbl" goes 15, 18, 20
// and "whigh" goes 22, 25, 28. Changing one rung alters its distance to the others.
constexpr RecipeOp kHookPop[] = {add("dbl", 15), add("wmid", 18), add("whigh", 22), add("rev", 4), add("dly", 3)};
constexpr RecipeOp kHookKpop[] = {add("dbl", 18), add("wmid", 20), add("whigh", 25), add("rev", 3), add("dly", 2)};
// Compared with kHookKpop this has 2 more doubling, 2 more "wmid", 3 more "whigh" and a decibel of
// air, with the same reverb and echo. Adding kAirLift to it would make the air lift 2 dB, since
// adds sum.
constexpr RecipeOp kHookGloss[] = {add("dbl", 20), add("wmid", 22), add("whigh", 28),
                                   add("rev", 3),  add("dly", 2),   add("air", 1)};
// Metal hooks get their size from tight doubles, not from space.
constexpr RecipeOp kHookMetal[] = {add("dbl", 20), add("wmid", 10), add("whigh", 12), add("rev", 2)};
// The largest relative doubling of the hook openings, at 22. Reverb is not named, so the size
// comes from doubles and width while the style's own reverb level stays put.
constexpr RecipeOp kHookPunk[] = {add("dbl", 22), add("wmid", 18), add("whigh", 18), add("dly", 2)};
// The smallest relative doubling of the hook openings, which leaves headroom for the extras: with
// kMoreDbl3 the total is 11, with kMoreDbl6 it is 14.
constexpr RecipeOp kHookRap[] = {add("dbl", 8), add("wmid", 10), add("whigh", 12), add("dly", 4)};
// The one hook opening that also raises "dlyfb", so the echoes repeat for longer as well as
// getting louder. Stacking kHookEcho on top would bring the totals to 9 for "dly" and 10 for
// "dlyfb".
constexpr RecipeOp kHookDrill[] = {add("dbl", 10), add("wmid", 12), add("whigh", 14), add("dly", 5), add("dlyfb", 5)};
constexpr RecipeOp kHookBallad[] = {add("dbl", 10), add("wmid", 15), add("whigh", 20), add("rev", 6), add("dly", 3)};
// The drive here is a base that extras build on: with kHookGrit a row gets 4 + 6 = 10 drive and 4
// distortion on top of the style's own.
constexpr RecipeOp kHookGrunge[] = {add("dbl", 18), add("wmid", 12), add("whigh", 14), add("rev", 2), add("drive", 4)};
// Distortion is already raised by 6, so count it when choosing an extra: kHookDist brings the
// total to 12, and kHookGrit brings it to 10 and adds 6 drive.
constexpr RecipeOp kHookRage[] = {add("dbl", 14), add("wmid", 20), add("whigh", 20), add("dist", 6), add("dly", 2)};
constexpr RecipeOp kHookClassic[] = {add("dbl", 12), add("wmid", 12), add("whigh", 16), add("rev", 4)};
// The narrowest widening together with more reverb than kHookMetal, 5 against 2. Mids and highs
// widen by the same 10, so the top gains no extra spread over the mids.
constexpr RecipeOp kHookDoom[] = {add("dbl", 16), add("wmid", 10), add("whigh", 10), add("rev", 5)};
constexpr RecipeOp kHookStadium[] = {add("dbl", 18), add("wmid", 18), add("whigh", 20), add("rev", 5), add("dly", 2)};
constexpr RecipeOp kHookTrio[] = {add("dbl", 16), add("wmid", 18), add("whigh", 18), add("rev", 3), add("dly", 3)};
// Fixed amounts where the style's own doubling is no guide: a croon stays gentle, a unison
// hook is a wall, a whisper keeps one close double, a shout-along is a crowd.
constexpr RecipeOp kHookCroon[] = {set("dbl", 12), add("wmid", 8), add("whigh", 10), add("rev", 5)};
// Because the doubling is a set, 45 holds whatever the style had. An extra such as kMoreDbl3 must
// be listed after this block to count, giving 48; listed before it, the 3 would be overwritten.
constexpr RecipeOp kHookUnison[] = {set("dbl", 45), add("wmid", 25), add("whigh", 30), add("rev", 3)};
// The set also works as a cap: a style at 35 drops to 15. The widths still rise, so the voice
// opens out a little without gaining more copies.
constexpr RecipeOp kHookWhisper[] = {set("dbl", 15), add("wmid", 6), add("whigh", 10), add("rev", 2)};
constexpr RecipeOp kHookGang[] = {set("dbl", 40), add("wmid", 20), add("whigh", 20), add("dly", 2)};

// ---- Hook extras ------------------------------------------------------------------------------

constexpr RecipeOp kMoreDbl3[] = {add("dbl", 3)};
constexpr RecipeOp kMoreDbl6[] = {add("dbl", 6)};
constexpr RecipeOp kMoreRev4[] = {add("rev", 4)};
// One decibel is roughly 12 percent more amplitude in the top, small enough to stack on an opening
// that already carries an air move.
constexpr RecipeOp kAirLift[] = {add("air", 1)};
constexpr RecipeOp kAirShine[] = {add("air", 1.5f), add("pres", 0.5f)};
// The strongest air lift among the hook extras. Two decibels is about 26 percent more amplitude,
// and the presence decibel comes on top, so check the sum before pairing it with another
// brightening block.
constexpr RecipeOp kSirenTop[] = {add("air", 2), add("pres", 1)};
constexpr RecipeOp kHookDrive[] = {add("drive", 5)};
// The drive extras are graded: 3 in kHookPush, 5 in kHookDrive, 6 in kHookGrit and 8 here. They
// add to any drive in the opening, so the step you hear depends on both blocks.
constexpr RecipeOp kBellyDrive[] = {add("drive", 8)};
constexpr RecipeOp kHookDist[] = {add("dist", 6)};
// This raises two separate parameters, so it can share a row with kHookDist: distortion then rises
// by 4 + 6 = 10 while drive rises by 6.
constexpr RecipeOp kHookGrit[] = {add("drive", 6), add("dist", 4)};
constexpr RecipeOp kHookPush[] = {add("pres", 1), add("drive", 3)};
// Both the echo level and its feedback go up. After kHookRap the level totals 4 + 4 = 8, and the
// feedback rises by 5 from the style's own value.
constexpr RecipeOp kHookEcho[] = {add("dly", 4), add("dlyfb", 5)};
// "pp" is a switch, so it is set. An add of 1 would turn 0 into 1 but would turn a switch that is
// already on into 2.
constexpr RecipeOp kHookPingPong[] = {set("pp", 1), add("dly", 3)};
constexpr RecipeOp kHookSparkle[] = {add("exc", 8)};
constexpr RecipeOp kHookChorus[] = {add("cho", 8)};
// The two rear doubler voices up, for the stacked 80s metal lead.
constexpr RecipeOp kBackDoubles[] = {add("vgain_3", 3), add("vgain_4", 3)};

// ---- Tuning -------------------------------------------------------------------------------------

// Tuning in the chain but mixed out: the organic styles stay untuned in every scene.
constexpr RecipeOp kTuneOff[] = {set("t_on", 1), set("tmix", 0), set("speed", 0), set("amt", 0)};
// All four tuning keys are set, so nothing of the style's own tuning shows through, and a style
// with tuning switched off gets it switched on. kTuneSnap and kTuneRobot follow the same pattern
// and differ in "speed" alone: 85 and 100 against 96 here.
constexpr RecipeOp kTuneHard[] = {set("t_on", 1), set("tmix", 100), set("speed", 96), set("amt", 100)};
constexpr RecipeOp kTuneSnap[] = {set("t_on", 1), set("tmix", 100), set("speed", 85), set("amt", 100)};
// The speed goes the last 4 points past kTuneHard. The robot-tune row uses both, with 96 on the
// hook and 100 on the ad-libs, so the side phrases come out a shade more mechanical than the lead.
constexpr RecipeOp kTuneRobot[] = {set("t_on", 1), set("tmix", 100), set("speed", 100), set("amt", 100)};
// This moves the speed and leaves the switch, mix and amount to the style, so it relies on tuning
// being on already. A style at 80 goes to 88; one whose tuning mix is 0 sounds no different.
constexpr RecipeOp kTuneTighter[] = {add("speed", 8)};
// The counterpart of kTuneTighter, listed in bridges so the pitch correction loosens there: 60
// becomes 50. Like that block it is relative and does not switch tuning on.
constexpr RecipeOp kTuneEase[] = {add("speed", -10)};

// ---- Harmony stacks (intervals in scale steps: 2 a third, 4 a fifth, 7 an octave) --------------

constexpr RecipeOp kHarmThirdsFifths[] = {set("h_on", 1),   set("hmode", 1),    set("hmix", 20),    set("hon_1", 1),
                                          set("hint_1", 2), set("hlev_1", -16), set("hpan_1", -55), set("hon_2", 1),
                                          set("hint_2", 4), set("hlev_2", -17), set("hpan_2", 55)};
// Negative steps go below the lead, here a third and a fifth down. In C major, a lead on E gets C
// and the A beneath it. "hon_3" is not named, so a third voice the style has already switched on
// would keep sounding; the same goes for the other two-voice stacks.
constexpr RecipeOp kHarmLowStack[] = {set("h_on", 1),    set("hmode", 1),    set("hmix", 22),    set("hon_1", 1),
                                      set("hint_1", -2), set("hlev_1", -15), set("hpan_1", -45), set("hon_2", 1),
                                      set("hint_2", -4), set("hlev_2", -17), set("hpan_2", 45)};
// Seven steps in a seven-note scale land on the same note name, so these voices thicken the line
// without adding a chord. The lower octave is set 2 louder than the upper, and the pans are the
// closest of the harmony stacks.
constexpr RecipeOp kHarmOctaves[] = {set("h_on", 1),    set("hmode", 1),    set("hmix", 25),    set("hon_1", 1),
                                     set("hint_1", 7),  set("hlev_1", -18), set("hpan_1", -35), set("hon_2", 1),
                                     set("hint_2", -7), set("hlev_2", -16), set("hpan_2", 35)};
// Both voices sit above the lead, a fifth and an octave up. In C major, a lead on E gets B and the
// next E. The mix of 18 is the lowest of the harmony stacks, and the pans of 65 are the widest of
// the two-voice ones.
constexpr RecipeOp kHarmFalsetto[] = {set("h_on", 1),   set("hmode", 1),    set("hmix", 18),    set("hon_1", 1),
                                      set("hint_1", 4), set("hlev_1", -18), set("hpan_1", -65), set("hon_2", 1),
                                      set("hint_2", 7), set("hlev_2", -19), set("hpan_2", 65)};
// A third above and an octave below, so the chord colour comes from one voice and the weight from
// the other. The level of -14 is the highest given to any harmony voice in these stacks.
constexpr RecipeOp kHarmGang[] = {set("h_on", 1),    set("hmode", 1),    set("hmix", 26),    set("hon_1", 1),
                                  set("hint_1", 2),  set("hlev_1", -14), set("hpan_1", -50), set("hon_2", 1),
                                  set("hint_2", -7), set("hlev_2", -15), set("hpan_2", 50)};
// Two voices sit at mirrored pans and the third in the centre, where the lead's octave is kept
// lowest in level at -19. Each voice needs its own "hon_N" switch: setting the interval, level and
// pan alone would not turn it on. The mix of 28 is the highest of the stacks.
constexpr RecipeOp kHarmGospel3[] = {set("h_on", 1),   set("hmode", 1),    set("hmix", 28),    set("hon_1", 1),
                                     set("hint_1", 2), set("hlev_1", -15), set("hpan_1", -60), set("hon_2", 1),
                                     set("hint_2", 4), set("hlev_2", -16), set("hpan_2", 60),  set("hon_3", 1),
                                     set("hint_3", 7), set("hlev_3", -19), set("hpan_3", 0)};
// The third voice is three steps down, a fourth below the lead. Since 4 and -3 are seven steps
// apart, the second and third voices sing the same note an octave apart: over a lead on E in C
// major, that is B above and B below. Changing one of the two intervals breaks that pairing.
constexpr RecipeOp kHarmStack3[] = {set("h_on", 1),    set("hmode", 1),    set("hmix", 24),    set("hon_1", 1),
                                    set("hint_1", 2),  set("hlev_1", -15), set("hpan_1", -70), set("hon_2", 1),
                                    set("hint_2", 4),  set("hlev_2", -16), set("hpan_2", 70),  set("hon_3", 1),
                                    set("hint_3", -3), set("hlev_3", -18), set("hpan_3", 0)};
// The kHarmGospel3 intervals turned upside down: 2, 4 and 7 become -2, -4 and -7, so all three
// voices lie under the lead. With E in C major that gives C, A and the E an octave down.
constexpr RecipeOp kHarmDark3[] = {set("h_on", 1),    set("hmode", 1),    set("hmix", 22),    set("hon_1", 1),
                                   set("hint_1", -2), set("hlev_1", -16), set("hpan_1", -50), set("hon_2", 1),
                                   set("hint_2", -4), set("hlev_2", -17), set("hpan_2", 50),  set("hon_3", 1),
                                   set("hint_3", -7), set("hlev_3", -18), set("hpan_3", 0)};
// Octaves above and below frame the lead, and the third is the one voice that adds a new note. The
// low octave sits in the centre and 1 louder than the high one, which keeps the weight in the
// middle while the upper voices spread to the sides.
constexpr RecipeOp kHarmAnthem3[] = {set("h_on", 1),    set("hmode", 1),    set("hmix", 26),    set("hon_1", 1),
                                     set("hint_1", 2),  set("hlev_1", -15), set("hpan_1", -55), set("hon_2", 1),
                                     set("hint_2", 7),  set("hlev_2", -18), set("hpan_2", 55),  set("hon_3", 1),
                                     set("hint_3", -7), set("hlev_3", -17), set("hpan_3", 0)};

// ---- Bridge rooms: more reverb and echo, a little less air -----------------------------------

constexpr RecipeOp kBridgeTrap[] = {mul("dbl", 0.5f), add("rev", 10),   add("rsize", 12),
                                    add("dly", 6),    add("dlyfb", 10), add("air", -1)};
// Unlike kBridgeTrap this does not touch "dbl", so the bridge keeps whatever doubling it starts
// from and changes through space and tone.
constexpr RecipeOp kBridgeRock[] = {add("rev", 12), add("rsize", 15), add("dly", 6), add("dlyfb", 8), add("air", -1)};
// Neither air nor doubling is named, so the tone of the voice stays and the room around it grows.
// A row that wants a darker bridge adds that in a separate block, as with kTapeDark or kLessAir.
constexpr RecipeOp kBridgeSoul[] = {add("rev", 8), add("rsize", 10), add("dly", 4), add("dlyfb", 8)};
// The doubling is scaled to 0.6, so a style at 30 drops to 18 and keeps some of its character,
// while a lightly doubled one loses little. A fixed subtraction would take the same amount from
// both.
constexpr RecipeOp kBridgePop[] = {mul("dbl", 0.6f), add("rev", 12),  add("rsize", 10),
                                   add("dly", 5),    add("dlyfb", 8), add("air", -0.5f)};
constexpr RecipeOp kBridgeSilk[] = {mul("dbl", 0.7f), add("rev", 10),  add("rsize", 12),
                                    add("dly", 4),    add("dlyfb", 6), add("air", -0.5f)};
// Echo rises as much as reverb, by 8 each, so phrases trail off in repeats as well as in a room.
// With kEchoFeedback the feedback total becomes 12 + 8 = 20.
constexpr RecipeOp kBridgeRap[] = {mul("dbl", 0.5f), add("rev", 8),    add("rsize", 10),
                                   add("dly", 8),    add("dlyfb", 12), add("air", -1)};
// The space comes mostly from echo: 10 on "dly" against 6 on "rev". Feedback is up by 14 already,
// so a row that appends kEchoFeedback reaches 22 above the style.
constexpr RecipeOp kBridgeDrill[] = {add("rev", 6), add("rsize", 8), add("dly", 10), add("dlyfb", 14), add("air", -1)};
constexpr RecipeOp kBridgeKpop[] = {mul("dbl", 0.5f), add("rev", 12),  add("rsize", 14),
                                    add("dly", 6),    add("dlyfb", 8), add("air", -1)};
// Distortion is scaled down so the bridge eases off in proportion: 40 becomes 28, and a style with
// none stays at 0.
constexpr RecipeOp kBridgeRage[] = {add("rev", 8), add("rsize", 12), add("dly", 8), add("dlyfb", 12),
                                    mul("dist", 0.7f)};
// When kLongHall follows, the 20 added to "rsize" is replaced by its fixed 90, but the reverb
// levels add up to 16 + 6 = 22. Without such an extra the size still depends on the style.
constexpr RecipeOp kBridgeBallad[] = {add("rev", 16), add("rsize", 20), add("dly", 5), add("dlyfb", 8), add("air", -1)};
// The largest reverb and room-size adds of the bridge openings. With kHugeRoom after it the size
// becomes a flat 95, and the 22 added here no longer counts.
constexpr RecipeOp kBridgeProg[] = {add("rev", 18), add("rsize", 22), add("dly", 10), add("dlyfb", 15), add("air", -1)};
constexpr RecipeOp kBridgeClassic[] = {add("rev", 12), add("rsize", 14), add("dly", 8), add("dlyfb", 10),
                                       add("air", -1)};
// The deepest air cut of the bridge openings. Followed by kTapeDark it totals -1.5 - 1 = -2.5 dB,
// so a further darkening block is felt sooner here than elsewhere.
constexpr RecipeOp kBridgeGrunge[] = {add("rev", 10), add("rsize", 12), add("dly", 4), add("dlyfb", 6),
                                      add("air", -1.5f)};
constexpr RecipeOp kBridgePunk[] = {add("rev", 6), add("rsize", 8), add("dly", 8), add("dlyfb", 10)};
// The echo and feedback adds are the largest of the bridge openings, while the reverb gets just 6,
// so the repeats stay in front. Feedback adds pile up quickly, so count this 20 before appending
// kEchoFeedback.
constexpr RecipeOp kBridgeDub[] = {add("dly", 14), add("dlyfb", 20), add("rev", 6), add("rsize", 10)};
// Metal and thrash keep the room they have: more of it, never a bigger one.
constexpr RecipeOp kBridgeMetal[] = {add("rev", 8), add("dly", 4), add("dlyfb", 6), add("air", -1)};
constexpr RecipeOp kBridgeThrash[] = {add("rev", 6), add("dly", 4), add("dlyfb", 5)};

// ---- Bridge extras ------------------------------------------------------------------------------

constexpr RecipeOp kHugeRoom[] = {set("rsize", 95)};
// This is a set, so list it after the bridge opening. A style at 50 goes to 62 through kBridgeTrap
// and then to 85. In the other order it would be 85 + 12 = 97. It also shrinks a room that was
// larger than 85.
constexpr RecipeOp kBigRoom[] = {set("rsize", 85)};
constexpr RecipeOp kLongHall[] = {set("rsize", 90), add("rev", 6)};
constexpr RecipeOp kMoreVerb6[] = {add("rev", 6)};
// A later reverb start leaves a gap after each word, so a close, quiet voice stays clear while the
// tail opens up behind it.
constexpr RecipeOp kPreDelayBloom[] = {add("rpre", 20)};
constexpr RecipeOp kEchoFeedback[] = {add("dlyfb", 8)};
// Ducking holds the echo down while the voice is singing, which makes room for the extra 4 of
// level: the repeats come forward in the gaps instead of over the words.
constexpr RecipeOp kDuckedEcho[] = {add("dlyduck", 15), add("dly", 4)};
// The echo tone is set, so the result is equally dark for every style, while the air cut is
// relative to the style. The three tone settings in these blocks step down from 2500 in kDarkTail
// to 2200 here and 1800 in kDarkDelay.
constexpr RecipeOp kTapeDark[] = {set("dlytone", 2200), add("air", -1)};
// This darkens the tails and leaves the voice alone: reverb damping and echo tone move, "air" does
// not. That is the difference from kTapeDark, which dulls the voice as well.
constexpr RecipeOp kDarkTail[] = {add("rdamp", 15), set("dlytone", 2500)};
constexpr RecipeOp kHazeLofi[] = {add("lofi", 12)};
constexpr RecipeOp kPhaseBridge[] = {add("pha", 12)};
// It adds to the cut in the opening: after kBridgeRap the air is down 2 dB in all.
constexpr RecipeOp kLessAir[] = {add("air", -1)};

// ---- Ad-lib openings: the low cut goes up, the widths are fixed -----------------------------

constexpr RecipeOp kAdlibTrap[] = {set("hpf", 220), set("dbl", 0), set("wmid", 150), set("whigh", 155), add("pres", 1)};
// "dbl" is set to 0 so the ad-lib is a single voice however heavily the style doubles its lead. A
// mul could not promise that, and an add would depend on the style.
constexpr RecipeOp kAdlibSoul[] = {set("hpf", 200), set("dbl", 0), set("wmid", 145), set("whigh", 150), add("rev", 8)};
// Neither "dbl" nor "whigh" is named, so both stay as the style has them; the block gets its
// effect from distortion, drive and echo. kGrowlAdlib or kTightVerb add to these amounts rather
// than replace them.
constexpr RecipeOp kAdlibThrash[] = {set("hpf", 200), add("dist", 12), add("drive", 8), add("dly", 8),
                                     set("wmid", 140)};
// A high low cut with moderate widths keeps the ad-lib thin and clear of the lead's body. Presence
// is added in place of air, so the lift favours the consonants over the breath.
constexpr RecipeOp kAdlibRap[] = {set("hpf", 240), set("dbl", 0), set("wmid", 130), set("whigh", 140),
                                  add("pres", 1.5f)};
// Wherever an ad-lib opening sets both widths, "whigh" is at least as large as "wmid", so the
// spread sits in the top and the mids stay steadier. Keep that relation when editing the pairs;
// here it is 165 over 150.
constexpr RecipeOp kAdlibPop[] = {set("hpf", 210), set("dbl", 0), set("wmid", 150), set("whigh", 165), add("air", 1)};
constexpr RecipeOp kAdlibAiry[] = {set("hpf", 190), set("dbl", 0), set("wmid", 155), set("whigh", 170),
                                   add("air", 1.5f)};
constexpr RecipeOp kAdlibKpop[] = {set("hpf", 230), set("dbl", 0), set("wmid", 160), set("whigh", 170), add("pres", 1)};
// The echo here is a base for what follows. With kThrowEcho and kEchoTriplet after it, "dly" rises
// by 6 + 8 + 12 = 26 in total.
constexpr RecipeOp kAdlibDrill[] = {set("hpf", 250), set("dbl", 0), set("wmid", 135), set("whigh", 145), add("dly", 6)};
// The widest ad-lib opening, at 170 and 180, with one of the highest low cuts to keep the added
// distortion out of the low end.
constexpr RecipeOp kAdlibRage[] = {set("hpf", 260), set("dbl", 0), set("wmid", 170), set("whigh", 180),
                                   add("dist", 10)};
constexpr RecipeOp kAdlibPunk[] = {set("hpf", 190), set("dbl", 0), set("wmid", 140), set("whigh", 140),
                                   add("drive", 5)};
// The lowest low cut of the ad-lib openings, so the voice keeps more of its body. The reverb add
// of 10 stacks with kSpaceUp to 18.
constexpr RecipeOp kAdlibBallad[] = {set("hpf", 150), set("dbl", 0), set("wmid", 140), set("whigh", 150),
                                     add("rev", 10)};
// These widths match the phone effect as the narrowest of the openings, so the growl stays near
// the centre. With kGrowlAdlib the distortion rises by 10 + 8 = 18.
constexpr RecipeOp kAdlibDeath[] = {set("hpf", 160), set("dbl", 0), add("dist", 10), set("wmid", 110),
                                    set("whigh", 120)};
// A band-limited aside, as if through a phone.
constexpr RecipeOp kAdlibPhone[] = {set("hpf", 280), set("dbl", 0), set("wmid", 110), set("whigh", 120),
                                    add("lofi", 15)};
// Rock ad-libs keep some of their doubling and gain drive instead.
constexpr RecipeOp kAdlibRock[] = {set("hpf", 180), set("wmid", 130), set("whigh", 140), add("drive", 6)};
// "dbl" is left alone, so metal ad-libs keep the style's doubles. With kGrowlAdlib the sums are 16
// distortion and 12 drive.
constexpr RecipeOp kAdlibMetal[] = {set("hpf", 170), add("dist", 8), add("drive", 6), set("wmid", 120),
                                    set("whigh", 130)};
// The doubling is halved instead of cleared, so a heavily doubled style is still thick on its
// ad-libs: 40 becomes 20.
constexpr RecipeOp kAdlibGrunge[] = {set("hpf", 160), mul("dbl", 0.5f), set("wmid", 125), set("whigh", 135),
                                     add("drive", 8)};
constexpr RecipeOp kAdlibClassic[] = {set("hpf", 170), mul("dbl", 0.5f), set("wmid", 135), set("whigh", 145),
                                      add("rev", 6)};

// ---- Ad-lib echoes and throws -----------------------------------------------------------------

constexpr RecipeOp kThrowTrap[] = {add("rev", 10), add("dly", 12), set("dlydiv", 14), set("dlyfb", 40), add("cho", 6)};
// "wmid" replaces the width from the opening, so this must come after it: with kAdlibTrap the mids
// go from 150 to 160 while "whigh" stays at 155. "athrowev" is not named and keeps the style's
// value. Across the throw blocks, "athrow" 1 comes with an echo add, 2 with a reverb add and 3
// with both.
constexpr RecipeOp kThrowWash[] = {set("athrow", 3), add("rev", 12), add("dly", 10), set("wmid", 160)};
constexpr RecipeOp kThrowWashEvery2[] = {set("athrow", 2), set("athrowev", 1), add("rev", 10)};
// No division or feedback is named here, and the level is an add, so this can stand before or
// after an echo block with the same result: the echo block decides the timing and this one decides
// that the throws happen.
constexpr RecipeOp kThrowEcho[] = {set("athrow", 1), set("athrowev", 0), add("dly", 8)};
// The one throw block that also fixes the throw level. Paired with kEcho16th the echo rises by 8 +
// 6 = 14, and the 1/16 timing from that block stays in force.
constexpr RecipeOp kThrowEchoLoud[] = {set("athrow", 1), set("athrowev", 1), set("athrowlv", 80), add("dly", 6)};
constexpr RecipeOp kThrowBoth[] = {set("athrow", 3), set("athrowev", 2), add("rev", 8), add("dly", 8)};
// Feedback is added, not set, so the throws get longer on top of the style's own feedback. An echo
// block with a fixed "dlyfb" listed later would cancel the 15.
constexpr RecipeOp kDubThrow[] = {set("athrow", 1), set("athrowev", 2), add("dly", 12), add("dlyfb", 15)};
// This lowers the low cut from 200 in kAdlibSoul to 180, which works because it is listed after
// that opening. Feedback is not named, so the repeats decay as the style has them.
constexpr RecipeOp kEchoQuarterSoul[] = {set("hpf", 180), add("dly", 10), set("dlydiv", 14)};
// The division follows the tempo: at 120 beats a minute a quarter is 500 ms. "dlyfb" is set, so
// feedback added by an earlier block in the same list is dropped, while the level add still
// counts.
constexpr RecipeOp kEchoQuarter[] = {add("dly", 10), set("dlydiv", 14), set("dlyfb", 32)};
// A dotted quarter is one and a half beats, 750 ms at 120 beats a minute, the longest gap among
// the echo blocks. It leaves the most room for a phrase to finish before its repeat.
constexpr RecipeOp kEchoDotQuarter[] = {add("dly", 10), set("dlydiv", 15), set("dlyfb", 36)};
constexpr RecipeOp kEchoEighth[] = {add("dly", 10), set("dlydiv", 11), set("dlyfb", 30)};
// A dotted eighth is three sixteenths, 375 ms at 120 beats a minute, so the repeats fall between
// the beats and interlock with an even rhythm instead of doubling it.
constexpr RecipeOp kEchoEighthDot[] = {add("dly", 12), set("dlydiv", 12), set("dlyfb", 35)};
// Three repeats fill one beat, about 167 ms apart at 120 beats a minute. Combined with a throw
// block the two level adds sum, but the division and the feedback of 38 come from here.
constexpr RecipeOp kEchoTriplet[] = {add("dly", 12), set("dlydiv", 10), set("dlyfb", 38)};
// At 120 beats a minute the repeats are 125 ms apart, so the feedback is held to 25 to stop such
// close echoes from running into the next words.
constexpr RecipeOp kEcho16th[] = {add("dly", 8), set("dlydiv", 8), set("dlyfb", 25)};
// Division 0 is the slap, and the low feedback of 10 makes the repeats die away almost at once, so
// it thickens the voice more than it echoes. Raising the feedback would turn it into a fast
// flutter.
constexpr RecipeOp kEchoSlap[] = {add("dly", 8), set("dlydiv", 0), set("dlyfb", 10)};
// Tone and division are fixed but feedback is left to the style. After kThrowEcho the level totals
// 8 + 8 = 16, and the dotted-eighth timing comes from this block.
constexpr RecipeOp kDarkDelay[] = {set("dlytone", 1800), add("dly", 8), set("dlydiv", 12)};
// This keeps the style's own echo timing, since no division is named, and makes it louder and
// longer. Use it where the rhythm of the echo already suits the style.
constexpr RecipeOp kMoreEcho[] = {add("dly", 10), add("dlyfb", 10)};
constexpr RecipeOp kSpaceUp[] = {add("rev", 8), add("dly", 6)};
// The one block that takes reverb away: a style at 10 goes to 6 while the echo gains 4. After
// kAdlibThrash the echo total is 8 + 4 = 12.
constexpr RecipeOp kTightVerb[] = {add("rev", -4), add("dly", 4)};
constexpr RecipeOp kGrowlAdlib[] = {add("dist", 8), add("drive", 6)};
constexpr RecipeOp kPhaseAdlib[] = {add("pha", 15)};
// Squashed flat, so the ad-libs sit at one level under the lead.
constexpr RecipeOp kSquashAdlib[] = {set("ratio", 6), set("thr", -24)};

// Each row holds the style name, then the block lists for hook, bridge and ad-libs. An opening
// block comes first and its extras follow, so a set in an extra can override the opening. The
// organic soul row is the exception: its hook starts with kTuneOff and ends with kHookSoulSet,
// whose keys do not overlap with the blocks before it. In the first row the hook adds 12 + 3 = 15
// doubling. Blocks are shared between rows, so editing one changes every style that lists it; for
// one style alone, make a new block.
constexpr RecipeRow kRows[] = {
    {"Atlanta Trap Auto-Tune", {kHookTrap, kMoreDbl3}, {kBridgeTrap}, {kAdlibTrap, kThrowTrap}},
    {"Houston Psychedelic Trap", {kHookTrap, kHookEcho}, {kBridgeTrap, kPhaseBridge}, {kAdlibTrap, kThrowWashEvery2}},
    {"Toronto Dark Melodic", {kHookRap, kMoreRev4}, {kBridgeRap, kTapeDark}, {kAdlibRap, kDarkDelay}},
    {"Classic Robot Tune", {kHookTrap, kTuneHard}, {kBridgeTrap}, {kAdlibTrap, kTuneRobot, kEcho16th}},
    {"Cold Robotic Heartbreak", {kHookTrap, kTuneHard, kMoreRev4}, {kBridgeTrap, kBigRoom}, {kAdlibTrap, kEchoQuarter}},
    {"Atlanta Rage Distortion", {kHookRage, kHookDist}, {kBridgeRage}, {kAdlibRage, kThrowBoth}},
    {"Atlanta Elastic Melodic", {kHookTrap, kTuneSnap}, {kBridgeTrap, kEchoFeedback}, {kAdlibTrap, kThrowEcho}},
    {"Houston Floaty Hooks", {kHookTrap, kMoreRev4}, {kBridgeTrap, kHugeRoom}, {kAdlibTrap, kThrowWash}},
    {"Atlanta Street Melodic", {kHookRap, kMoreDbl3}, {kBridgeRap}, {kAdlibRap, kEchoEighthDot}},
    {"Atlanta Silky Trap", {kHookTrap, kHarmThirdsFifths}, {kBridgeSilk, kBigRoom}, {kAdlibAiry, kEchoQuarter}},
    {"Philly Fast-Tune Melodic", {kHookTrap, kTuneTighter}, {kBridgeTrap}, {kAdlibTrap, kEchoEighth}},
    {"Chicago Emo Freestyle", {kHookTrap, kHookDrive}, {kBridgeTrap, kBigRoom}, {kAdlibTrap, kThrowEchoLoud}},
    {"Melodic Pop-Trap Polish", {kHookPop, kHarmThirdsFifths}, {kBridgePop}, {kAdlibPop, kEchoEighthDot}},
    {"Louisville Trapsoul",
     {kHookSilk, kHarmThirdsFifths, kAirLift},
     {kBridgeSilk, kBigRoom},
     {kAdlibAiry, kThrowEcho}},
    {"Toronto Moody R&B", {kHookSilk, kHarmLowStack}, {kBridgeSilk, kTapeDark}, {kAdlibSoul, kDarkDelay}},
    {"Compton Melodic", {kHookRap, kHookEcho}, {kBridgeRap}, {kAdlibRap, kThrowEcho}},
    {"Florida Soul-Trap", {kHookTrap, kAirLift}, {kBridgeTrap, kMoreVerb6}, {kAdlibTrap, kEchoEighthDot}},
    {"Baton Rouge Raw Melodic", {kHookRap, kHookDrive}, {kBridgeRap}, {kAdlibRap, kMoreEcho}},
    {"Chicago Melodic Drill", {kHookDrill}, {kBridgeDrill}, {kAdlibDrill, kEchoTriplet}},
    {"Atlanta Rage Clip", {kHookRage, kHookGrit}, {kBridgeRage, kHazeLofi}, {kAdlibRage, kSquashAdlib, kThrowEcho}},
    {"Portland Rage Layers", {kHookRage, kHarmOctaves}, {kBridgeRage, kBigRoom}, {kAdlibRage, kThrowWashEvery2}},
    {"Atlanta Dark Haze", {kHookRage, kMoreRev4}, {kBridgeRage, kHazeLofi, kHugeRoom}, {kAdlibTrap, kDarkDelay}},
    {"NY Bouncy Hard-Tune", {kHookTrap, kTuneHard, kHookPingPong}, {kBridgeTrap}, {kAdlibTrap, kEcho16th}},
    {"Bronx Melodic Drill",
     {kHookDrill, kHarmLowStack},
     {kBridgeDrill, kEchoFeedback},
     {kAdlibDrill, kThrowEcho, kEchoTriplet}},
    {"Emotional R&B-Rap", {kHookTrap, kHookEcho}, {kBridgeSilk}, {kAdlibTrap, kEchoQuarter}},
    {"Florida Soulful Melodic", {kHookRap, kHarmThirdsFifths}, {kBridgeRap, kMoreVerb6}, {kAdlibRap, kSpaceUp}},
    {"Chicago Clean Melodic", {kHookRap, kAirLift}, {kBridgeRap}, {kAdlibRap, kEchoEighth}},
    {"Memphis Laid-Back Flow", {kHookRap}, {kBridgeRap, kTuneEase}, {kAdlibRap, kEchoQuarter}},
    {"Atlanta Trio Hook Voice", {kHookTrio, kHarmGospel3}, {kBridgeTrap}, {kAdlibTrap, kThrowEcho}},
    {"Atlanta Trio Punch", {kHookTrio, kHookPush}, {kBridgeRap}, {kAdlibRap, kThrowEchoLoud}},
    {"Atlanta Trio Smooth Flow", {kHookTrio, kAirLift}, {kBridgeRap, kEchoFeedback}, {kAdlibRap, kEchoEighthDot}},
    {"New Orleans Raspy Tune", {kHookRap, kHookDrive, kTuneSnap}, {kBridgeRap}, {kAdlibRap, kEchoEighth}},
    {"Atlanta Animated Rap", {kHookRap, kHookEcho}, {kBridgeRap, kDuckedEcho}, {kAdlibRap, kThrowEcho, kEchoEighth}},
    {"Atlanta Deep Drawl", {kHookRap}, {kBridgeRap, kTapeDark}, {kAdlibRap, kDarkDelay}},
    {"Miami Boss Voice", {kHookRap, kMoreRev4}, {kBridgeRap, kBigRoom}, {kAdlibRap, kThrowWash}},
    {"Queens 2000s Sing-Rap", {kHookRap, kMoreDbl6}, {kBridgeRap}, {kAdlibRap, kMoreEcho}},
    {"Memphis Crunk to Trap", {kHookRap, kHookDist}, {kBridgeRap}, {kAdlibRap, kThrowEcho}},
    {"90s Memphis Raw", {kHookRap}, {kBridgeRap, kHazeLofi}, {kAdlibPhone, kEchoQuarter}},
    {"Pittsburgh Laid-Back Melodic", {kHookTrap, kAirLift}, {kBridgeTrap, kTuneEase}, {kAdlibTrap, kSpaceUp}},
    {"Bronx Melodic Hooks", {kHookTrap, kHarmThirdsFifths, kMoreDbl3}, {kBridgeTrap}, {kAdlibTrap, kEchoTriplet}},
    {"Virginia Producer Ad-Libs",
     {kHookRap, kHookEcho, kMoreDbl6},
     {kBridgeRap, kEchoFeedback},
     {kAdlibPhone, kThrowBoth}},
    {"Virginia Falsetto", {kHookPop, kHarmFalsetto}, {kBridgePop}, {kAdlibAiry, kEchoEighthDot}},
    {"Toronto 80s R&B-Pop", {kHookPop, kHookChorus}, {kBridgePop, kBigRoom}, {kAdlibPop, kEchoQuarter}},
    {"Atlanta Smoky R&B", {kHookSilk, kHarmLowStack}, {kBridgeSilk, kTapeDark}, {kAdlibSoul}},
    {"Virginia Polished R&B", {kHookSilk, kHarmThirdsFifths, kAirShine}, {kBridgeSilk}, {kAdlibAiry, kEchoEighthDot}},
    {"Toronto Melodic R&B", {kHookSilk, kAirLift}, {kBridgeSilk, kBigRoom}, {kAdlibSoul, kMoreEcho}},
    {"Atlanta Silky R&B Lead", {kHookSilk, kHarmThirdsFifths}, {kBridgeSilk}, {kAdlibAiry, kSpaceUp}},
    {"Canadian Bright Pop", {kHookPop, kAirShine}, {kBridgePop}, {kAdlibPop, kSpaceUp}},
    {"Sensual R&B Falsetto",
     {kHookSilk, kHarmFalsetto, kAirLift},
     {kBridgeSilk, kHugeRoom},
     {kAdlibAiry, kEchoQuarter}},
    {"Intimate Dark R&B", {kHookWhisper, kHarmLowStack}, {kBridgeSilk, kDarkTail}, {kAdlibSoul, kDarkDelay}},
    {"Puerto Rico Reggaeton Trap",
     {kHookTrap, kTuneSnap},
     {kBridgeTrap, kDuckedEcho},
     {kAdlibTrap, kThrowEcho, kEchoEighthDot}},
    {"LA Pop-Rap Sheen", {kHookPop, kHookSparkle}, {kBridgePop}, {kAdlibPop, kMoreEcho}},
    {"Memphis Falsetto Pop", {kHookPop, kHarmFalsetto}, {kBridgePop, kMoreVerb6}, {kAdlibAiry, kEchoQuarter}},
    {"Memphis Female Rap", {kHookRap, kMoreDbl3}, {kBridgeRap}, {kAdlibRap, kThrowEcho}},
    {"Atlanta Female Rap Lead", {kHookRap, kAirLift}, {kBridgeRap, kEchoFeedback}, {kAdlibRap, kEchoEighthDot}},
    {"St. Louis Raw Rap", {kHookRap}, {kBridgeRap}, {kAdlibRap, kEchoEighth}},
    {"Queens Sharp Rap Lead", {kHookRap, kHookPush}, {kBridgeRap}, {kAdlibRap, kThrowEchoLoud}},
    {"Bronx Loud Rap", {kHookRap, kHookDrive}, {kBridgeRap, kLessAir}, {kAdlibRap, kSpaceUp}},
    {"Houston Female Rap", {kHookRap, kMoreRev4}, {kBridgeRap, kBigRoom}, {kAdlibRap, kThrowWashEvery2}},
    {"Bronx Soft-Spoken Drill", {kHookDrill, kAirLift}, {kBridgeDrill}, {kAdlibDrill, kEchoTriplet}},
    {"Silky Alt-R&B Air", {kHookSilk, kHarmFalsetto, kAirLift}, {kBridgeSilk, kBigRoom}, {kAdlibAiry, kMoreEcho}},
    {"Atlanta Laid-Back R&B", {kHookSilk, kHarmThirdsFifths}, {kBridgeSilk, kTuneEase}, {kAdlibSoul, kEchoEighthDot}},
    {"Late-90s Silky R&B", {kHookSilk, kHarmGospel3}, {kBridgeSilk}, {kAdlibSoul, kEchoQuarter}},
    {"LA Breathy Alt-R&B", {kHookWhisper, kAirShine}, {kBridgeSilk, kHugeRoom}, {kAdlibAiry, kSpaceUp}},
    {"Bay Area Modern R&B",
     {kHookSilk, kHarmThirdsFifths, kMoreDbl3},
     {kBridgeSilk, kEchoFeedback},
     {kAdlibAiry, kEchoEighthDot}},
    {"Organic Soul (No Tune)",
     {kTuneOff, kHarmThirdsFifths, kHookSoulSet},
     {kBridgeSoul},
     {kAdlibSoul, kEchoQuarterSoul}},
    {"Lagos Afro-Soul", {kHookSilk, kHarmThirdsFifths}, {kBridgeSoul, kDuckedEcho}, {kAdlibSoul, kEchoEighthDot}},
    {"Nashville-to-Pop Polish", {kHookPop, kHarmThirdsFifths}, {kBridgePop}, {kAdlibPop, kMoreEcho}},
    {"Airy Pop Stacks", {kHookPop, kHarmStack3, kAirLift}, {kBridgePop, kBigRoom}, {kAdlibAiry, kEchoEighthDot}},
    {"Houston Power Vocal", {kHookBallad, kHarmGospel3}, {kBridgeBallad}, {kAdlibBallad, kSpaceUp}},
    {"Barbados Island Pop", {kHookPop, kHookEcho}, {kBridgePop, kDuckedEcho}, {kAdlibPop, kThrowEcho, kEchoEighthDot}},
    {"Whisper-Close Pop", {kHookWhisper}, {kBridgeSoul, kPreDelayBloom}, {kAdlibAiry}},
    {"Gen-Z Pop-Rock", {kHookPunk, kHookDrive}, {kBridgePunk}, {kAdlibPunk, kSpaceUp}},
    {"London Disco-Pop", {kHookPop, kHookChorus}, {kBridgePop}, {kAdlibPop, kEchoEighthDot}},
    {"Raspy Rock-Pop", {kHookClassic, kHookDrive}, {kBridgePop}, {kAdlibRock, kSpaceUp}},
    {"Dark Alt-Pop", {kHookPop, kHarmLowStack}, {kBridgePop, kTapeDark}, {kAdlibPop, kDarkDelay}},
    {"Country Golden Glow", {kHookClassic, kHarmThirdsFifths}, {kBridgeSoul, kBigRoom}, {kAdlibClassic, kEchoSlap}},
    {"London Soul Power", {kHookBallad, kHarmGospel3}, {kBridgeBallad}, {kAdlibSoul, kMoreEcho}},
    {"Cinematic Vintage Pop", {kHookBallad, kHookChorus}, {kBridgeBallad, kHugeRoom}, {kAdlibBallad, kEchoDotQuarter}},
    {"Diva Ballad",
     {kHookBallad, kHarmGospel3, kMoreRev4},
     {kBridgeBallad, kLongHall},
     {kAdlibBallad, kEchoDotQuarter}},
    {"Aussie Hard Rock Scream", {kHookRock, kHookPush}, {kBridgeClassic}, {kAdlibRock, kEchoSlap}},
    {"LA Sunset Strip Sneer", {kHookClassic, kHookDrive}, {kBridgeClassic}, {kAdlibRock, kMoreEcho}},
    {"70s British Rock Wail", {kHookClassic, kMoreRev4}, {kBridgeClassic, kBigRoom}, {kAdlibClassic, kSpaceUp}},
    {"Boston Blues-Rock Rasp", {kHookClassic, kBellyDrive}, {kBridgeClassic}, {kAdlibRock, kEchoSlap}},
    {"Operatic Arena Rock", {kHookStadium, kHarmAnthem3}, {kBridgeBallad, kLongHall}, {kAdlibClassic, kEchoDotQuarter}},
    {"60s London Swagger", {kHookClassic, kHookEcho}, {kBridgeClassic, kTapeDark}, {kAdlibClassic, kEchoSlap}},
    {"Pasadena Party Rock", {kHookStadium, kHookPush}, {kBridgeClassic}, {kAdlibRock, kSpaceUp}},
    {"Sheffield Arena Gloss", {kHookStadium, kHarmAnthem3}, {kBridgeClassic, kBigRoom}, {kAdlibClassic, kEchoQuarter}},
    {"Jersey Arena Anthem", {kHookStadium, kHookPush}, {kBridgeClassic, kBigRoom}, {kAdlibRock, kMoreEcho}},
    {"Bay Area AOR Tenor",
     {kHookClassic, kHarmThirdsFifths, kMoreRev4},
     {kBridgeClassic},
     {kAdlibClassic, kEchoEighthDot}},
    {"NYC Shout-Along Rock", {kHookGang}, {kBridgeClassic}, {kAdlibRock}},
    {"80s LA Glam Metal", {kHookStadium, kHarmOctaves}, {kBridgeClassic, kBigRoom}, {kAdlibRock, kEchoEighthDot}},
    {"Southern Rock Warmth", {kHookClassic, kAirLift}, {kBridgeSoul}, {kAdlibClassic, kEchoSlap}},
    {"Texas Boogie Growl", {kHookRock, kBellyDrive}, {kBridgeClassic}, {kAdlibRock, kGrowlAdlib}},
    {"60s Psych Blues",
     {kHookClassic, kHookEcho},
     {kBridgeClassic, kPhaseBridge},
     {kAdlibClassic, kPhaseAdlib, kEchoQuarter}},
    {"LA Baritone Croon", {kHookCroon}, {kBridgeClassic, kBigRoom}, {kAdlibBallad, kEchoSlap}},
    {"Spacious 70s Prog",
     {kHookClassic, kHarmThirdsFifths},
     {kBridgeProg, kHugeRoom},
     {kAdlibClassic, kEchoDotQuarter}},
    {"Canadian Prog Tenor", {kHookClassic, kSirenTop}, {kBridgeProg}, {kAdlibClassic, kMoreEcho}},
    {"Seattle Rock Belt", {kHookGrunge}, {kBridgeGrunge}, {kAdlibGrunge}},
    {"80s Rock Belt", {kHookStadium, kMoreDbl3}, {kBridgeClassic, kBigRoom}, {kAdlibRock, kSpaceUp}},
    {"Rock'n'Roll Sneer", {kHookPunk, kHookDrive}, {kBridgePunk}, {kAdlibPunk, kEchoSlap}},
    {"60s Raw Blues Rasp", {kHookClassic}, {kBridgeClassic, kTapeDark}, {kAdlibClassic, kEchoSlap}},
    {"80s Doubled Metal Lead", {kHookMetal, kBackDoubles}, {kBridgeMetal}, {kAdlibMetal}},
    {"Birmingham Doom", {kHookDoom}, {kBridgeRock, kDarkTail}, {kAdlibMetal, kEchoDotQuarter}},
    {"NWOBHM Air-Raid Siren", {kHookMetal, kSirenTop}, {kBridgeRock}, {kAdlibMetal, kEchoEighthDot}},
    {"British Metal Scream", {kHookMetal, kHookGrit}, {kBridgeMetal}, {kAdlibMetal, kTightVerb}},
    {"Bay Area Thrash Bark", {kHookRock}, {kBridgeRock}, {kAdlibThrash}},
    {"LA Thrash Snarl", {kHookRock, kHookGrit}, {kBridgeThrash}, {kAdlibThrash}},
    {"Fast Thrash Shout", {kHookRock, kMoreDbl3}, {kBridgeThrash}, {kAdlibThrash, kTightVerb}},
    {"Texas Groove Metal", {kHookMetal}, {kBridgeMetal}, {kAdlibMetal, kGrowlAdlib}},
    {"Gravel-Throat Rock'n'Roll", {kHookClassic, kHookGrit}, {kBridgeClassic}, {kAdlibRock, kEchoSlap}},
    {"Epic Metal Tenor", {kHookMetal, kHarmAnthem3}, {kBridgeBallad, kLongHall}, {kAdlibMetal, kEchoDotQuarter}},
    {"Theatrical Alt-Metal", {kHookMetal, kHarmLowStack}, {kBridgeRock, kBigRoom}, {kAdlibMetal, kMoreEcho}},
    {"Iowa Masked Chaos", {kHookMetal, kHookGrit, kHookDist}, {kBridgeMetal}, {kAdlibDeath, kThrowEcho}},
    {"Bakersfield Nu-Metal", {kHookMetal, kHookDist}, {kBridgeMetal}, {kAdlibPhone, kEchoEighth}},
    {"Sacramento Dream Scream", {kHookMetal, kMoreRev4}, {kBridgeProg, kHugeRoom}, {kAdlibMetal, kEchoDotQuarter}},
    {"2000s Hybrid Nu-Metal", {kHookMetal, kHookPush}, {kBridgeRock}, {kAdlibPhone, kMoreEcho}},
    {"90s Rap-Rock Fury", {kHookRap, kHookDist, kMoreDbl6}, {kBridgeMetal}, {kAdlibMetal, kThrowEcho}},
    {"Chicago Staccato Metal", {kHookMetal, kMoreDbl3}, {kBridgeThrash}, {kAdlibMetal, kEcho16th}},
    {"Modern Metal Anthem", {kHookMetal, kHarmOctaves}, {kBridgeRock, kBigRoom}, {kAdlibMetal, kEchoQuarter}},
    {"UK Metalcore to Rock", {kHookMetal, kAirLift}, {kBridgeRock}, {kAdlibPunk, kMoreEcho}},
    {"Welsh Metalcore", {kHookMetal, kHarmGang}, {kBridgeRock}, {kAdlibPunk, kGrowlAdlib}},
    {"Post-Grunge Metal", {kHookGrunge, kHookGrit}, {kBridgeGrunge}, {kAdlibGrunge}},
    {"Doubled Radio Rock", {kHookMetal, kMoreDbl6}, {kBridgeRock}, {kAdlibRock, kMoreEcho}},
    {"Modern Arena Rock", {kHookStadium, kHarmOctaves}, {kBridgeRock, kBigRoom}, {kAdlibRock, kSpaceUp}},
    {"Gothic Metal Soprano", {kHookBallad, kHarmDark3}, {kBridgeBallad, kLongHall}, {kAdlibBallad, kEchoDotQuarter}},
    {"Dark Prog Spaces", {kHookDoom, kHarmLowStack}, {kBridgeProg, kHugeRoom}, {kAdlibMetal, kDarkDelay}},
    {"Occult Theatrical Rock", {kHookDoom, kHarmDark3}, {kBridgeProg, kTapeDark}, {kAdlibClassic, kEchoDotQuarter}},
    {"French Prog Death Roar", {kHookMetal, kHookGrit}, {kBridgeProg}, {kAdlibDeath, kSpaceUp}},
    {"Virginia Groove Scream", {kHookMetal, kHookDist}, {kBridgeMetal}, {kAdlibDeath}},
    {"Florida Death Growl", {kHookDoom, kHookGrit}, {kBridgeMetal}, {kAdlibDeath, kGrowlAdlib}},
    {"Old-School Death Rasp", {kHookMetal}, {kBridgeMetal, kTapeDark}, {kAdlibDeath, kTightVerb}},
    {"Viking Death Growl", {kHookDoom, kMoreRev4}, {kBridgeRock, kHugeRoom}, {kAdlibDeath, kEchoQuarter}},
    {"Swedish Melodic Death", {kHookMetal, kHarmThirdsFifths}, {kBridgeRock}, {kAdlibDeath, kEchoEighthDot}},
    {"Norwegian Black Metal", {kHookDoom, kHookDist}, {kBridgeProg, kHugeRoom}, {kAdlibDeath, kSpaceUp}},
    {"Seattle Grunge Scream", {kHookGrunge, kHookDist}, {kBridgeGrunge}, {kAdlibGrunge, kGrowlAdlib}},
    {"Seattle Grunge Baritone", {kHookGrunge, kMoreDbl3}, {kBridgeGrunge, kTapeDark}, {kAdlibGrunge, kSpaceUp}},
    {"Seattle Grunge Wail", {kHookGrunge, kMoreRev4}, {kBridgeGrunge, kBigRoom}, {kAdlibGrunge, kEchoEighthDot}},
    {"Grunge Dark Harmonies", {kHookGrunge, kHarmDark3}, {kBridgeGrunge}, {kAdlibGrunge, kEchoQuarter}},
    {"Doubled Alt-Rock Scream", {kHookGrunge, kMoreDbl6}, {kBridgeGrunge}, {kAdlibPunk}},
    {"LA Funk-Rock Rap-Sing", {kHookRap, kHookEcho}, {kBridgePunk}, {kAdlibRap, kEchoEighth}},
    {"Chicago 90s Alt Sneer", {kHookGrunge, kHookPush}, {kBridgeGrunge}, {kAdlibPunk, kEchoSlap}},
    {"Oxford Art-Rock Falsetto", {kHookBallad, kHarmFalsetto}, {kBridgeProg}, {kAdlibAiry, kEchoDotQuarter}},
    {"UK Falsetto Drama", {kHookBallad, kHarmFalsetto, kMoreRev4}, {kBridgeBallad, kBigRoom}, {kAdlibAiry, kMoreEcho}},
    {"Sheffield Indie Croon", {kHookCroon, kMoreRev4}, {kBridgeClassic}, {kAdlibClassic, kEchoSlap}},
    {"Vegas Synth-Rock", {kHookPop, kHookChorus}, {kBridgePop, kBigRoom}, {kAdlibPop, kEchoEighthDot}},
    {"Stadium Pop-Rock", {kHookStadium, kHarmAnthem3}, {kBridgePop, kBigRoom}, {kAdlibPop, kEchoQuarter}},
    {"Ohio Sing-Rap Alt", {kHookRap, kHookPush}, {kBridgeRap}, {kAdlibRap, kMoreEcho}},
    {"Detroit Garage Raw", {kHookPunk, kHookDrive}, {kBridgePunk, kTapeDark}, {kAdlibPhone, kEchoSlap}},
    {"Desert Rock Falsetto", {kHookGrunge, kHarmFalsetto}, {kBridgeGrunge, kBigRoom}, {kAdlibGrunge, kEchoDotQuarter}},
    {"Post-Grunge Baritone", {kHookGrunge}, {kBridgeGrunge}, {kAdlibGrunge, kSpaceUp}},
    {"Canadian Radio Rock", {kHookStadium, kHookDrive}, {kBridgeRock}, {kAdlibRock, kMoreEcho}},
    {"Nu-Metal to Arena Rock", {kHookStadium, kHookGrit}, {kBridgeRock, kBigRoom}, {kAdlibMetal, kMoreEcho}},
    {"Italian Glam Revival", {kHookClassic, kHookDrive, kMoreDbl3}, {kBridgeClassic}, {kAdlibRock, kEchoEighthDot}},
    {"SoCal Pop-Punk", {kHookPunk, kHarmThirdsFifths}, {kBridgePunk}, {kAdlibPunk}},
    {"East Bay Pop-Punk", {kHookPunk}, {kBridgePunk}, {kAdlibPunk, kMoreEcho}},
    {"Skate-Punk Metal", {kHookPunk, kHookGrit}, {kBridgePunk}, {kAdlibPunk, kGrowlAdlib}},
    {"OC Punk Yelp", {kHookPunk, kHarmGang}, {kBridgePunk}, {kAdlibPunk, kEchoSlap}},
    {"NYC 1-2-3-4 Punk", {kHookGang, kHookDrive}, {kBridgePunk}, {kAdlibPunk, kEchoSlap}},
    {"London '77 Punk", {kHookPunk, kHookDrive}, {kBridgePunk}, {kAdlibPhone}},
    {"Punk Dub Shout", {kHookGang, kHookEcho}, {kBridgeDub}, {kAdlibPunk, kDubThrow}},
    {"Melodic Hardcore Harmonies", {kHookPunk, kHarmGang}, {kBridgePunk}, {kAdlibPunk, kSpaceUp}},
    {"Melodic Hardcore Anthem", {kHookPunk, kHarmAnthem3}, {kBridgePunk, kBigRoom}, {kAdlibPunk, kMoreEcho}},
    {"Nashville Pop-Punk Belt", {kHookPunk, kHookPush}, {kBridgePop}, {kAdlibPunk, kMoreEcho}},
    {"Chicago Soul-Punk", {kHookPunk, kHarmGospel3}, {kBridgePunk}, {kAdlibPunk, kEchoQuarter}},
    {"Theatrical Emo", {kHookPunk, kMoreRev4}, {kBridgeBallad}, {kAdlibPunk, kEchoDotQuarter}},
    {"Pop-Punk Princess", {kHookPunk, kAirShine}, {kBridgePop}, {kAdlibPop}},
    {"Modern Punk Chaos", {kHookPunk, kHookDist}, {kBridgePunk}, {kAdlibPhone, kThrowEcho}},
    {"2020s Pop-Punk Revival", {kHookPunk, kMoreDbl3}, {kBridgePunk}, {kAdlibPunk, kEchoEighthDot}},
    {"Glossy Pop-Punk", {kHookPop, kHarmGang}, {kBridgePop}, {kAdlibPop, kMoreEcho}},
    {"Clean Pop-Punk", {kHookPunk}, {kBridgePop}, {kAdlibPunk}},
    {"Seoul Boy-Group Gloss", {kHookKpop, kHarmStack3}, {kBridgeKpop}, {kAdlibKpop, kEchoEighthDot}},
    {"Seoul Girl-Crush Pop", {kHookKpop, kHookPush}, {kBridgeKpop}, {kAdlibKpop, kThrowEcho}},
    {"Seoul Y2K Soft Pop", {kHookKpop, kAirLift}, {kBridgeKpop, kBigRoom}, {kAdlibAiry, kEchoQuarter}},
    {"Seoul Noise-Pop Rap", {kHookRap, kHookDist}, {kBridgeRap, kHazeLofi}, {kAdlibPhone, kEcho16th}},
    {"Seoul Sparkle Pop", {kHookGloss, kHarmStack3}, {kBridgeKpop}, {kAdlibKpop, kEcho16th}},
    {"Seoul Smooth Boy-Group", {kHookKpop, kHarmThirdsFifths}, {kBridgeKpop, kBigRoom}, {kAdlibKpop, kMoreEcho}},
    {"Seoul Hip-Hop Pop", {kHookRap, kMoreDbl3, kAirLift}, {kBridgeRap}, {kAdlibRap, kThrowEcho}},
    {"Seoul Hyper-Gloss Pop", {kHookGloss, kHookSparkle}, {kBridgeKpop}, {kAdlibKpop, kEcho16th, kThrowEchoLoud}},
    {"Seoul Big Unison", {kHookUnison}, {kBridgeKpop, kBigRoom}, {kAdlibKpop}},
    {"Seoul Punchy Girl-Group", {kHookKpop, kHookPush, kMoreDbl3}, {kBridgeKpop}, {kAdlibKpop, kEchoEighth}},
    {"Seoul Anthem Rap", {kHookRap, kHarmOctaves}, {kBridgeRap, kBigRoom}, {kAdlibRap, kThrowWashEvery2}},
    {"Seoul Bold Girl-Group", {kHookKpop, kHarmStack3, kHookPush}, {kBridgeKpop}, {kAdlibKpop, kThrowEcho}},
    {"Seoul Pop-R&B Tenor", {kHookSilk, kHarmFalsetto}, {kBridgeSilk, kBigRoom}, {kAdlibAiry, kEchoEighthDot}},
    {"K-R&B Silk", {kHookSilk, kHarmThirdsFifths, kAirLift}, {kBridgeSilk}, {kAdlibAiry, kEchoQuarter}},
    {"Alt K-R&B Falsetto", {kHookSilk, kHarmFalsetto}, {kBridgeSilk, kHugeRoom}, {kAdlibAiry, kDarkDelay}},
    {"Smooth K-R&B", {kHookSilk, kAirShine}, {kBridgeSilk}, {kAdlibSoul, kEchoEighthDot}},
    {"Dark K-Trap", {kHookTrap, kHarmLowStack}, {kBridgeTrap, kTapeDark}, {kAdlibTrap, kThrowEcho, kDarkDelay}},
    {"Melodic K-Rap", {kHookTrap, kTuneSnap, kAirLift}, {kBridgeTrap}, {kAdlibTrap, kEchoEighthDot}},
    {"Hard K-Trap", {kHookTrap, kHookDist}, {kBridgeTrap}, {kAdlibTrap, kThrowEchoLoud, kEchoTriplet}},
    {"K-Hip-Hop Hooks", {kHookRap, kHarmThirdsFifths}, {kBridgeRap}, {kAdlibRap, kThrowEcho}},
};
// Adding or removing a row stops the build until kRecipeCount is changed to match. The check is on
// the number of rows alone: a misspelled or repeated style name compiles without complaint.
static_assert(std::size(kRows) == kRecipeCount);

}  // namespace

// The span points straight at kRows and copies nothing. The table is constexpr with static
// storage, so the view is valid from startup to exit and callers may keep it. The rows come in
// table order, so an index into the span shifts when a row is inserted above it.
std::span<const RecipeRow> style_recipe_table() { return kRows; }

}  // namespace kavo::recipes
