// The QUICK view without the GUI toolkit: its texts, the FULL / QUICK switch, AUTO THROW's
// steps, LISTEN & SET's page change, and BUILD HOOK with the HOOK scene it stores a few
// frames later. The six move knobs themselves are host parameters the audio side applies
// (kavo/core/macros.h), whose table also names them here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "clap/param_setter.h"
#include "kavo/editor/section_presets/library.h"
#include "kavo/params/param_ref.h"

namespace kavo::editor {

struct EditorState;

// ---- texts ----

inline constexpr std::string_view kQuickSubtitle =
    "Six big moves for the whole chain \u00b7 50 = your sound as it is \u00b7 a section tab (or FULL VIEW) goes back";
inline constexpr std::string_view kFullViewHelp = "Back to the full view (every section's controls)";
inline constexpr std::string_view kQuickSwitchHelp =
    "QUICK view: six big knobs (Tune, Clean, Space, Width, Stack, Arp), AUTO THROW, AUTO KEY and BUILD HOOK on one "
    "page. Your controller's knobs move them right away.";
inline constexpr std::string_view kAutoThrowHelp =
    "AUTO THROW: the last word of each line goes into an echo, a wash, or both, on the beat. Click to step Off > "
    "Echo > Wash > Echo + Wash (more in the DELAY tab).";
inline constexpr std::string_view kBuildHookHelp =
    "BUILD HOOK: turns this sound into a hook stack (wide doubles, a 3rd and 5th, an octave under, echo throws, "
    "voice chords on the last bar of 4) and saves it as the HOOK scene. Your verse stays in its scene. UNDO takes "
    "it back.";
inline constexpr std::string_view kListenSetHelp =
    "LISTEN & SET: sing for a few seconds and CT KAVO sets the whole chain for your voice";
inline constexpr std::string_view kControllerHeading = "YOUR CONTROLLER";
inline constexpr std::string_view kControllerText =
    "knobs 1-6 move these six right away (CC 21-26 or 70-75), knobs 7-8 = Macro 1 / 2. Links you make in MIDI MAP "
    "win.";

// The FULL / QUICK switch's label: "FULL" while the QUICK view is open.
std::string_view view_switch_label(bool quick_open);
void toggle_quick_view(EditorState& st);

// ---- AUTO THROW ----

inline constexpr std::array<std::string_view, 4> kAutoThrowNames{"Off", "Echo", "Wash", "Echo + Wash"};
// "AUTO THROW: " and the upper-cased name of the value, rounded and kept within 0..3 (NaN: Off).
std::string auto_throw_label(double value);
// One undo step, "athrow" to the next of the four, and the delay switched on unless the step
// lands on Off. Nothing without an "athrow" parameter.
void auto_throw_click(ctclap::ParamSetter& setter, EditorState& st);

// ---- LISTEN & SET ----

// The QUICK view closes and MATCH opens on its LISTEN & SET tab.
void open_listen_and_set(EditorState& st);

// ---- BUILD HOOK ----

struct HookValue {
  params::ParamRef id;
  float plain;
};
inline constexpr std::size_t kHookValueCount = 27;
// The hook stack, applied in this order: the doubler with two voices panned wide, TUNE on, two
// harmony voices a 3rd and a 5th away, the octave under, and the delay with AUTO THROW on Echo.
inline constexpr std::array<HookValue, kHookValueCount> kHookValues{{
    {"dbl_on", 1}, {"dbl", 35},      {"von_1", 1},    {"vpan_1", -80}, {"vdel_1", 14},  {"vdet_1", 7},
    {"von_2", 1},  {"vpan_2", 80},   {"vdel_2", 19},  {"vdet_2", -7},  {"t_on", 1},     {"h_on", 1},
    {"hmode", 1},  {"hmix", 50},     {"hon_1", 1},    {"hint_1", 2},   {"hpan_1", -40}, {"hlev_1", -10},
    {"hon_2", 1},  {"hint_2", 4},    {"hpan_2", 40},  {"hlev_2", -11}, {"octdn", 25},   {"dly_on", 1},
    {"athrow", 1}, {"athrowlv", 60}, {"athrowev", 0},
}};
// The arp style that plays voice chords under the hook, and what the hook changes after it.
inline constexpr std::string_view kHookArpStyle = "Voice Chords Pop";
inline constexpr std::array<HookValue, 3> kHookArpValues{{{"arp_on", 1}, {"arpmix", 40}, {"arpbars", 2}}};
// Frames between the click and the HOOK slot's write: the parameters written at the click
// have reached the host by then.
inline constexpr std::uint8_t kHookCountdown = 6;

inline constexpr std::array<std::string_view, 4> kSceneTitles{"VERSE", "HOOK", "BRIDGE", "AD-LIB"};
// The notice after the click; `scene` is the scene that keeps the sound (HOOK names VERSE).
std::string hook_notice(std::size_t scene);

// The click: one undo step; the current scene's slot (unless it is HOOK) keeps the sound as it
// was; the hook values, the arp style (skipped when `arp_style` is null) and the arp's level and
// bars; the harmony voices placed in the room; "scene" to HOOK; the countdown to the HOOK slot.
void build_hook(ctclap::ParamSetter& setter, EditorState& st, const section_presets::ArpStyle* arp_style);
// The same with the arp style of the built-in table.
void build_hook(ctclap::ParamSetter& setter, EditorState& st);

// Every frame: counts down and, on reaching 0, stores the present sound as the HOOK slot.
// Returns the frames still to go.
std::uint8_t commit_hook_scene(EditorState& st);

}  // namespace kavo::editor
