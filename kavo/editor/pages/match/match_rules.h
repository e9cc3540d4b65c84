// The MATCH page without the GUI toolkit: its tabs and the one capture they share, BEAT
// POCKET's readings, and REFERENCE MATCH's steps, stored reference, loader and match.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "clap/param_setter.h"
#include "kavo/analysis/profile.h"
#include "kavo/analysis/profile_json.h"
#include "kavo/analysis/shared_analysis.h"
#include "kavo/editor/pages/match/match_state.h"

namespace kavo::editor {
struct EditorState;
}

namespace kavo::editor::match {

MatchPageState& page(EditorState& st);

// ---- the page and its capture ----

inline constexpr std::array<std::string_view, 3> kTabNames{"LISTEN & SET", "REFERENCE MATCH", "BEAT POCKET"};

// Points the engine's voice analyzer at `tap` (1 input, 2 sidechain, 3 output) and remembers
// where the publications stood; replaces any capture.
void start_capture(EditorState& st, std::uint8_t tap);
// Switches the analyzer off; nothing when no capture runs.
void stop_capture(EditorState& st);
// The live profile of the running capture once the engine has published twice since it
// started; none before, or when no capture runs.
std::optional<analysis::Profile> capture_snapshot(const EditorState& st);

// A capture the frame switched off while the page was closed (another page covered it, or
// the scene bar's MATCH closed it) is forgotten, so the page does not wait on it.
void forget_ended_capture(EditorState& st);
// A click on tab `tab`: another tab is selected and any capture stops; the selected one does
// nothing.
void select_tab(EditorState& st, int tab);
// CLOSE: the page closes and any capture stops.
void close_match(EditorState& st);

// ---- BEAT POCKET ----

inline constexpr std::string_view kPocketText =
    "Keeps your words on top of the beat: wherever the beat covers your voice, CT KAVO lifts just that part of "
    "your vocal, only while it is covered.";
inline constexpr std::string_view kBeatListening = "Beat on the sidechain: listening";
inline constexpr std::string_view kNoBeat = "No beat on the sidechain yet";
inline constexpr std::string_view kDawHint =
    "In your DAW: send the beat's track to CT KAVO's sidechain input in your DAW (each DAW has a sidechain or "
    "side-chain input setting for the plug-in).";
inline constexpr std::string_view kPocketOff = "switch BEAT POCKET on";
inline constexpr std::size_t kBeatScanSamples = 2048;

// A sidechain is there and one of its newest samples (at most 2048 looked at) is above 1e-4.
bool beat_present(const analysis::SharedAnalysis& a);
// "200", "400", "800", "1.6k", "3.2k", "6.4k".
std::string pocket_band_label(std::size_t band);
// "+2.5 dB"; a negative lift reads +0.0 dB.
std::string lift_text(float lift_db);
// How far a band's bars fill their column, 0..1: the cover against 18 dB, the lift against the
// Max Lift (never below 0.5 dB).
float cover_fill(float cover_db);
float lift_fill(float lift_db, float max_lift_db);

// ---- REFERENCE MATCH ----

inline constexpr std::string_view kMatchIntro =
    "Make your vocal sit like a record you love: CT KAVO compares the two and moves your tone, compression, reverb "
    "and width toward it.";
inline constexpr std::string_view kChooserPrompt = "Choose a reference vocal (WAV)";
inline constexpr std::string_view kOpenHover =
    "Pick a WAV of the vocal you want to sound like. An acapella or vocal stem works best: a full song has the beat "
    "in it too. 16/24-bit or 32-bit float WAV.";
inline constexpr std::string_view kSidechainHover =
    "Play a reference acapella on another track that is routed to CT KAVO's sidechain input in your DAW. CT KAVO "
    "listens for about 30 seconds of voice.";
inline constexpr std::string_view kSidechainStart =
    "Play the reference acapella into CT KAVO's sidechain now (about 30 seconds of voice).";
inline constexpr std::string_view kSidechainShort =
    "Not enough voice reached the sidechain yet (CT KAVO needs at least 3 seconds).";
inline constexpr std::string_view kVocalHover =
    "Press LISTEN, then play your vocal in your DAW. CT KAVO hears it through your whole chain, so the match starts "
    "from how you sound right now.";
inline constexpr std::string_view kVocalStart =
    "Play your vocal in your DAW now: CT KAVO listens to it through your whole chain (about 15 seconds of voice).";
inline constexpr std::string_view kVocalShort =
    "CT KAVO needs at least 3 seconds of your voice. Play a bit more and try again.";
inline constexpr std::string_view kGotVocalNoRef =
    "Got your vocal. Now pick a reference in step 1: CT KAVO matches as soon as it has one.";
inline constexpr std::string_view kGotVocalMatching = "Got your vocal: matching it now.";
inline constexpr std::string_view kMatchReadyHover =
    "Moves your sound toward the reference: tone always, plus the parts switched on above. UNDO puts everything "
    "back.";
inline constexpr std::string_view kMatchNotReadyHover =
    "First choose a reference (step 1) and let CT KAVO hear your vocal (step 2).";
inline constexpr std::string_view kFlatHover = "Sets every Match EQ band back to 0 dB.";
inline constexpr std::string_view kFaderHelp =
    "drag to fine-tune this Match EQ band \u00b7 double-click = type a value (d = 0 dB)";
inline constexpr std::string_view kNoFile = "No file chosen.";
inline constexpr std::string_view kNoChooser = "No file chooser on this desktop: type the WAV's path and press Enter.";
inline constexpr std::string_view kSidechainName = "Sidechain capture";
inline constexpr std::array<float, 12> kMatchBandHz{100,  160,  250,  400,  630,   1000,
                                                    1600, 2500, 4000, 6300, 10000, 14000};

// The stored reference; none when "match-ref" holds null or anything that is not a
// [name, profile] pair.
std::optional<analysis::MatchRef> stored_reference(const EditorState& st);
void store_reference(EditorState& st, const analysis::MatchRef& ref);

// The loader's body: chooses (or takes the typed path), reads and analyses, then leaves one
// result in the slot.
void reference_wav_thread(std::shared_ptr<ReferenceLoadSlot> slot, std::optional<std::filesystem::path> typed);
// The reference's name: the file's stem, "Reference" when there is none.
std::string reference_name(const std::filesystem::path& path);

// OPEN WAV... (or Enter in the path field with `typed`): starts the loader unless one runs.
void open_wav_click(EditorState& st, std::optional<std::filesystem::path> typed = std::nullopt);
// Takes the loader's result, if any, into the message, the stored reference or the path field.
void poll_loader(EditorState& st);
// The running capture's automatic end; true when the match is triggered.
bool poll_reference_capture(EditorState& st, const std::optional<analysis::MatchRef>& ref);
// FROM SIDECHAIN / STOP CAPTURE.
void sidechain_click(EditorState& st);
// LISTEN / STOP of step 2; true when the match is triggered.
bool vocal_click(EditorState& st, const std::optional<analysis::MatchRef>& ref);
// Whether a stored reference that the last match did not use should be matched now.
bool auto_trigger(const MatchPageState& m, const std::optional<analysis::MatchRef>& ref);

// The match: one undo step, the twelve Match EQ bands, and what the switches allow.
void run_match(EditorState& st, ctclap::ParamSetter& setter, const analysis::MatchRef& ref,
               const analysis::Profile& own);
// FLAT: one undo step, every band at 0 dB.
void flat_bands(EditorState& st, ctclap::ParamSetter& setter);
// "100" .. "630", "1k", "1.6k" .. "14k".
std::string match_band_label(std::size_t band);
// A profile's level at f, between its third-octave bands.
float band_level_at(const analysis::Profile& p, float f);
// The Match EQ's curve at f from the twelve effective gains.
float match_curve_at(const std::array<float, 12>& gains, float f);

}  // namespace kavo::editor::match
