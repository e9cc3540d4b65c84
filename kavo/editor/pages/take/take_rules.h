// The TAKE strip's rules, free of the GUI toolkit: what the preview and the WAV hold (OUT),
// where CAPTURE records (AT), the content hash that tells a WAV still matches the edits, the
// take folder and its numbered files, the play ranges, the texts the strip shows, the export
// worker and the melody export. Editor thread, except the worker's own steps.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/core/core_shared.h"
#include "kavo/dsp/chain_order.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/pages/take/take_state.h"

namespace kavo::editor {

inline constexpr std::uint64_t kOutAll = 0x3FFF;
inline constexpr std::uint8_t kAtInput = 255;
inline constexpr std::uint8_t kTuneCodeAt = 3;

// ---- OUT: the output sections ----

enum class TakeOutKind : std::uint64_t { vocal_only = 0, full_chain = 1, custom = 2 };
struct TakeOutput {
  TakeOutKind kind = TakeOutKind::vocal_only;
  std::uint64_t mask = 0;  // the effective mask: 0, 0x3FFF or the selection
  bool operator==(const TakeOutput&) const = default;
};
// Only the low 14 bits of a stored value count.
TakeOutput output_choice(std::uint64_t stored);
// "pe-out" as stored (0 when unreadable) and the choice it makes.
std::uint64_t stored_output_mask(const EditorState& st);
TakeOutput take_output_sections(const EditorState& st);

// The section pages in the fixed order the output text names them, each with its bit.
struct OutputPage {
  SectionKind kind;
  std::uint64_t bit;
};
const std::array<OutputPage, 13>& output_pages();
std::uint64_t output_bit_of(SectionKind kind);  // 0 for PITCH EDIT
// Page names whose bit is in the mask, page order, joined with " + ".
std::string output_sections_text(std::uint64_t mask);
// "OUT: VOCAL ONLY", "OUT: FULL CHAIN", "OUT: HARMONY" or "OUT: 3 SECTIONS".
std::string out_caption(const TakeOutput& out);
std::string out_help(const TakeOutput& out);

// ---- AT: the capture point ----

// The chain order cut before its first TUNE; empty when TUNE comes first or is missing.
std::vector<std::uint8_t> sections_before_tune(const dsp::ChainOrder& order);
std::vector<std::uint8_t> sections_before_tune(const EditorState& st);
// The stored point when it is one of the sections before TUNE, else INPUT.
std::uint8_t effective_capture_point(std::uint8_t stored, const std::vector<std::uint8_t>& before_tune);
std::uint8_t effective_capture_point(const EditorState& st);
// The name of a chain code for the capture point (codes above 13 read as 13).
std::string_view capture_code_name(std::uint8_t code);
// "INPUT" or "AFTER " and the section's name.
std::string capture_point_text(std::uint32_t code);
std::string at_caption(std::uint8_t effective);
// The sections a take captured after `point` holds already, as output bits by code: the chain
// from its start up to and including `point` (all of it when the point is not in the chain).
std::uint64_t sections_in_take(const dsp::ChainOrder& order, std::uint32_t point);

// ---- the hash, freshness and status ----

// The engine settings a render of the current state runs with (tempo, the fields, the
// overrides that put the edits in and keep capture off).
settings::Settings take_render_settings_now(const EditorState& st);
// SipHash-1-3 over what the rendered sound depends on; 0 without a shared record.
std::uint64_t take_content_hash(const EditorState& st);
bool take_exists(const analysis::SharedAnalysis& a);

struct ExportSeen {
  std::optional<std::filesystem::path> path;
  std::uint64_t hash = 0;
};
ExportSeen export_seen(const TakeExport& e);
bool export_fresh(const ExportSeen& e, bool take, std::uint64_t hash_now);
// "WAV ready", "edited since last WAV" or "not rendered".
std::string_view export_word(const ExportSeen& e, bool fresh);
// "take 3:07 · WAV ready", "take recorded at ... · CAPTURE again for ..." or "no take recorded yet".
std::string take_status_text(const analysis::SharedAnalysis& a, std::uint8_t effective_point, const ExportSeen& e,
                             bool fresh);

// ---- files ----

// USERPROFILE/Documents, else HOME, else the temporary folder, then "CT KAVO"/"Pitch Edit",
// created on every call; the temporary folder when it cannot be made.
std::filesystem::path pitch_edit_dir();
// "<stem> 001<ext>" ... "<stem> 9999<ext>" in `folder`: the first whose status cannot be read.
std::optional<std::filesystem::path> next_free_numbered(const std::filesystem::path& folder, std::string_view stem,
                                                        std::string_view ext);
std::string_view take_kind_word(TakeOutKind kind);
// The next numbered WAV of that kind, or the unnumbered one when 001 to 9999 are all taken.
std::filesystem::path next_take_path(TakeOutKind kind);

// ---- play ----

struct PreviewSpan {
  std::uint64_t start = 0, end = 0;
};
// A range in beats as song positions, with 50 ms before and 150 ms after.
PreviewSpan play_range_span(float rate, float tempo, float start_beats, float end_beats);
// From the view's left edge to the end, never more than 0.5 s before the take.
PreviewSpan play_from_view_span(std::uint64_t take_start, float take_rate, float view_left_beats, float tempo);
void play_range(core::CoreShared& shared, float start_beats, float end_beats);
void play_from_view(EditorState& st);

// ---- the export ----

// An export of this record is running: set on the editor thread before its worker starts,
// cleared by the worker as its last step.
bool take_rendering(const analysis::SharedAnalysis& a);

// Starts the render on its own thread unless one runs; `play_when_done` asks the strip to play
// it when it ends. Posts "Couldn't start the render ({})." when the thread cannot start.
void start_take_render(EditorState& st, bool play_when_done);
// Plays a range of the edited take: at once when the last render is fresh, else after a new one.
void play_edited_take(EditorState& st, float start_beats, float end_beats);
// The step after a render a play waited for: plays the asked range or from the view.
void play_after_render(EditorState& st, bool fresh);
// Asks every running render to stop and waits for them (the bundle's last deinit).
void stop_take_renders();

// ---- the melody ----

enum class MelodyTrigger : std::uint8_t { click, drag };
// Writes the take's melody as the next "CT KAVO Melody NNN.mid" in the take folder and tells
// the user; the file written, if any.
std::optional<std::filesystem::path> export_melody(EditorState& st, MelodyTrigger trigger);

// Opens the folder holding `path` (the path itself when it has none) with the desktop's handler.
void open_in_file_browser(const std::filesystem::path& path);

// ---- each frame ----

// The capture pages covering the next 12 s of the song, made before the audio thread needs them.
void prepare_capture_pages(analysis::SharedAnalysis& a, float host_beats, float host_tempo);

}  // namespace kavo::editor
