// The change tables, one entry to a line group: the entry's number in its table, its
// phrases, its moves, then the tables themselves in order.
#include "kavo/analysis/assistant/change_tables.h"

namespace kavo::assistant {
namespace {

using SV = std::string_view;
// Builds a move that replaces the parameter's value: S("revk", 4.0f) gives {"revk", Set, 4}
// whatever stood there before, so repeating the request lands on the same value. It suits
// switches, picks from a numbered list and settings that must be exact. It is constexpr because
// the constexpr arrays below call it. The key is plain text, so a misspelt one still compiles.
constexpr ParamChange S(SV key, float v) { return {key, ChangeMode::Set, v}; }
// Builds a relative move whose number is a signed offset in the parameter's own units: with rev at
// 20, A("rev", 12.0f) leads to 32, and to 44 if asked again, before any range limit. A reduction
// is written as a negative number. Offsets suit "more" and "less" requests because the result
// starts from the user's current setting.
constexpr ParamChange A(SV key, float v) { return {key, ChangeMode::Add, v}; }

// 1
constexpr SV kEveryday1P[] = {"church reverb", "cathedral", "church"};
// revk picks the reverb type by index, written as a float; the reply in kEveryday shows that 4 is
// Church. Index and reply are not tied together, so renumbering the types means revisiting each
// revk and rbk move in both tables. "cathedral" is also a phrase of entry 65, which picks type 1.
constexpr ParamChange kEveryday1M[] = {S("rev_on", 1.0f), S("revk", 4.0f), A("rev", 8.0f), S("rsize", 75.0f)};
// 2
constexpr SV kEveryday2P[] = {"forest", "outdoor reverb", "outside"};
// Changes the type and rsize but has no move for rev, so the reverb amount stays where the user
// left it; entries 1 and 5 raise it as well.
constexpr ParamChange kEveryday2M[] = {S("rev_on", 1.0f), S("revk", 5.0f), S("rsize", 60.0f)};
// 3
constexpr SV kEveryday3P[] = {"spring reverb", "spring"};
constexpr ParamChange kEveryday3M[] = {S("rev_on", 1.0f), S("revk", 6.0f)};
// 4
constexpr SV kEveryday4P[] = {"emt", "250", "vintage reverb", "vintage digital"};
// The phrase "250" is also the start of "250 hz" in Studio entry 17, which asks for an EQ dip
// instead of a reverb. Keep both in mind when changing either list or the way phrases are matched.
constexpr ParamChange kEveryday4M[] = {S("rev_on", 1.0f), S("revk", 7.0f)};
// 5
constexpr SV kEveryday5P[] = {"gated reverb", "gated", "ams", "80s reverb"};
constexpr ParamChange kEveryday5M[] = {S("rev_on", 1.0f), S("revk", 8.0f), A("rev", 6.0f)};
// 6
constexpr SV kEveryday6P[] = {"ambience", "just air", "tiny space"};
constexpr ParamChange kEveryday6M[] = {S("rev_on", 1.0f), S("revk", 9.0f)};
// 7
constexpr SV kEveryday7P[] = {"arena", "stadium", "arena reverb"};
// rpre is Set, so a longer existing value comes down to 30 too. Studio entry 33 moves the same
// parameter by an offset, so asking for pre-delay after this gives 30 + 25 = 55.
constexpr ParamChange kEveryday7M[] = {S("rev_on", 1.0f), S("revk", 10.0f), S("rpre", 30.0f)};
// 8
constexpr SV kEveryday8P[] = {"bathroom", "tile", "stairwell"};
constexpr ParamChange kEveryday8M[] = {S("rev_on", 1.0f), S("revk", 11.0f)};
// 9
constexpr SV kEveryday9P[] = {"cave", "cavern"};
constexpr ParamChange kEveryday9M[] = {S("rev_on", 1.0f), S("revk", 12.0f), S("rsize", 70.0f)};
// 10
constexpr SV kEveryday10P[] = {"bloom", "swell reverb", "blooming"};
constexpr ParamChange kEveryday10M[] = {S("rev_on", 1.0f), S("revk", 13.0f)};
// 11
constexpr SV kEveryday11P[] = {"layer reverb", "stack reverb", "multiple reverbs", "more reverbs"};
// Leaves revk alone so that the user's main reverb keeps its type, and adds Layer B next to it.
// rbk follows the same numbering as revk, since 4 is Church in this reply and in entry 1. rev_on
// is set too, so that there is a main reverb for the layer to sit under.
constexpr ParamChange kEveryday11M[] = {S("rev_on", 1.0f), S("rb_on", 1.0f), S("rbk", 4.0f), S("rbl", 50.0f)};
// 12
constexpr SV kEveryday12P[] = {"stutter", "repeat effect", "glitch repeat"};
// The type number 23 is the Stutter named in the reply, and the _1 keys belong to the slot 1 it
// mentions. Whatever the user had in that slot is replaced. Moving the effect to another slot
// means changing all four suffixes and the reply together.
constexpr ParamChange kEveryday12M[] = {S("rk_on", 1.0f), S("rkk_1", 23.0f), S("rko_1", 1.0f), S("rka_1", 0.35f), S("rkc_1", 0.0f)};
// 13
constexpr SV kEveryday13P[] = {"multiband", "boomy and harsh", "tame lows and highs"};
// Only the first and third thresholds move, in line with "tame lows and highs"; nothing here
// touches the middle. Both are Set, so a second request does not compress further.
constexpr ParamChange kEveryday13M[] = {S("d_on", 1.0f), S("mb_on", 1.0f), S("mbt1", -24.0f), S("mbt3", -26.0f)};
// 14
constexpr SV kEveryday14P[] = {"ride", "rider", "even out the level", "sit in the beat", "keep it level"};
constexpr ParamChange kEveryday14M[] = {S("rdmode", 1.0f), S("rdrng", 6.0f)};
// 15
constexpr SV kEveryday15P[] = {"deeper voice", "chest", "bigger voice", "more throat"};
constexpr ParamChange kEveryday15M[] = {S("t_on", 1.0f), A("throat", 40.0f), A("formant", -1.0f)};
// 16
constexpr SV kEveryday16P[] = {"less nasal", "too nasal", "nasally"};
// Although this is a "less" request, it switches the section on, unlike entries 29, 31 and 34,
// which only pull values back. The -40 has to be heard even when the section was off.
constexpr ParamChange kEveryday16M[] = {S("t_on", 1.0f), A("nasal", -40.0f)};
// 17
constexpr SV kEveryday17P[] = {"airy sides", "wider top", "side air"};
constexpr ParamChange kEveryday17M[] = {S("i_on", 1.0f), A("msair", 3.0f), S("mslc", 200.0f)};
// 18
constexpr SV kEveryday18P[] = {"female harmony", "higher harmony voice"};
// This and entry 19 are opposite fixed values, so asking for one after the other goes straight
// from 60 to -60; two offsets would have cancelled to zero. Neither entry touches h_on, so the
// harmonies stay on or off as they were.
constexpr ParamChange kEveryday18M[] = {S("hgender", 60.0f)};
// 19
constexpr SV kEveryday19P[] = {"male harmony", "lower harmony voice"};
constexpr ParamChange kEveryday19M[] = {S("hgender", -60.0f)};
// 20
constexpr SV kEveryday20P[] = {"duck from beat", "duck to the beat", "duck with the kick"};
// Reverb and delay ducking rise by the same 30, so a difference the user set between them
// survives: 10 and 20 become 40 and 50.
constexpr ParamChange kEveryday20M[] = {S("ducksc", 1.0f), S("duckoff", 0.0f), A("revduck", 30.0f), A("dlyduck", 30.0f)};
// 21
constexpr SV kEveryday21P[] = {"less autotune", "less tune", "more natural", "less robotic", "subtle tune", "softer tune", "natural", "too much autotune", "too robotic", "too tuned"};
// A lower speed means gentler tuning here; entry 22 raises it for a harder sound and Studio entry
// 43 fixes it at 100 for the robot voice. All three moves are offsets, so the request can be
// repeated to ease off further. t_on is left as it is.
constexpr ParamChange kEveryday21M[] = {A("speed", -20.0f), A("human", 20.0f), A("amt", -10.0f)};
// 22
constexpr SV kEveryday22P[] = {"more autotune", "harder tune", "hard tune", "more tune", "robotic", "more robot", "snap", "tighter", "tight tune", "auto-tune", "autotune"};
// amt and human are Set so that one request removes any earlier easing, while speed climbs by 15
// each time. Starting from amt 100 and human 0, entry 21 followed by this one restores both, but
// speed ends 5 lower (-20 + 15).
constexpr ParamChange kEveryday22M[] = {S("t_on", 1.0f), A("speed", 15.0f), S("amt", 100.0f), S("human", 0.0f)};
// 23
constexpr SV kEveryday23P[] = {"darker", "dark", "less bright", "duller", "moodier", "moody"};
// Darkens the echoes and the reverb along with the voice, so they do not stay bright behind it.
// Entry 24 is not an exact opposite: after both, air is at -0.5, pres at +0.5 and low at +0.5 from
// the start, while the dlytone and rdamp moves remain. dlytone works on a far larger scale than
// its neighbours, hence -1500.
constexpr ParamChange kEveryday23M[] = {A("air", -3.0f), A("pres", -1.5f), A("low", 1.5f), A("dlytone", -1500.0f), A("rdamp", 15.0f)};
// 24
constexpr SV kEveryday24P[] = {"brighter", "bright", "crisper", "crisp", "clearer", "more clarity", "lighter"};
constexpr ParamChange kEveryday24M[] = {A("air", 2.5f), A("pres", 2.0f), A("low", -1.0f)};
// 25
constexpr SV kEveryday25P[] = {"airy", "more air", "breathy", "airier", "silky"};
// deess goes up together with air because a boost on top also lifts the S sounds. If the air step
// is made larger, the 10 should be looked at again.
constexpr ParamChange kEveryday25M[] = {A("air", 3.5f), A("deess", 10.0f)};
// 26
constexpr SV kEveryday26P[] = {"muddy", "boxy", "less mud", "clean up the low", "too much low", "boomy"};
// Takes over EQ band 4: it is switched on, given type 0 and moved to 320, even if the user had it
// elsewhere. The gain is an offset and carries over, so a band at +2 ends at -1. Studio entry 17
// uses the same band at 300, so asking for both adds the cuts to -6 at whichever frequency was set
// last.
constexpr ParamChange kEveryday26M[] = {A("hpf", 40.0f), S("eq_on", 1.0f), S("on_4", 1.0f), S("t_4", 0.0f), A("g_4", -3.0f), S("f_4", 320.0f), A("low", -1.5f)};
// 27
constexpr SV kEveryday27P[] = {"thicker", "fuller", "more body", "warmer", "warm"};
constexpr ParamChange kEveryday27M[] = {A("low", 2.0f), A("drive", 10.0f)};
// 28
constexpr SV kEveryday28P[] = {"more reverb", "wetter", "bigger room", "more space", "bigger", "more verb", "spacey", "spacy"};
// Switches the reverb on first, since raising rev and rsize would do nothing audible with the
// section off. Entry 29 takes the same 12 off rev but leaves the extra rsize in place.
constexpr ParamChange kEveryday28M[] = {S("rev_on", 1.0f), A("rev", 12.0f), A("rsize", 10.0f)};
// 29
constexpr SV kEveryday29P[] = {"less reverb", "drier", "dry", "less space", "less verb", "too much reverb", "too wet", "closer", "upfront", "up front", "in your face"};
// Only pulls values back, so it sets neither rev_on nor dly_on; a "drier" request should not start
// a section the user had off. The delay is lowered too, because echoes also push a voice away.
constexpr ParamChange kEveryday29M[] = {A("rev", -12.0f), A("dly", -8.0f)};
// 30
constexpr SV kEveryday30P[] = {"more delay", "more echo", "echo", "delay throw", "throws"};
constexpr ParamChange kEveryday30M[] = {S("dly_on", 1.0f), A("dly", 12.0f), A("dlyfb", 5.0f)};
// 31
constexpr SV kEveryday31P[] = {"less delay", "less echo", "no delay", "too much delay"};
// Takes back the 12 that entry 30 adds to dly but not its 5 on dlyfb, so "more delay" followed by
// "less delay" leaves the feedback 5 higher than before.
constexpr ParamChange kEveryday31M[] = {A("dly", -12.0f)};
// 32
constexpr SV kEveryday32P[] = {"wider", "more stereo", "spread", "stack", "doubles", "double it", "doubled"};
// Two sections work together here, so both need their switch: dbl belongs to the doubles, whigh
// and wmid to the imager. The highs widen more than the mids (25 against 15) and the lows have no
// move, which keeps the weight of the voice central.
constexpr ParamChange kEveryday32M[] = {S("dbl_on", 1.0f), S("i_on", 1.0f), A("dbl", 20.0f), A("whigh", 25.0f), A("wmid", 15.0f)};
// 33
constexpr SV kEveryday33P[] = {"more room", "room in the mix", "sit in the mix", "sit better", "imager", "space in the mix"};
// wlow is pinned to 0 while spread and whigh grow, so the low band gains no width. Studio entry 37
// uses the same value for its mono-safe setting.
constexpr ParamChange kEveryday33M[] = {S("i_on", 1.0f), A("spread", 25.0f), S("wlow", 0.0f), A("whigh", 20.0f)};
// 34
constexpr SV kEveryday34P[] = {"narrower", "mono", "less wide", "centered"};
// Cancels the dbl step of entry 32 and the spread step of entry 33 exactly, but goes further on
// the bands: after 32 and then this, wmid is 15 and whigh 5 below the start. No switch is touched,
// since the entry only reduces.
constexpr ParamChange kEveryday34M[] = {A("dbl", -20.0f), A("spread", -25.0f), A("wmid", -30.0f), A("whigh", -30.0f)};
// 35
constexpr SV kEveryday35P[] = {"more compression", "punchier", "punchy", "more punch", "squash", "louder in the mix", "more consistent"};
// Compresses more by lowering thr and raising ratio, then lifts mkup by 2 to win back level lost
// to the extra gain reduction. All three are offsets, so each repeat goes a step further.
constexpr ParamChange kEveryday35M[] = {S("d_on", 1.0f), A("thr", -4.0f), A("ratio", 1.5f), A("mkup", 2.0f)};
// 36
constexpr SV kEveryday36P[] = {"less compression", "more dynamic", "less squashed", "breathe"};
// Undoes the thr and mkup steps of entry 35 in full but only 1.0 of its 1.5 on ratio, so the pair
// leaves ratio 0.5 higher. mkup has to come down as thr goes up, or the voice would get louder as
// it is compressed less.
constexpr ParamChange kEveryday36M[] = {A("thr", 4.0f), A("ratio", -1.0f), A("mkup", -2.0f)};
// 37
constexpr SV kEveryday37P[] = {"distort", "distortion", "distorted", "fuzz", "rage", "blown out", "overdrive"};
constexpr ParamChange kEveryday37M[] = {S("f_on", 1.0f), A("dist", 25.0f), A("distdrv", 10.0f)};
// 38
constexpr SV kEveryday38P[] = {"ensemble", "thick stack"};
constexpr ParamChange kEveryday38M[] = {S("f_on", 1.0f), A("ens", 25.0f)};
// 39
constexpr SV kEveryday39P[] = {"grittier", "gritty", "dirty", "saturate", "saturation", "crunch", "crunchy", "edgy", "grit", "more drive"};
constexpr ParamChange kEveryday39M[] = {S("e_on", 1.0f), A("drive", 18.0f)};
// 40
constexpr SV kEveryday40P[] = {"cleaner", "clean", "less distortion", "less grit", "smoother", "smooth"};
// Covers two sections in one request: the -18 cancels the drive step of entry 39, while the -20
// leaves 5 of the 25 that entry 37 adds to dist. distdrv is not moved back. Neither section is
// switched off.
constexpr ParamChange kEveryday40M[] = {A("drive", -18.0f), A("dist", -20.0f)};
// 41
constexpr SV kEveryday41P[] = {"pops", "plosive", "plosives", "p pops", "popping"};
constexpr ParamChange kEveryday41M[] = {S("c_on", 1.0f), A("plos", 30.0f)};
// 42
constexpr SV kEveryday42P[] = {"uneven", "inconsistent", "level it", "even it out", "volume jumps"};
constexpr ParamChange kEveryday42M[] = {S("c_on", 1.0f), A("lev", 35.0f)};
// 43
constexpr SV kEveryday43P[] = {"deeper", "deep voice", "lower voice", "bigger voice", "villain"};
// "bigger voice" is also a phrase of entry 15, which lowers the formant by 1.0 and adds throat;
// this entry goes down 1.5 with the formant alone. Entry 44 is its exact opposite, apart from
// t_on, which stays on after either.
constexpr ParamChange kEveryday43M[] = {S("t_on", 1.0f), A("formant", -1.5f)};
// 44
constexpr SV kEveryday44P[] = {"baby voice", "higher voice", "chipmunk", "younger", "squeaky", "pitched up", "pitch up"};
constexpr ParamChange kEveryday44M[] = {S("t_on", 1.0f), A("formant", 1.5f)};
// 45
constexpr SV kEveryday45P[] = {"octave down", "octave under", "add octave", "low octave", "add a low"};
constexpr ParamChange kEveryday45M[] = {S("t_on", 1.0f), A("octdn", 35.0f)};
// 46
constexpr SV kEveryday46P[] = {"octave up", "high octave", "add a high"};
constexpr ParamChange kEveryday46M[] = {S("t_on", 1.0f), A("octup", 25.0f)};
// 47
constexpr SV kEveryday47P[] = {"harsh", "sibilant", "esses", "ess", "too sharp", "piercing"};
// Works from two sides: more de-essing for the S sounds and a small pres cut for the general edge.
// The phrase here is "harsh"; "harshness" and "harsh spots" lead to SMOOTH in Studio entry 1, a
// different remedy.
constexpr ParamChange kEveryday47M[] = {S("ds_on", 1.0f), A("deess", 20.0f), A("pres", -1.5f)};
// 48
constexpr SV kEveryday48P[] = {"telephone", "phone", "lofi", "lo-fi", "radio effect", "old school", "vintage"};
// "vintage" and "phone" are short phrases that also begin longer ones with other meanings:
// "vintage reverb" in entry 4, "vintage compression" and "phone mic" in the Studio table. A match
// on the short word must not hide the longer one.
constexpr ParamChange kEveryday48M[] = {S("f_on", 1.0f), A("lofi", 40.0f)};
// 49
constexpr SV kEveryday49P[] = {"chorus", "shimmer", "lush"};
// "shimmer" is listed here and in entry 63: this one raises the chorus, the other raises shim in
// the reverb. Changing what the word should do means looking at both lists.
constexpr ParamChange kEveryday49M[] = {S("f_on", 1.0f), A("cho", 18.0f)};
// 50
constexpr SV kEveryday50P[] = {"phaser", "psychedelic", "trippy", "swirl", "swirly", "underwater", "woozy"};
constexpr ParamChange kEveryday50M[] = {S("f_on", 1.0f), A("pha", 20.0f)};
// 51
constexpr SV kEveryday51P[] = {"breaths", "breath", "breathing", "inhales"};
// Close spellings mean different things across the table: "breath" and "breathing" bring breath
// control here, "breathe" relaxes the compression in entry 36, and "breathy" adds air in entry 25.
constexpr ParamChange kEveryday51M[] = {S("c_on", 1.0f), A("breath", 40.0f)};
// 52
constexpr SV kEveryday52P[] = {"hum", "buzz", "ground hum"};
// dehum is a pick from a list and not an amount: 2 is the 60 Hz setting named in the reply. It
// must be Set, since an offset would step on to another choice at the second request.
constexpr ParamChange kEveryday52M[] = {S("c_on", 1.0f), S("dehum", 2.0f)};
// 53
constexpr SV kEveryday53P[] = {"noise", "background noise", "hiss", "denoise", "de-noise", "noisy", "fan noise", "air conditioner", "computer noise", "room tone"};
// The amount is Set to 50, so a user's stronger 80 comes down to 50 and repeating the request
// changes nothing. The reply names about 21 ms of added delay because switching this on affects
// monitoring and timing; entry 54 follows the same pattern.
constexpr ParamChange kEveryday53M[] = {S("rnoise", 1.0f), S("rnamt", 50.0f)};
// 54
constexpr SV kEveryday54P[] = {"remove room", "room remover", "dereverb", "de-reverb", "remove the reverb", "remove reverb", "roomy", "too much room", "echoey room", "bedroom sound", "sounds like a bedroom", "boxy room", "closet"};
constexpr ParamChange kEveryday54M[] = {S("rroom", 1.0f), S("rramt", 50.0f)};
// 55
constexpr SV kEveryday55P[] = {"bleed", "gate", "noise gate"};
// The threshold is an absolute -50 because an offset would depend on where an unused gate happened
// to stand. A level the user had tuned is replaced.
constexpr ParamChange kEveryday55M[] = {S("c_on", 1.0f), S("gate", -50.0f)};
// 56
constexpr SV kEveryday56P[] = {"louder", "turn it up", "more volume", "boost"};
// The plain word "louder" raises only the output. "louder in the mix" leads to compression in
// entry 35 and "louder master" to the limiter in entry 62, so the longer phrases have to win over
// this one. Entry 57 is the exact opposite, -2 against +2.
constexpr ParamChange kEveryday56M[] = {A("out", 2.0f)};
// 57
constexpr SV kEveryday57P[] = {"quieter", "turn it down", "softer", "less volume", "too loud"};
constexpr ParamChange kEveryday57M[] = {A("out", -2.0f)};
// 58
constexpr SV kEveryday58P[] = {"harmony", "harmonies", "harmonize", "add a third", "3rds", "thirds"};
// hint_1 counts steps above the sung note, one less than the interval's name: 2 for the 3rd in
// this reply, 4 for the 5th in entry 59. Three switches are needed: the section t_on, the
// harmonies h_on and the single voice hon_1.
constexpr ParamChange kEveryday58M[] = {S("t_on", 1.0f), S("h_on", 1.0f), S("hon_1", 1.0f), S("hint_1", 2.0f), S("hlev_1", -9.0f)};
// 59
constexpr SV kEveryday59P[] = {"choir", "gospel", "stack harmonies", "fifths", "5ths"};
// Voice 1 gets its interval but no level move, so it keeps the level it had; after entry 58 that
// is -9, and the 5th then sits 2 below it at -11.
constexpr ParamChange kEveryday59M[] = {S("t_on", 1.0f), S("h_on", 1.0f), S("hon_1", 1.0f), S("hint_1", 2.0f), S("hon_2", 1.0f), S("hint_2", 4.0f), S("hlev_2", -11.0f)};
// 60
constexpr SV kEveryday60P[] = {"no harmony", "remove harmony", "kill the harmony"};
// Clears only the common switch; hon_1, hon_2 and their intervals keep their values. After entry
// 59 and then this one, entry 58 sets h_on again and hon_2 is still 1, so the 5th returns together
// with the 3rd.
constexpr ParamChange kEveryday60M[] = {S("h_on", 0.0f)};
// 61
constexpr SV kEveryday61P[] = {"taps", "multi tap", "multitap", "rhythmic delay", "bouncy"};
constexpr ParamChange kEveryday61M[] = {S("dly_on", 1.0f), A("tapmix", 25.0f)};
// 62
constexpr SV kEveryday62P[] = {"limit", "louder master", "too peaky", "clipping", "it's peaking", "peaking"};
// Only ldrv grows when the request is repeated: 3, then 6 above the start. The ceiling is Set to
// -1 and holds there.
constexpr ParamChange kEveryday62M[] = {S("lon", 1.0f), A("ldrv", 3.0f), S("ceil", -1.0f)};
// 63
constexpr SV kEveryday63P[] = {"shimmer", "heavenly", "angelic", "glow"};
constexpr ParamChange kEveryday63M[] = {S("rev_on", 1.0f), A("shim", 30.0f), A("rev", 8.0f)};
// 64
constexpr SV kEveryday64P[] = {"vibrato", "more vibrato", "shaky"};
constexpr ParamChange kEveryday64M[] = {S("t_on", 1.0f), A("vibd", 25.0f)};
// 65
constexpr SV kEveryday65P[] = {"hall", "concert hall", "cathedral"};
// The size is an offset here, unlike the fixed 75 of the Church entry, so a hall chosen from a
// small setting stays smaller than one chosen from a large setting.
constexpr ParamChange kEveryday65M[] = {S("rev_on", 1.0f), S("revk", 1.0f), A("rsize", 15.0f)};
// 66
constexpr SV kEveryday66P[] = {"clicks", "mouth clicks", "lip smacks", "smacks"};
constexpr ParamChange kEveryday66M[] = {S("c_on", 1.0f), A("declick", 50.0f)};
// 67
constexpr SV kEveryday67P[] = {"exciter", "sparkle", "shine"};
constexpr ParamChange kEveryday67M[] = {S("e_on", 1.0f), A("exc", 25.0f)};
// 68
constexpr SV kEveryday68P[] = {"parallel", "parallel compression", "new york"};
// dmix is fixed at 55 so that part of the uncompressed voice stays in the blend. That allows a
// much deeper squeeze: thr and ratio move twice as far as in entry 35 (-8 against -4, 3.0 against
// 1.5). Repeating the request deepens the compression but not the blend.
constexpr ParamChange kEveryday68M[] = {S("d_on", 1.0f), S("dmix", 55.0f), A("thr", -8.0f), A("ratio", 3.0f)};
// 69
constexpr SV kEveryday69P[] = {"reset", "start over", "from scratch", "init"};

// Each row ties a reply to the phrases and moves of the same number. The pairing is kept by hand,
// so a row with mixed numbers compiles and reports something it did not do. The reply must also
// agree with the values it quotes. The last row has {} for its moves because C++ allows no array
// of zero elements; code reading the table has to accept an empty list and cannot recognise the
// reset from its moves.
constexpr ChangeEntry kEveryday[] = {
    {"switched to a Church reverb", kEveryday1P, kEveryday1M},
    {"switched to a Forest reverb", kEveryday2P, kEveryday2M},
    {"switched to a Spring reverb", kEveryday3P, kEveryday3M},
    {"switched to the Vintage Digital (250-style) reverb", kEveryday4P, kEveryday4M},
    {"switched to the Gated 80s reverb", kEveryday5P, kEveryday5M},
    {"switched to an Ambience reverb", kEveryday6P, kEveryday6M},
    {"switched to an Arena reverb", kEveryday7P, kEveryday7M},
    {"switched to a Tile Room reverb", kEveryday8P, kEveryday8M},
    {"switched to a Cave reverb", kEveryday9P, kEveryday9M},
    {"switched to a Bloom reverb (the tail swells in)", kEveryday10P, kEveryday10M},
    {"added a Church layer under your reverb (Layer B)", kEveryday11P, kEveryday11M},
    {"put a Stutter in rack slot 1 (press HOLD in the Rack tab)", kEveryday12P, kEveryday12M},
    {"turned on the multiband compressor", kEveryday13P, kEveryday13M},
    {"turned on the Vocal Rider", kEveryday14P, kEveryday14M},
    {"added throat and lowered the formant", kEveryday15P, kEveryday15M},
    {"reduced nasal tone", kEveryday16P, kEveryday16M},
    {"added air to the sides", kEveryday17P, kEveryday17M},
    {"shifted the harmony gender higher", kEveryday18P, kEveryday18M},
    {"shifted the harmony gender lower", kEveryday19P, kEveryday19M},
    {"set reverb/delay ducking to follow the sidechain beat", kEveryday20P, kEveryday20M},
    {"eased the tuning off", kEveryday21P, kEveryday21M},
    {"tightened the tuning", kEveryday22P, kEveryday22M},
    {"darkened the tone", kEveryday23P, kEveryday23M},
    {"brightened it up", kEveryday24P, kEveryday24M},
    {"added air on top", kEveryday25P, kEveryday25M},
    {"cleared out the mud", kEveryday26P, kEveryday26M},
    {"added warmth and body", kEveryday27P, kEveryday27M},
    {"opened up the space", kEveryday28P, kEveryday28M},
    {"brought it closer and drier", kEveryday29P, kEveryday29M},
    {"added more delay", kEveryday30P, kEveryday30M},
    {"pulled the delay back", kEveryday31P, kEveryday31M},
    {"widened it with doubles", kEveryday32P, kEveryday32M},
    {"gave it more room with the imager", kEveryday33P, kEveryday33M},
    {"narrowed the image", kEveryday34P, kEveryday34M},
    {"compressed it harder", kEveryday35P, kEveryday35M},
    {"relaxed the compression", kEveryday36P, kEveryday36M},
    {"added distortion", kEveryday37P, kEveryday37M},
    {"added ensemble", kEveryday38P, kEveryday38M},
    {"added grit and saturation", kEveryday39P, kEveryday39M},
    {"cleaned up the saturation", kEveryday40P, kEveryday40M},
    {"tamed the plosive pops", kEveryday41P, kEveryday41M},
    {"turned up the leveler", kEveryday42P, kEveryday42M},
    {"deepened the voice (formant down)", kEveryday43P, kEveryday43M},
    {"lifted the voice (formant up)", kEveryday44P, kEveryday44M},
    {"added an octave-down layer", kEveryday45P, kEveryday45M},
    {"added an octave-up layer", kEveryday46P, kEveryday46M},
    {"tamed harshness and S's", kEveryday47P, kEveryday47M},
    {"added a lo-fi phone character", kEveryday48P, kEveryday48M},
    {"added chorus shimmer", kEveryday49P, kEveryday49M},
    {"added phaser movement", kEveryday50P, kEveryday50M},
    {"turned on breath control", kEveryday51P, kEveryday51M},
    {"turned on the 60 Hz hum remover", kEveryday52P, kEveryday52M},
    {"turned on the Noise Remover (Cleanup > Restore, adds ~21 ms while on; check HEAR REMOVED)", kEveryday53P, kEveryday53M},
    {"turned on the Room Remover (Cleanup > Restore, adds ~21 ms while on)", kEveryday54P, kEveryday54M},
    {"turned on the noise gate", kEveryday55P, kEveryday55M},
    {"turned the output up", kEveryday56P, kEveryday56M},
    {"turned the output down", kEveryday57P, kEveryday57M},
    {"added a harmony a 3rd above", kEveryday58P, kEveryday58M},
    {"stacked a 3rd and 5th harmony", kEveryday59P, kEveryday59M},
    {"turned the harmonies off", kEveryday60P, kEveryday60M},
    {"added rhythmic delay taps", kEveryday61P, kEveryday61M},
    {"tightened the output limiter", kEveryday62P, kEveryday62M},
    {"added shimmer to the reverb", kEveryday63P, kEveryday63M},
    {"added vibrato", kEveryday64P, kEveryday64M},
    {"switched to a hall reverb", kEveryday65P, kEveryday65M},
    {"turned on the de-clicker", kEveryday66P, kEveryday66M},
    {"added exciter sparkle", kEveryday67P, kEveryday67M},
    {"set up parallel compression", kEveryday68P, kEveryday68M},
    {"reset to a clean start", kEveryday69P, {}},
};

// 1
constexpr SV kStudio1P[] = {"resonance", "resonances", "resonant", "ringing", "ringy", "smooth it out", "smooth out", "smooth the harshness", "stabilize", "stabilizer", "stabiliser", "soothe", "harsh mic", "harsh spots", "harshness", "tame the resonances", "room ring"};
// The amount rises by 10 with each request, and sm_lo is left alone. Entry 2 is the same treatment
// with sm_lo fixed at 160 for the lows, so that value remains if this entry is used afterwards.
constexpr ParamChange kStudio1M[] = {S("sm_on", 1.0f), A("sm_amt", 10.0f)};
// 2
constexpr SV kStudio2P[] = {"boomy room", "room boom", "room modes", "boxy room"};
constexpr ParamChange kStudio2M[] = {S("sm_on", 1.0f), S("sm_lo", 160.0f), A("sm_amt", 10.0f)};
// 3
constexpr SV kStudio3P[] = {"three compressors", "3 compressors", "triple compression", "serial compression", "stack compressors", "stack three compressors", "stacked compression"};
// A complete recipe made of Set moves only, so it gives the same two compressors from any starting
// point. Comp 1 is type 1 (FET) with atk 3 and rel 60 to catch peaks; Comp 2 is type 2 (Opto) with
// 25 and 400 to ride slowly behind it. SMOOTH is switched on with its amount untouched. "serial
// compression" and "stack compressors" are also phrases of entry 10, the version with two stages.
constexpr ParamChange kStudio3M[] = {S("d_on", 1.0f), S("ckind", 1.0f), S("thr", -24.0f), S("ratio", 4.0f), S("atk", 3.0f), S("rel", 60.0f), S("mkup", 4.0f), S("c2_on", 1.0f), S("c2kind", 2.0f), S("thr2", -18.0f), S("ratio2", 2.5f), S("atk2", 25.0f), S("rel2", 400.0f), S("mkup2", 2.0f), S("sm_on", 1.0f)};
// 4
constexpr SV kStudio4P[] = {"glue", "gluey", "bus compression", "glue it", "glue it together", "sit together"};
// Puts the glue on Comp 2, so the type and settings of Comp 1 survive. c2kind shares its numbering
// with ckind: 5 is Glue here and in entry 51, which instead gives up Comp 1 for it.
constexpr ParamChange kStudio4M[] = {S("d_on", 1.0f), S("c2_on", 1.0f), S("c2kind", 5.0f), S("thr2", -22.0f), S("ratio2", 2.0f), S("atk2", 20.0f), S("rel2", 300.0f), S("mkup2", 2.0f)};
// 5
constexpr SV kStudio5P[] = {"control the peaks", "tame the peaks", "catch the peaks", "peaks", "spiky", "transients", "too punchy", "jumps out"};
// Type and timing are fixed because catching peaks depends on them, while the depth builds on the
// user's own: a ratio of 4 and thr of -18 become 6 and -21.
constexpr ParamChange kStudio5M[] = {S("d_on", 1.0f), S("ckind", 1.0f), S("atk", 1.0f), S("rel", 60.0f), A("ratio", 2.0f), A("thr", -3.0f)};
// 6
constexpr SV kStudio6P[] = {"1176", "fet", "fet compression", "aggressive compression", "aggressive", "in your face compression", "all buttons in", "rap compression"};
// ckind is an index whose meaning shows only in the replies: 0 VCA, 1 FET, 2 opto, 4 vari-mu, 5
// Glue, 6 Peak, 7 Feedback, 8 Diode, 9 Upward. Reordering the types means changing each ckind and
// c2kind move. thr and mkup are offsets here, so asking twice lowers thr by 8 in all.
constexpr ParamChange kStudio6M[] = {S("d_on", 1.0f), S("ckind", 1.0f), S("atk", 0.8f), S("rel", 50.0f), S("ratio", 8.0f), A("thr", -4.0f), A("mkup", 3.0f)};
// 7
constexpr SV kStudio7P[] = {"la-2a", "la2a", "opto", "optical", "smooth compression", "smoother compression", "leveling amp", "levelling amp", "gentle compression", "soft compression"};
// Has no thr move, so how hard it works still depends on the user's threshold; entries 8 and 9 do
// the same. Those three are also the only ones that set knee, so the 12 stays when a later entry
// such as 6 picks another type.
constexpr ParamChange kStudio7M[] = {S("d_on", 1.0f), S("ckind", 2.0f), S("atk", 10.0f), S("rel", 300.0f), S("ratio", 3.0f), S("knee", 12.0f)};
// 8
constexpr SV kStudio8P[] = {"vca", "ssl", "dbx", "tight compression", "punchy compression", "clean compression"};
constexpr ParamChange kStudio8M[] = {S("d_on", 1.0f), S("ckind", 0.0f), S("atk", 5.0f), S("rel", 100.0f), S("ratio", 4.0f), S("knee", 4.0f)};
// 9
constexpr SV kStudio9P[] = {"vari-mu", "varimu", "tube compression", "warm compression", "vintage compression"};
constexpr ParamChange kStudio9M[] = {S("d_on", 1.0f), S("ckind", 4.0f), S("atk", 15.0f), S("rel", 400.0f), S("ratio", 2.5f), S("knee", 12.0f)};
// 10
constexpr SV kStudio10P[] = {"serial compression", "two compressors", "double compression", "stack compressors", "compress twice"};
// Fast compressor first, slower one second, each with every setting but knee and make-up fixed.
// mkup, mkup2 and sm_on are not touched, so after entry 3 its make-up of 4 and 2 and its SMOOTH
// stage remain.
constexpr ParamChange kStudio10M[] = {S("d_on", 1.0f), S("ckind", 1.0f), S("thr", -16.0f), S("ratio", 4.0f), S("atk", 2.0f), S("rel", 60.0f), S("c2_on", 1.0f), S("c2kind", 2.0f), S("thr2", -20.0f), S("ratio2", 2.5f), S("atk2", 10.0f), S("rel2", 200.0f)};
// 11
constexpr SV kStudio11P[] = {"faster attack", "quicker attack", "attack faster", "shorter attack"};
// An offset can run past the bottom of the range: from an attack of 2 the sum is -1, so whoever
// applies the move has to hold it within limits. The step is smaller than the +8 of entry 12
// because fast settings lie close to zero.
constexpr ParamChange kStudio11M[] = {S("d_on", 1.0f), A("atk", -3.0f)};
// 12
constexpr SV kStudio12P[] = {"slower attack", "attack slower", "longer attack", "let the transients through", "more transient"};
constexpr ParamChange kStudio12M[] = {S("d_on", 1.0f), A("atk", 8.0f)};
// 13
constexpr SV kStudio13P[] = {"faster release", "shorter release", "release faster", "release shorter"};
constexpr ParamChange kStudio13M[] = {S("d_on", 1.0f), A("rel", -40.0f)};
// 14
constexpr SV kStudio14P[] = {"slower release", "longer release", "release slower", "release longer", "pumping", "pumpy"};
// "pumping" is a complaint and not a request, and it is answered with a longer release so the gain
// recovers less abruptly. One step of 80 undoes two steps of entry 13.
constexpr ParamChange kStudio14M[] = {S("d_on", 1.0f), A("rel", 80.0f)};
// 15
constexpr SV kStudio15P[] = {"higher ratio", "more ratio", "ratio up"};
constexpr ParamChange kStudio15M[] = {S("d_on", 1.0f), A("ratio", 2.0f)};
// 16
constexpr SV kStudio16P[] = {"lower ratio", "less ratio", "ratio down"};
// Only a reduction, so d_on is left out; entry 15 raises the ratio by 2.0 and does set it. One of
// each leaves the ratio 0.5 higher.
constexpr ParamChange kStudio16M[] = {A("ratio", -1.5f)};
// 17
constexpr SV kStudio17P[] = {"low mids", "low-mids", "lower mids", "200 hz", "250 hz", "300 hz", "cardboard"};
// Uses band 4 like Everyday entry 26, but also fixes q_4 and sits at 300, the figure the reply
// quotes. Change f_4 and the reply together.
constexpr ParamChange kStudio17M[] = {S("eq_on", 1.0f), S("on_4", 1.0f), S("t_4", 0.0f), S("f_4", 300.0f), S("q_4", 1.2f), A("g_4", -3.0f)};
// 18
constexpr SV kStudio18P[] = {"honky", "honk", "nasal mids", "800 hz", "1k", "1 khz", "telephone-y"};
// Sits on band 5 so that this dip can stand beside the low-mid one on band 4. The 900 is quoted in
// the reply. Only g_5 is an offset, so repeats deepen the same dip: -2.5, then -5.
constexpr ParamChange kStudio18M[] = {S("eq_on", 1.0f), S("on_5", 1.0f), S("t_5", 0.0f), S("f_5", 900.0f), S("q_5", 1.5f), A("g_5", -2.5f)};
// 19
constexpr SV kStudio19P[] = {"tinny", "thin", "weak", "no body", "lacks body", "small"};
// Body comes from two places, low in one section and throat in another, so both switches are set.
// "small" is also the start of "small room" in entry 35, which asks for a reverb.
constexpr ParamChange kStudio19M[] = {S("e_on", 1.0f), A("low", 2.5f), S("t_on", 1.0f), A("throat", 20.0f)};
// 20
constexpr SV kStudio20P[] = {"cut through", "cuts through", "presence", "more presence", "forward", "more forward", "intelligible", "hear the words", "clarity"};
// As with air in Everyday entry 25, the boost comes with extra de-essing, since pres also brings
// up the S sounds. Here the de-esser is switched on too, so the added 5 takes effect.
constexpr ParamChange kStudio20M[] = {S("e_on", 1.0f), A("pres", 2.0f), S("ds_on", 1.0f), A("deess", 5.0f)};
// 21
constexpr SV kStudio21P[] = {"high pass", "highpass", "high-pass", "low cut", "lowcut", "rumble", "cut the lows", "roll off the low"};
// The low cut climbs from where it is: 80, then 110, then 140. The Studio entries for a megaphone,
// an ad-lib and a background vocal fix hpf instead.
constexpr ParamChange kStudio21M[] = {S("c_on", 1.0f), A("hpf", 30.0f)};
// 22
constexpr SV kStudio22P[] = {"low pass", "lowpass", "high cut", "roll off the top", "cut the highs"};
constexpr ParamChange kStudio22M[] = {S("e_on", 1.0f), A("air", -3.0f), A("tilt", -1.5f)};
// 23
constexpr SV kStudio23P[] = {"expensive", "hi-fi", "hifi", "sheen", "glossy", "gloss", "polish the top"};
constexpr ParamChange kStudio23M[] = {S("e_on", 1.0f), A("air", 3.0f), A("exc", 12.0f), S("ds_on", 1.0f), A("deess", 8.0f)};
// 24
constexpr SV kStudio24P[] = {"tape", "tape saturation", "analog", "analogue", "tape warmth"};
// satk picks the kind of saturation: 1 tape, 2 tube, 4 console, as the replies say. drive is an
// offset, so trying tape and then tube changes the kind but adds 18 twice, 36 in all. Everyday
// entry 39 adds the same 18 and keeps the kind.
constexpr ParamChange kStudio24M[] = {S("e_on", 1.0f), S("satk", 1.0f), A("drive", 18.0f)};
// 25
constexpr SV kStudio25P[] = {"tube", "valve", "tube saturation", "tube warmth"};
constexpr ParamChange kStudio25M[] = {S("e_on", 1.0f), S("satk", 2.0f), A("drive", 18.0f)};
// 26
constexpr SV kStudio26P[] = {"console", "console saturation", "desk"};
constexpr ParamChange kStudio26M[] = {S("e_on", 1.0f), S("satk", 4.0f), A("drive", 15.0f)};
// 27
constexpr SV kStudio27P[] = {"slapback", "slap back", "slap delay", "rockabilly"};
// A slapback is one particular sound, so all its values are Set, with a low dlyfb of 8 to let the
// echo die out quickly. A dly the user had higher than 18 is brought down.
constexpr ParamChange kStudio27M[] = {S("dly_on", 1.0f), S("dly", 18.0f), S("dlydiv", 0.0f), S("dlyfb", 8.0f)};
// 28
constexpr SV kStudio28P[] = {"ping pong", "ping-pong", "bounce left and right", "left and right echo"};
constexpr ParamChange kStudio28M[] = {S("dly_on", 1.0f), S("pp", 1.0f), A("dly", 8.0f)};
// 29
constexpr SV kStudio29P[] = {"dotted eighth", "dotted 8th", "dotted 1/8", "1/8 dotted", "edge delay"};
// dlydiv is an index into the note values: 12 is the dotted eighth here and 14 the quarter note in
// entry 30. dly is an offset, so switching from one to the other raises it by 10 again, while
// dlyfb stays at 35.
constexpr ParamChange kStudio29M[] = {S("dly_on", 1.0f), S("dlydiv", 12.0f), A("dly", 10.0f), S("dlyfb", 35.0f)};
// 30
constexpr SV kStudio30P[] = {"quarter note delay", "1/4 delay", "quarter delay", "quarter note echo"};
constexpr ParamChange kStudio30M[] = {S("dly_on", 1.0f), S("dlydiv", 14.0f), A("dly", 10.0f), S("dlyfb", 35.0f)};
// 31
constexpr SV kStudio31P[] = {"longer reverb", "longer decay", "longer tail", "bigger tail", "decay longer"};
constexpr ParamChange kStudio31M[] = {S("rev_on", 1.0f), A("rsize", 15.0f)};
// 32
constexpr SV kStudio32P[] = {"shorter reverb", "shorter decay", "shorter tail", "tighter reverb", "decay shorter"};
constexpr ParamChange kStudio32M[] = {A("rsize", -15.0f)};
// 33
constexpr SV kStudio33P[] = {"pre-delay", "predelay", "pre delay", "separate the reverb", "reverb off the vocal"};
constexpr ParamChange kStudio33M[] = {S("rev_on", 1.0f), A("rpre", 25.0f)};
// 34
constexpr SV kStudio34P[] = {"plate", "plate reverb"};
// Type 0 is a real choice, the plate, and does not mean "no reverb"; that is what rev_on is for.
// The amount and size stay as they were.
constexpr ParamChange kStudio34M[] = {S("rev_on", 1.0f), S("revk", 0.0f)};
// 35
constexpr SV kStudio35P[] = {"room reverb", "small room", "booth"};
constexpr ParamChange kStudio35M[] = {S("rev_on", 1.0f), S("revk", 2.0f), S("rsize", 35.0f)};
// 36
constexpr SV kStudio36P[] = {"haas", "haas effect", "precedence"};
constexpr ParamChange kStudio36M[] = {S("i_on", 1.0f), S("haas", 12.0f)};
// 37
constexpr SV kStudio37P[] = {"mono compatible", "mono safe", "phase issues", "collapses in mono"};
// Clears haas because that widening relies on a short delay between the sides, which colours the
// sound when they are summed to mono. wlow at 0 and mslc at 250 keep the low end out of the sides.
// i_on is set so that these values are in force.
constexpr ParamChange kStudio37M[] = {S("i_on", 1.0f), S("haas", 0.0f), S("wlow", 0.0f), S("mslc", 250.0f)};
// 38
constexpr SV kStudio38P[] = {"megaphone", "bullhorn", "walkie talkie", "walkie-talkie", "intercom", "drive thru", "radio voice", "am radio"};
// hpf is Set to 400 because the narrow sound depends on it. It stays there after lofi and dist are
// pulled back: the other hpf offsets in both tables go up, and only entries 40 and 41 bring it
// down, to 200 and 180.
constexpr ParamChange kStudio38M[] = {S("f_on", 1.0f), A("lofi", 55.0f), A("dist", 15.0f), S("c_on", 1.0f), S("hpf", 400.0f)};
// 39
constexpr SV kStudio39P[] = {"whisper", "intimate", "close mic", "close-mic", "asmr", "bedroom pop"};
// Closeness is made by taking reverb away, adding air and low, and compressing a little more. rev
// is only reduced, so rev_on is not set, while the tone and compressor sections are switched on
// for their raises.
constexpr ParamChange kStudio39M[] = {A("rev", -10.0f), S("e_on", 1.0f), A("air", 2.5f), A("low", 1.5f), S("d_on", 1.0f), A("thr", -3.0f)};
// 40
constexpr SV kStudio40P[] = {"ad-lib", "adlib", "ad lib", "ad-libs", "adlibs"};
constexpr ParamChange kStudio40M[] = {S("c_on", 1.0f), S("hpf", 200.0f), S("dbl_on", 1.0f), A("dbl", 20.0f), S("dly_on", 1.0f), A("dly", 12.0f), S("pp", 1.0f)};
// 41
constexpr SV kStudio41P[] = {"background vocal", "background vocals", "bgv", "bgvs", "backing vocal", "backing vocals", "backgrounds", "stacks"};
// The opposite of the lead setup in entry 42: less air, more doubles, more reverb. Going from this
// one to the lead leaves dbl 15 and rev 5 above the start, with hpf still at 180, because the lead
// entry has no move for it.
constexpr ParamChange kStudio41M[] = {S("c_on", 1.0f), S("hpf", 180.0f), S("e_on", 1.0f), A("air", -1.0f), S("dbl_on", 1.0f), A("dbl", 25.0f), A("rev", 10.0f)};
// 42
constexpr SV kStudio42P[] = {"lead vocal", "main vocal"};
constexpr ParamChange kStudio42M[] = {S("d_on", 1.0f), A("thr", -3.0f), S("e_on", 1.0f), A("pres", 1.5f), A("rev", -5.0f), A("dbl", -10.0f)};
// 43
constexpr SV kStudio43P[] = {"robot voice", "robotic voice", "cyborg", "android"};
// Fixes speed at 100 where Everyday entry 22 only adds 15, so the full effect arrives at the first
// request. Only cho is an offset and grows with repeats.
constexpr ParamChange kStudio43M[] = {S("t_on", 1.0f), S("speed", 100.0f), S("amt", 100.0f), S("human", 0.0f), S("f_on", 1.0f), A("cho", 15.0f)};
// 44
constexpr SV kStudio44P[] = {"auto throw", "autothrow", "throw the last word", "echo the last word", "end of line echo"};
constexpr ParamChange kStudio44M[] = {S("dly_on", 1.0f), S("athrow", 1.0f), S("athrowlv", 70.0f)};
// 45
constexpr SV kStudio45P[] = {"vocal booth"};
// "vocal booth" contains "booth" from entry 35, and "dark plate" below contains "plate" from entry
// 34. The longer phrases pick their own types, 14 and 15, so they must be preferred over the
// shorter ones.
constexpr ParamChange kStudio45M[] = {S("rev_on", 1.0f), S("revk", 14.0f)};
// 46
constexpr SV kStudio46P[] = {"dark plate"};
constexpr ParamChange kStudio46M[] = {S("rev_on", 1.0f), S("revk", 15.0f)};
// 47
constexpr SV kStudio47P[] = {"peak compressor", "peak limiter", "catch every peak", "brickwall comp"};
// Fixes every Comp 1 value it names but has no attack move, so atk keeps the user's setting.
// Entries 48 and 49 set it.
constexpr ParamChange kStudio47M[] = {S("d_on", 1.0f), S("ckind", 6.0f), S("thr", -12.0f), S("ratio", 10.0f), S("rel", 60.0f)};
// 48
constexpr SV kStudio48P[] = {"feedback compressor", "feedback comp", "vintage feedback"};
constexpr ParamChange kStudio48M[] = {S("d_on", 1.0f), S("ckind", 7.0f), S("atk", 8.0f), S("rel", 200.0f), S("ratio", 3.0f)};
// 49
constexpr SV kStudio49P[] = {"diode", "diode bridge", "2254", "33609", "gritty compression"};
constexpr ParamChange kStudio49M[] = {S("d_on", 1.0f), S("ckind", 8.0f), S("atk", 5.0f), S("rel", 120.0f), S("ratio", 4.0f)};
// 50
constexpr SV kStudio50P[] = {"upward compression", "upward", "lift the quiet", "bring up quiet words", "quiet words"};
// mkup is Set to 0 because this type already lifts the quiet words; make-up left over from an
// earlier setup would raise the loud ones as well.
constexpr ParamChange kStudio50M[] = {S("d_on", 1.0f), S("ckind", 9.0f), S("thr", -30.0f), S("ratio", 2.0f), S("mkup", 0.0f)};
// 51
constexpr SV kStudio51P[] = {"ssl bus", "bus comp", "glue comp", "glue compressor"};
constexpr ParamChange kStudio51M[] = {S("d_on", 1.0f), S("ckind", 5.0f), S("ratio", 2.0f), S("atk", 10.0f), S("rel", 200.0f)};
// 52
constexpr SV kStudio52P[] = {"clipper", "soft clip", "clip it", "clip the peaks"};
// The reply quotes these numbers as "+3 dB push, medium-soft", so a change to clipdrv or clipsoft
// has to be carried into the text. Both are Set, and repeating the request does not push further.
constexpr ParamChange kStudio52M[] = {S("clipon", 1.0f), S("clipdrv", 3.0f), S("clipsoft", 50.0f)};
// 53
constexpr SV kStudio53P[] = {"u87", "u 87", "neumann"};
// micto is an index that runs from 1 to 9 in the order of entries 53 to 61. The entry sets only
// the target microphone; micfrom stays as it is, which is why the reply asks the user to pick the
// one they recorded with.
constexpr ParamChange kStudio53M[] = {S("micon", 1.0f), S("micto", 1.0f), S("mictodb", 0.0f)};
// 54
constexpr SV kStudio54P[] = {"c12"};
constexpr ParamChange kStudio54M[] = {S("micon", 1.0f), S("micto", 2.0f), S("mictodb", 0.0f)};
// 55
constexpr SV kStudio55P[] = {"u47", "u 47"};
constexpr ParamChange kStudio55M[] = {S("micon", 1.0f), S("micto", 3.0f), S("mictodb", 0.0f)};
// 56
constexpr SV kStudio56P[] = {"251 mic", "ela m 251"};
constexpr ParamChange kStudio56M[] = {S("micon", 1.0f), S("micto", 4.0f), S("mictodb", 0.0f)};
// 57
constexpr SV kStudio57P[] = {"tlm103", "tlm 103"};
constexpr ParamChange kStudio57M[] = {S("micon", 1.0f), S("micto", 5.0f), S("mictodb", 0.0f)};
// 58
constexpr SV kStudio58P[] = {"c414", "414 mic"};
constexpr ParamChange kStudio58M[] = {S("micon", 1.0f), S("micto", 6.0f), S("mictodb", 0.0f)};
// 59
constexpr SV kStudio59P[] = {"sm7b", "sm7", "sm 7b"};
constexpr ParamChange kStudio59M[] = {S("micon", 1.0f), S("micto", 7.0f), S("mictodb", 0.0f)};
// 60
constexpr SV kStudio60P[] = {"re20", "re 20", "radio mic"};
constexpr ParamChange kStudio60M[] = {S("micon", 1.0f), S("micto", 8.0f), S("mictodb", 0.0f)};
// 61
constexpr SV kStudio61P[] = {"ribbon mic", "ribbon"};
constexpr ParamChange kStudio61M[] = {S("micon", 1.0f), S("micto", 9.0f), S("mictodb", 0.0f)};
// 62
constexpr SV kStudio62P[] = {"usb mic", "usb microphone"};
// Sets the other half of the modeler, the microphone used, and leaves the target micto as chosen.
// micfrom has its own numbering: 1 is a USB mic here, whereas micto 1 is a target in entry 53. Do
// not copy a number from one to the other.
constexpr ParamChange kStudio62M[] = {S("micon", 1.0f), S("micfrom", 1.0f), S("micfromdb", 0.0f)};
// 63
constexpr SV kStudio63P[] = {"laptop mic", "phone mic", "iphone mic"};
// Laptop and phone microphones share one model, number 6, so all three phrases lead to the same
// correction.
constexpr ParamChange kStudio63M[] = {S("micon", 1.0f), S("micfrom", 6.0f), S("micfromdb", 0.0f)};
// 64
constexpr SV kStudio64P[] = {"sm58", "sm 58"};
constexpr ParamChange kStudio64M[] = {S("micon", 1.0f), S("micfrom", 3.0f), S("micfromdb", 0.0f)};

// Rows follow the numbering of the Studio arrays, with the same need to keep reply, phrases and
// moves in step; here every row has moves. Several replies name places in the interface, such as
// Dynamics > SMOOTH, the chain tabs or the MIC MODELER panel, so renaming one of those means
// editing the text here.
constexpr ChangeEntry kStudio[] = {
    {"turned on SMOOTH (Dynamics > SMOOTH) to pull back the rings and harsh spots", kStudio1P, kStudio1M},
    {"turned on SMOOTH with extra work on the lows, for the room boom", kStudio2P, kStudio2M},
    {"stacked compression: FET catches the peaks, then Opto smooths, then SMOOTH tames what sticks out (for more stages, click + on the chain tabs and add Dynamics 2)", kStudio3P, kStudio3M},
    {"added gentle Glue compression (bus style, low ratio) on Comp 2", kStudio4P, kStudio4M},
    {"caught the peaks with a fast compressor", kStudio5P, kStudio5M},
    {"switched to an aggressive FET (1176-style) compressor", kStudio6P, kStudio6M},
    {"switched to a smooth opto (LA-2A-style) compressor", kStudio7P, kStudio7M},
    {"switched to a tight VCA compressor", kStudio8P, kStudio8M},
    {"switched to a warm vari-mu (tube) compressor", kStudio9P, kStudio9M},
    {"set up serial compression (fast FET, then smooth opto)", kStudio10P, kStudio10M},
    {"made the attack faster", kStudio11P, kStudio11M},
    {"made the attack slower (more punch through)", kStudio12P, kStudio12M},
    {"made the release faster", kStudio13P, kStudio13M},
    {"made the release slower (less pumping)", kStudio14P, kStudio14M},
    {"raised the ratio", kStudio15P, kStudio15M},
    {"lowered the ratio", kStudio16P, kStudio16M},
    {"dipped the low-mids (around 300 Hz)", kStudio17P, kStudio17M},
    {"dipped the honky mids (around 900 Hz)", kStudio18P, kStudio18M},
    {"added body and chest", kStudio19P, kStudio19M},
    {"brought the presence forward", kStudio20P, kStudio20M},
    {"raised the low cut", kStudio21P, kStudio21M},
    {"rolled off the top end", kStudio22P, kStudio22M},
    {"added an expensive top-end sheen", kStudio23P, kStudio23M},
    {"added tape saturation", kStudio24P, kStudio24M},
    {"added tube saturation", kStudio25P, kStudio25M},
    {"added console saturation", kStudio26P, kStudio26M},
    {"added a slapback echo", kStudio27P, kStudio27M},
    {"made the echo ping-pong", kStudio28P, kStudio28M},
    {"set a dotted-eighth echo", kStudio29P, kStudio29M},
    {"set a quarter-note echo", kStudio30P, kStudio30M},
    {"made the reverb tail longer", kStudio31P, kStudio31M},
    {"made the reverb tail shorter", kStudio32P, kStudio32M},
    {"added pre-delay (the reverb starts after the word)", kStudio33P, kStudio33M},
    {"switched to a plate reverb", kStudio34P, kStudio34M},
    {"switched to a room reverb", kStudio35P, kStudio35M},
    {"added a Haas widening", kStudio36P, kStudio36M},
    {"made the width mono-safe", kStudio37P, kStudio37M},
    {"made it a megaphone / radio voice", kStudio38P, kStudio38M},
    {"made it intimate and close", kStudio39P, kStudio39M},
    {"set it up as an ad-lib (thinner, wider, more echo)", kStudio40P, kStudio40M},
    {"set it up as a background vocal (pushed back, wider, darker)", kStudio41P, kStudio41M},
    {"set it up as a lead vocal (centered, upfront, controlled)", kStudio42P, kStudio42M},
    {"made it a robot voice", kStudio43P, kStudio43M},
    {"turned on AUTO THROW (the last word of each line echoes)", kStudio44P, kStudio44M},
    {"switched to a Vocal Booth reverb", kStudio45P, kStudio45M},
    {"switched to a Dark Plate reverb", kStudio46P, kStudio46M},
    {"switched Comp 1 to the Peak type (fast, catches the very top)", kStudio47P, kStudio47M},
    {"switched Comp 1 to the Feedback type (smooth, vintage)", kStudio48P, kStudio48M},
    {"switched Comp 1 to the Diode type (gritty, grabs hard like an old console)", kStudio49P, kStudio49M},
    {"switched Comp 1 to Upward (lifts the quiet words, leaves the loud ones)", kStudio50P, kStudio50M},
    {"switched Comp 1 to Glue (bus style)", kStudio51P, kStudio51M},
    {"turned on the CLIPPER before the limiter (+3 dB push, medium-soft)", kStudio52P, kStudio52M},
    {"MIC MODELER: U87-style sound (pick the mic you used in the MIC MODELER panel)", kStudio53P, kStudio53M},
    {"MIC MODELER: C12-style sound (pick the mic you used in the MIC MODELER panel)", kStudio54P, kStudio54M},
    {"MIC MODELER: U47-style sound (pick the mic you used in the MIC MODELER panel)", kStudio55P, kStudio55M},
    {"MIC MODELER: 251-style sound (pick the mic you used in the MIC MODELER panel)", kStudio56P, kStudio56M},
    {"MIC MODELER: TLM103-style sound (pick the mic you used in the MIC MODELER panel)", kStudio57P, kStudio57M},
    {"MIC MODELER: C414-style sound (pick the mic you used in the MIC MODELER panel)", kStudio58P, kStudio58M},
    {"MIC MODELER: SM7B-style sound (pick the mic you used in the MIC MODELER panel)", kStudio59P, kStudio59M},
    {"MIC MODELER: RE20-style sound (pick the mic you used in the MIC MODELER panel)", kStudio60P, kStudio60M},
    {"MIC MODELER: ribbon-style sound (pick the mic you used in the MIC MODELER panel)", kStudio61P, kStudio61M},
    {"MIC MODELER: your USB mic's harsh top taken out", kStudio62P, kStudio62M},
    {"MIC MODELER: your laptop / phone mic's coloring taken out", kStudio63P, kStudio63M},
    {"MIC MODELER: your SM58's coloring taken out", kStudio64P, kStudio64M},
};

// The left side is a user's wording, the right side the word the phrase lists use. Replacement has
// to work on whole words: "verb" inside "reverb" would give "rereverb". No right side is also a
// left side, so one pass is enough. Some phrases contain a left-hand word themselves, such as
// "peak compressor" or "more verb", so the text as typed still matters beside the rewritten one.
constexpr Synonym kSynonyms[] = {
    {"compressor", "compression"},
    {"compressing", "compression"},
    {"comp", "compression"},
    {"dynamics", "compression"},
    {"equalizer", "eq"},
    {"equaliser", "eq"},
    {"eq'ing", "eq"},
    {"verb", "reverb"},
    {"reverbs", "reverb"},
    {"echoes", "echo"},
    {"vocals", "vocal"},
    {"auto tune", "autotune"},
    {"pitch correction", "autotune"},
    {"tuning", "tune"},
    {"de-esser", "de-ess"},
    {"deesser", "de-ess"},
    {"deess", "de-ess"},
    {"sibilance", "esses"},
    {"s's", "esses"},
    {"more wide", "wider"},
    {"widen", "wider"},
    {"make it wide", "wider"},
    {"thicken", "thicker"},
    {"fatten", "thicker"},
    {"fatter", "thicker"},
    {"brighten", "brighter"},
    {"darken", "darker"},
    {"warm up", "warmer"},
    {"warm it", "warmer"},
    {"dirtier", "grittier"},
};

}  // namespace

// Gives a read-only view of the table without copying it. The arrays and the string literals
// behind them last as long as the program, so callers may keep the span and the views inside it.
// Row order is table order.
std::span<const ChangeEntry> everyday_changes() { return kEveryday; }
// Kept apart from the everyday table, with which it shares some phrases: "boxy room" leads to the
// Room Remover there and to SMOOTH here. The order in which a caller searches the two tables
// therefore matters.
std::span<const ChangeEntry> studio_changes() { return kStudio; }
// Returns the pairs in table order, with the same lifetime as the two tables above. New phrases
// should use the right-hand wording, so that the other spellings reach them as well.
std::span<const Synonym> change_synonyms() { return kSynonyms; }

}  // namespace kavo::assistant
