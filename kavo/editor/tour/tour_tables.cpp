// The two tours as constant data: every step's chapter, title, card text, highlight and what
// the editor shows for it. The texts talk to the singer, not to an engineer.
#include <array>
#include <span>
#include <string_view>

#include "kavo/editor/tour/tour.h"

namespace kavo::editor {
namespace {

using R = TourRegion;
using N = std::string_view;

// The helpers below pass these arrays on as std::span, which refers to the elements without
// copying them. They therefore need static storage and must stand above the tables, since a
// constexpr table cannot refer to a temporary. find_tour_anchor compares the names as they stand,
// case included, so when the anchor name of a control changes, its entry here has to change with
// it or the search returns no rectangle.
constexpr std::array<N, 1> kTracking{"TRACKING"};
// A fixed word for a control whose visible text follows the loaded preset, so the step can find it
// whatever preset is showing.
constexpr std::array<N, 1> kPresetName{"PRESET NAME"};
// One character each, so find_tour_anchor accepts only an anchor named exactly "A" or "B". With
// the prefix rule used for longer names, "A" would also take "AUTO" or "ASK ME AGAIN" if that came
// first in drawing order.
constexpr std::array<N, 2> kAb{"A", "B"};
constexpr std::array<N, 1> kMidiMap{"MIDI MAP"};
// An anchor name may be longer than the wanted one but not shorter: "SETTINGS" alone does not
// start with "SETTINGS GEAR" and is passed over.
constexpr std::array<N, 1> kGear{"SETTINGS GEAR"};
// Two names give one highlight: the search returns the rectangle enclosing both matches. If just
// one of them was drawn this frame, the result is that one's rectangle, not a failure.
constexpr std::array<N, 2> kUndoRedo{"UNDO", "REDO"};
constexpr std::array<N, 1> kBypass{"BYPASS"};
// Three characters is the shortest name matched by its start, because the exact rule needs fewer
// than 3. "MIC" therefore also finds an anchor called "MIC MODELER", and the first such anchor
// drawn wins.
constexpr std::array<N, 1> kMic{"MIC"};
constexpr std::array<N, 1> kQuick{"QUICK"};
// Mixed case on purpose of the lookup: "Hook" does not match an anchor named "HOOK". The highlight
// spans from the first scene found to the last, including whatever is drawn between them.
constexpr std::array<N, 4> kSceneNames{"Verse", "Hook", "Bridge", "Ad-Lib"};
// Matched by its start, so a longer name such as "AUTOTUNE" would qualify too. The table pairs it
// with scene_bar, which leaves out anchors that do not lie wholly inside that bar.
constexpr std::array<N, 1> kAuto{"AUTO"};
constexpr std::array<N, 1> kChain{"CHAIN"};
constexpr std::array<N, 1> kTemplates{"TEMPLATES"};
constexpr std::array<N, 1> kPerform{"PERFORM"};
constexpr std::array<N, 1> kMatch{"MATCH"};
// The prefix rule works in one direction: an anchor named "MIX" does not start with "MIXER", so
// this search skips it, while a search for "MIX" would accept "MIXER".
constexpr std::array<N, 1> kMixer{"MIXER"};
constexpr std::array<N, 1> kHistory{"HISTORY"};
// A single character, so it needs an exact match; a label that merely begins with a plus sign is
// not taken for the button that adds a copy.
constexpr std::array<N, 1> kPlus{"+"};
// Four characters match by prefix, so the button is still found if its anchor name carries a
// suffix after SAFE.
constexpr std::array<N, 1> kSafe{"SAFE"};
// The full two words are needed to tell this button apart: the shorter "CHAIN" would also accept
// any other anchor that begins with that word.
constexpr std::array<N, 1> kChainPresets{"CHAIN PRESETS"};
// "MIX" has three characters and so matches by prefix, which lets "MIXER" qualify as well. The
// step names output_panel as its region to keep the search among the output controls. The three
// matches merge into one box.
constexpr std::array<N, 3> kGainPanMix{"GAIN", "PAN", "MIX"};
// Both matching rules are at work here. "L", "R", "M" and "S" must match exactly, while "STEREO"
// and "MONO" match by prefix. If the single letters went by prefix, "M" could stop at "MONO" and
// "S" at "STEREO", whichever was drawn first, and the box around the six could miss a button.
constexpr std::array<N, 6> kMonitor{"L", "STEREO", "R", "M", "MONO", "S"};
// Ordinary words that other controls may carry too, so the table uses them together with
// output_panel and not on their own.
constexpr std::array<N, 3> kLimiter{"DRIVE", "CEILING", "RELEASE"};
// The start button reads "TOUR AT START: ON" or "TOUR AT START: OFF"; leaving the state out lets
// the prefix rule match either text. These controls belong to the settings popup, so the step that
// uses them also asks for settings to be shown.
constexpr std::array<N, 4> kTourQuestion{"CHAIN QUESTION", "ASK ME AGAIN", "TOUR AT START", "TAKE THE TOUR"};

// Value-initialised, so the defaults declared in TourTarget decide its kind. The first and last
// step of both tours use it, as their cards talk about the editor as a whole and point at no
// control.
constexpr TourTarget none() { return {}; }
// For steps that highlight a whole area; the list of names stays empty.
constexpr TourTarget region(R r) { return {TourTarget::Kind::region, r, {}}; }
// Initialisation goes by position, so a region has to be given before the names can follow;
// section_page fills that slot here. The span must refer to an array that outlives the table, as
// the constants above do.
constexpr TourTarget names(std::span<const N> n) { return {TourTarget::Kind::names, R::section_page, n}; }
// For names that can occur in more than one place. A / B is the clear case: the top bar has the
// pair, and by the tour's own text so does every section, so the name alone would not tell which
// one is meant.
constexpr TourTarget region_names(R r, std::span<const N> n) { return {TourTarget::Kind::region_names, r, n}; }

// The default TourShow, for steps that ask for neither a particular section nor the settings
// popup.
constexpr TourShow keep{};
// The section kind only fills the second field, as a settings step is not about a section; cleanup
// has no meaning here.
constexpr TourShow settings{TourShow::Kind::settings, SectionKind::cleanup};
// Section steps highlight the same section_page region, so this value is what sets one apart from
// the next. The kind has to agree with the step's title, or the card would describe one section
// while asking for another.
constexpr TourShow page(SectionKind k) { return {TourShow::Kind::section, k}; }

// Each row gives target, chapter, title, text and show by position. The size is fixed at 49: an
// extra row fails to compile, but a removed one leaves an empty step at the end unless the number
// is lowered too. Rows of one chapter stand together. The section chapters from CLEANUP to IMAGER
// take 15 rows for 14 sections because DYNAMICS has two. Neighbouring string literals join with
// nothing between them, so each piece of a text ends with its own space.
constexpr std::array<TourStep, 49> kFull{{
    {none(), "WELCOME", "THE FULL TOUR",
     "Every part of CT KAVO, in chapters: the top bar, input and macros, the screen, scenes, the chain, all 14 "
     "sections, output and Settings. NEXT / BACK (or the arrow keys) to move, the chapter name to jump. Takes about "
     "10 minutes.",
     keep},
    {names(kTracking), "TOP BAR", "TRACKING",
     "Switch this on while you record: the chain drops to its lowest latency so you hear yourself without a delay in "
     "the headphones. Turn it off again for mixing and the full quality comes back.",
     keep},
    {names(kPresetName), "TOP BAR", "PRESETS",
     "Click the name to browse every vocal preset by style, artist or mood; the arrows step to the previous or next "
     "one. A star after the name means you changed something since it was loaded.",
     keep},
    {region_names(R::top_bar, kAb), "TOP BAR", "A / B",
     "Two versions of your whole chain side by side. Set up A, switch to B and try something else, then flip between "
     "them while the track plays and keep the one that sits better.",
     keep},
    {names(kMidiMap), "TOP BAR", "MIDI MAP",
     "Link knobs and buttons to your controller. Turn MIDI MAP on, click a control, then move a knob or press a pad on "
     "your controller; click MIDI MAP again when you are done.",
     keep},
    {names(kGear), "TOP BAR", "SETTINGS",
     "Tuner latency, quality (oversampling), level match, export quality, text size, color themes, the CPU meter per "
     "section, and the tour.",
     keep},
    {names(kUndoRedo), "TOP BAR", "UNDO / REDO",
     "Every change you make, knob turns and preset loads alike, is remembered. UNDO steps back one change, REDO steps "
     "forward again, so trying things out never costs you a sound you liked.",
     keep},
    {names(kBypass), "TOP BAR", "BYPASS",
     "Hear your raw voice without any processing, at the same level, to check that the chain really makes it better. "
     "Click again to bring the whole chain back.",
     keep},
    {region(R::input_panel), "INPUT", "INPUT",
     "Everything that happens before the chain: the input level going in, its meter and the gate. Sing your loudest "
     "line and set the level so the meter stays out of the red.",
     keep},
    {names(kMic), "INPUT", "MIC MODELER",
     "Tell CT KAVO which microphone you sing into and which one you would like to sound like; the modeler reshapes "
     "the tone of your mic towards the one you picked.",
     keep},
    {region(R::macro_band), "INPUT", "MACROS",
     "Big knobs that each move many controls at once, like more air, more punch or more space. Turn one and the whole "
     "chain follows, so you can shape the sound without opening a single section.",
     keep},
    {region(R::pitch_left), "SCREEN", "PITCH SCREEN",
     "Your voice drawn as a line over the notes of the scale: the raw pitch and the tuned pitch together. Watch it "
     "while you sing to see how close you land and how hard the tuner works.",
     keep},
    {region(R::pitch_right), "SCREEN", "KAVO ASSIST",
     "Ask for a sound in your own words, like darker, more autotune or a key, and the assistant sets the chain for "
     "you. It can also listen to your voice and suggest where to start.",
     keep},
    {names(kQuick), "SCENES", "QUICK",
     "QUICK swaps the chain for a short page of the few controls that matter most. Switch back to FULL whenever you "
     "want every section and every knob again.",
     keep},
    {names(kSceneNames), "SCENES", "SCENES",
     "Four snapshots of the whole chain for the parts of a song: Verse, Hook, Bridge and Ad-Lib. Set each one up once, "
     "then click a scene to switch the sound in one move.",
     keep},
    {region_names(R::scene_bar, kAuto), "SCENES", "AUTO",
     "With AUTO on, the scenes change by themselves as the song moves from part to part, so the hook gets its own "
     "sound without you touching anything while you record.",
     keep},
    {names(kChain), "SCENES", "CHAIN (SCENES)",
     "CHAIN LINK decides what a scene carries: switched on, each scene also brings its own section order and "
     "copies; switched off, scenes change the settings and leave your chain as it is.",
     keep},
    {names(kTemplates), "SCENES", "TEMPLATES",
     "Ready-made sets of scenes for common kinds of songs. Pick one to fill all four scenes at once, then adjust each "
     "scene to your own voice.",
     keep},
    {names(kPerform), "SCENES", "PERFORM",
     "A stage view with big pads and only the controls you need live: trigger effects, throws and scenes while you "
     "sing, without hunting through the sections.",
     keep},
    {names(kMatch), "SCENES", "MATCH",
     "Play a reference vocal you love and CT KAVO listens to it, then moves the tone of your chain towards it. You "
     "keep "
     "every knob afterwards to take it further or back.",
     keep},
    {names(kMixer), "SCENES", "MIXER",
     "Every section's level and dry / wet in one view, like faders on a desk. Balance how much each part of the chain "
     "adds without opening the sections one by one.",
     keep},
    {names(kHistory), "SCENES", "HISTORY",
     "The list of every change you made, newest first. Click any line to go back to how the chain sounded at that "
     "moment; nothing after it is lost until you change something new.",
     keep},
    {region(R::chain_strip), "THE CHAIN", "THE CHAIN TABS",
     "One tab for every section, in the order your voice flows through them. Click a tab to open that section "
     "below to see all of its controls and its presets.",
     keep},
    {region_names(R::chain_strip, kPlus), "THE CHAIN", "+ (ADD A COPY)",
     "Adds a second copy of a section to the chain, such as another EQ or another delay with its own settings. Each "
     "copy gets its own tab and can be removed again.",
     keep},
    {region_names(R::chain_strip, kSafe), "THE CHAIN", "SAFE",
     "A panic button for the stage: one click takes every section copy, parallel stage and section option out of "
     "the sound at once. Click again and they all come back exactly as they were.",
     keep},
    {region_names(R::chain_strip, kChainPresets), "THE CHAIN", "CHAIN PRESETS & CHAIN MORPH",
     "The three-line button after the tabs: load a ready-made order or PRO chain, or save the order, copies and "
     "settings of the whole chain as your own and load it in any song. Its CHAIN MORPH row stores two chains as A "
     "and B and blends smoothly from one to the other.",
     keep},
    {region(R::section_page), "THE CHAIN", "EVERY SECTION'S HEADER",
     "Each section has: the power button, SOLO (hear only what it does), its own PRESETS (4,300+ in all, with NEW "
     "folders), A / B, the lock (keeps it when presets change), and DRY / WET. Hover any control for an explanation "
     "at the bottom.",
     page(SectionKind::eq)},
    {region(R::section_page), "CLEANUP", "CLEANUP",
     "The first stop for your voice: takes out rumble, room noise, clicks and breaths before anything else. The "
     "cleaner "
     "the start, the better every section after it sounds.",
     page(SectionKind::cleanup)},
    {region(R::section_page), "EQ", "EQ",
     "Shapes the tone of your voice: take out mud or harshness, add warmth or air. Drag the points on the curve, or "
     "pick a preset to start from and adjust by ear.",
     page(SectionKind::eq)},
    {region(R::section_page), "DYNAMICS", "DYNAMICS: COMPRESSORS",
     "Evens out loud and quiet words so every line sits at the front of the mix. Pick a compressor style, then set how "
     "hard it works with the threshold and ratio.",
     page(SectionKind::dynamics)},
    {region(R::section_page), "DYNAMICS", "DYNAMICS: MULTIBAND & RIDER",
     "Multiband tames only the part of the sound that gets out of hand, like sharp S sounds or boomy lows. The rider "
     "turns your level up and down for you, word by word.",
     page(SectionKind::dynamics)},
    {region(R::section_page), "TUNE", "TUNE",
     "Pitch correction: pick the key and scale, then choose how fast notes snap, from a gentle natural touch to the "
     "hard robotic effect. The pitch screen above shows what it does.",
     page(SectionKind::tune)},
    {region(R::section_page), "HARMONY", "HARMONY",
     "Adds harmony voices that follow your singing in the key you set. Choose how many voices, their intervals, and "
     "where they sit left and right around you.",
     page(SectionKind::harmony)},
    {region(R::section_page), "PITCH EDIT", "PITCH EDIT",
     "Fix single notes by hand: capture a take, then drag each note to the pitch you meant; its own vibrato stays. "
     "For the lines the automatic tuner cannot get right.",
     page(SectionKind::pitch_edit)},
    {region(R::section_page), "TONE", "TONE",
     "Colour and character: saturation for warmth and grit, exciters for presence. A little makes a voice feel close "
     "and expensive; a lot turns it into an effect.",
     page(SectionKind::tone)},
    {region(R::section_page), "KAVO ARP", "KAVO ARP",
     "Turns a held note of your voice into a rhythmic pattern of notes in time with the song. Pick a pattern and a "
     "rate, and sing one note to hear the whole run.",
     page(SectionKind::kavo_arp)},
    {region(R::section_page), "FX", "FX",
     "Creative effects for your voice, from chorus and flanger to filters and lo-fi. Use them lightly for movement, or "
     "push them for a sound that stands out in the hook.",
     page(SectionKind::fx)},
    {region(R::section_page), "RACK", "RACK",
     "A free rack of modules you put together yourself, in any order. Add the pieces you want, tweak each one, and "
     "save the rack as a preset for the next song.",
     page(SectionKind::rack)},
    {region(R::section_page), "DOUBLER", "DOUBLER",
     "Makes one take sound like several: copies of your voice slightly shifted in time and pitch, spread left and "
     "right. Great for wide hooks without singing them twice.",
     page(SectionKind::doubler)},
    {region(R::section_page), "DELAY", "DELAY",
     "Echoes of your voice in time with the song. Set the rhythm and how many repeats you hear, and filter them so "
     "they stay behind the voice instead of fighting it.",
     page(SectionKind::delay)},
    {region(R::section_page), "REVERB", "REVERB",
     "Puts your voice in a space, from a small room to a huge hall. Set the size and length, and how much of it you "
     "hear; less is often more on a lead vocal.",
     page(SectionKind::reverb)},
    {region(R::section_page), "IMAGER", "IMAGER",
     "Controls how wide your voice sounds, from a focused centre to spread across the speakers. Keep the lead centred "
     "and let doubles and effects take the sides.",
     page(SectionKind::imager)},
    {region_names(R::output_panel, kGainPanMix), "OUTPUT", "OUTPUT GAIN, PAN, MIX",
     "The last stop: GAIN sets the level leaving CT KAVO, PAN places your voice left or right, and MIX blends the "
     "whole chain with your dry voice.",
     keep},
    {region(R::output_panel), "OUTPUT", "METERS & LOUDNESS",
     "The meters show the level leaving CT KAVO and how loud it sounds over time. Keep an eye on them so the vocal "
     "sits at a steady level and never clips.",
     keep},
    {region_names(R::output_panel, kMonitor), "OUTPUT", "MONITOR",
     "Listen to the output in different ways: the left or right side only, stereo, mono, or only the middle or the "
     "sides. Only what you hear changes, never the sound you export.",
     keep},
    {region_names(R::output_panel, kLimiter), "OUTPUT", "LIMITER",
     "Catches the loudest peaks at the very end so nothing goes over the ceiling. DRIVE pushes into it for more "
     "loudness, RELEASE sets how fast it lets go.",
     keep},
    {region(R::section_page), "SETTINGS", "SETTINGS",
     "The settings popup, opened from the gear. Here you choose the color theme and text size, set the quality and "
     "latency of the processing, and watch how much CPU each section takes.",
     settings},
    {names(kTourQuestion), "SETTINGS", "TOUR & CHAIN QUESTION",
     "TAKE THE TOUR runs this tour again. TOUR AT START turns the tour on or off when CT KAVO opens. CHAIN QUESTION "
     "brings back the KEEP YOUR CHAIN? question when you load a preset.",
     settings},
    {none(), "DONE", "THAT'S EVERYTHING",
     "You've seen every part of CT KAVO. Hover anything for a reminder, ask KAVO ASSIST in your own words, and enjoy. "
     "Corvane Tide.",
     keep},
}};

// One opening step, eight QUICK steps and one closing step. The eight each highlight a different
// region and use no control names, so none of them depends on the anchor list. As every step uses
// keep, THE SECTION describes whichever section is open and its text must fit all of them. The
// macro knobs get no step of their own; the INPUT AND MACROS card mentions them. As above, the
// size must change together with the rows.
constexpr std::array<TourStep, 10> kQuickTour{{
    {none(), "WELCOME", "WELCOME TO CT KAVO",
     "A whole vocal chain in one plug-in. Pick the QUICK tour (1 minute) or the FULL tour (every tab and button). "
     "SKIP any time.",
     keep},
    {region(R::top_bar), "QUICK", "PRESETS, A / B, UNDO",
     "Click the preset name to pick a sound for your voice. A / B keeps two versions to compare, and UNDO takes back "
     "any change you did not like.",
     keep},
    {region(R::input_panel), "QUICK", "INPUT AND MACROS",
     "Set your input level here so the meter stays out of the red. The macro knobs below each move many controls at "
     "once for quick changes to the whole sound.",
     keep},
    {region(R::pitch_left), "QUICK", "PITCH",
     "Your voice drawn over the notes of the scale, before and after tuning. Watch it while you sing to see how close "
     "you land on each note.",
     keep},
    {region(R::pitch_right), "QUICK", "KAVO ASSIST",
     "Tell the assistant what you want in your own words, like darker, brighter or more autotune, and it sets the "
     "chain for you.",
     keep},
    {region(R::scene_bar), "QUICK", "SCENES",
     "Snapshots of the whole chain for the parts of a song, such as verse and hook. Click a scene to switch the sound "
     "in one move.",
     keep},
    {region(R::chain_strip), "QUICK", "THE CHAIN",
     "One tab for every section your voice passes through, in order. Click a tab to open that section below and "
     "shape it.",
     keep},
    {region(R::section_page), "QUICK", "THE SECTION",
     "The controls of the open section. Each has its own PRESETS, A / B, a lock, and DRY / WET. Hover anything and the "
     "bar at the very bottom explains it.",
     keep},
    {region(R::output_panel), "QUICK", "OUTPUT",
     "The level leaving CT KAVO, its meters and the limiter at the very end. Keep the meters steady and out of the red "
     "and your vocal is ready for the mix.",
     keep},
    {none(), "DONE", "YOU'RE READY",
     "Hover anything for a quick explanation, or ask KAVO ASSIST. Take the FULL tour any time: Settings > TAKE THE "
     "TOUR.",
     keep},
}};

}  // namespace

// Returns a view of constant data with static storage, so callers may hold it for the life of the
// program and read it from any thread.
std::span<const TourStep> full_tour() { return kFull; }
// The two tables share no numbering: index 20 is a valid step of the full tour but lies past the
// end of this one, whose last index is 9. A position has to be checked against the table it is
// used with.
std::span<const TourStep> quick_tour() { return kQuickTour; }

}  // namespace kavo::editor
