// EditorState: the one record of an open CT KAVO editor window, rebuilt on every open.
//
// It links the instance (parameter set, persisted-field cells of the main and copy sets, the
// record shared with the audio thread) and holds what the frame and the pages work with.
// Only the editor thread touches it, for the length of a frame; nothing here includes the GUI
// toolkit, so the open and the repaint rule are tested without a window.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "clap/param.h"
#include "kavo/core/persisted_fields.h"
#include "kavo/analysis/profile.h"
#include "kavo/core/core_shared.h"
#include "kavo/editor/assist/assist_types.h"
#include "kavo/editor/control_menu/control_menu_state.h"
#include "kavo/editor/custom_colors_state.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/help_registry.h"
#include "kavo/editor/pitch_strip/pitch_rules.h"
#include "kavo/editor/rect.h"
#include "kavo/editor/text_fit.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/widget_memory.h"
#include "kavo/modulation/mod_config.h"
#include "kavo/params/vocal_params.h"
#include "kavo/presets/library_records.h"
#include "records/record.h"

namespace kavo::editor {

struct FrameEntries;
struct FactoryCatalogue;

using EditorClock = std::chrono::steady_clock;

// The editor's section page number.
enum class SectionKind : std::uint8_t {
  cleanup = 0,
  eq = 1,
  dynamics = 2,
  tune = 3,
  harmony = 4,
  tone = 5,
  fx = 6,
  rack = 7,
  doubler = 8,
  delay = 9,
  reverb = 10,
  imager = 11,
  kavo_arp = 12,
  pitch_edit = 13,
};

// The hover card of a control: its name, its value as text, its help and how to operate it.
struct HoverCard {
  std::string title;
  std::string badge;
  std::string body;
  std::string footer;
};

// One line of the assistant's chat: kind 0 is the assistant speaking.
struct ChatLine {
  std::uint8_t kind = 0;
  std::string text;
};

inline constexpr std::string_view kAssistantGreeting =
    "Hey! Pick a style from the presets, or tell me what to change \u2014 \"darker\", \"more autotune\", "
    "\"sound like Toronto R&B\", \"key of F# minor\".";

// The message a failed frame leaves on the status line.
inline constexpr std::string_view kFrameFailureMessage =
    "That page hit a problem and was closed so your session keeps running. "
    "If it happens again, please tell us which page you had open.";
inline constexpr double kFrameFailureSeconds = 10.0;

// The rectangles the frame stores each frame for the tour and the floating windows.
struct StoredRects {
  StoredRect top_bar, input_panel, output_panel, pitch_strip, scene_bar, chain_strip, under_strip, section_area;
};

// A section copy: its copyable kind (EQ, DYNAMICS, TONE, FX, RACK, DELAY, REVERB) and number 0..3.
struct CopyRef {
  std::uint8_t copy_kind = 0;
  std::uint8_t copy_number = 0;
  bool operator==(const CopyRef&) const = default;
};

struct UpdateNotice {
  std::string version;
  std::string notes;
};

// A value being typed into a knob: the text, the toolkit identity of the widget it belongs to
// and whether the field has been given the keyboard focus yet.
struct ValueEntry {
  std::string text;
  std::uint32_t widget = 0;
  bool focus_given = false;
};

// A ring that keeps the newest `capacity` points.
template <class T>
class Ring {
 public:
  Ring() = default;
  explicit Ring(std::size_t capacity) : capacity_(capacity) { items_.reserve(capacity); }
  void push(T v) {
    if (capacity_ == 0) return;
    if (items_.size() < capacity_) {
      items_.push_back(std::move(v));
    } else {
      items_[head_] = std::move(v);
      head_ = (head_ + 1) % capacity_;
    }
  }
  std::size_t size() const { return items_.size(); }
  std::size_t capacity() const { return capacity_; }
  // Oldest first.
  const T& operator[](std::size_t i) const { return items_[(head_ + i) % items_.size()]; }
  // Forgets the oldest point without giving back the room.
  void drop_oldest() {
    if (items_.empty()) return;
    std::rotate(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_), items_.end());
    head_ = 0;
    items_.erase(items_.begin());
  }

 private:
  std::vector<T> items_;
  std::size_t capacity_ = 0;
  std::size_t head_ = 0;
};

// One frame of the CLEANUP activity graph.
struct CleanupPoint {
  float level_db = 0.0f;  // what the gate hears
  float openness = 0.0f;  // 0 closed .. 1 open
  float gain_db = 0.0f;   // the leveler's gain
};

// What the editor is linked to: shared with the audio thread and the plug-in object, so
// each is held by reference count and outlives the window.
struct EditorLinks {
  std::shared_ptr<params::VocalParams> params;
  std::array<std::shared_ptr<FieldCell>, kFieldCount> fields{};
  std::array<std::array<std::shared_ptr<FieldCell>, kFieldCount>, kFieldCopyCount> copy_fields{};
  std::shared_ptr<core::CoreShared> shared;
};

// The links of a plug-in instance's parameter set, fields and shared record.
EditorLinks editor_links(std::shared_ptr<params::VocalParams> params, const VocalFields& fields,
                         std::shared_ptr<core::CoreShared> shared);

// ---- typed access to a persisted cell -------------------------------------------------------

// The cell's value read as its record type; none when the cell is missing or poisoned or its
// text does not read.
template <class T>
std::optional<T> read_cell(const FieldCell* cell) {
  if (cell == nullptr || cell->poisoned()) return std::nullopt;
  auto v = cell->with_read([](const std::string& text) { return ct::records::read_json<T>(text); });
  if (!v) return std::nullopt;
  return std::move(*v);
}

// The compact text of a value; none when it holds a float that is not finite, whose text
// (null) would no longer read as the value.
template <class T>
std::optional<std::string> compact_text(const T& v) {
  std::string out;
  ct::records::Writer w(out, false);
  ct::records::Codec<T>::write(w, v);
  if (w.wrote_non_finite()) return std::nullopt;
  return out;
}

// Reads the value, lets `change` edit it and writes it back, all under the write lock.
// Skipped (false) when the cell is missing or poisoned, its text does not read, or the
// changed value would not read back: the cell keeps a value it can give again.
template <class T, class F>
bool edit_cell(FieldCell* cell, F&& change) {
  if (cell == nullptr || cell->poisoned()) return false;
  bool done = false;
  cell->edit([&](std::string& text) {
    auto v = ct::records::read_json<T>(text);
    if (!v) return;
    change(*v);
    auto out = compact_text(*v);
    if (!out) return;
    text = std::move(*out);
    done = true;
  });
  return done;
}

struct EditorState;

// The one aggregate of the pages' own records, defined where it is built (page_states.cpp),
// so that a change to one page's record recompiles that page and not the editor.
struct PageStates;
struct PageStatesDelete {
  void operator()(PageStates* p) const noexcept;
};
using PageStatesPtr = std::unique_ptr<PageStates, PageStatesDelete>;
PageStatesPtr new_page_states();

// The record `Record` of this editor's page (EqPageState, HarmonyPageState, ...); every record
// the aggregate holds has one.
template <class Record>
Record& page_state(EditorState& st);
template <class Record>
const Record& page_state(const EditorState& st);

struct EditorState {
  // ---- links ----
  std::shared_ptr<params::VocalParams> params;
  std::array<std::shared_ptr<FieldCell>, kFieldCount> fields{};
  std::array<std::array<std::shared_ptr<FieldCell>, kFieldCount>, kFieldCopyCount> copy_fields{};
  std::shared_ptr<core::CoreShared> shared;
  std::vector<std::pair<std::string, ctclap::Param*>> param_list;
  std::string copy_prefix;
  std::optional<CopyRef> editing_copy;
  std::optional<std::uint8_t> copy_slot;
  bool editing_copy_frozen = false;

  // ---- navigation ----
  SectionKind section = SectionKind::tune;
  bool custom_colors_open = false;
  bool presets_open = false;
  bool assist_open = false;
  bool history_open = false;
  bool mixer_open = false;
  bool macros_open = false;
  bool graph_editor_open = false;
  bool modulation_open = false;
  bool perform_open = false;
  bool match_open = false;
  bool quick_view = false;
  bool settings_open = false;
  bool midi_map_mode = false;
  bool strip_pick = false;

  // ---- display ----
  bool eco = false;
  float font_scale = 1.0f;
  float applied_font_scale = 1.0f;
  std::int64_t theme_applied = -1;
  std::uint64_t out_view = 1;
  bool pad_latch = false;
  EditorClock::time_point last_activity{};
  std::array<double, 2> anim_until{0.0, 0.0};
  std::string help_line;
  std::optional<HoverCard> help_card;
  std::optional<HoverCard> hover_card;
  std::optional<ValueEntry> value_entry;
  // What the knobs keep between frames.
  KnobMemory knob_memory;
  // The failure message of the last frame that failed, shown until `failure_until` (toolkit time).
  std::string failure_line;
  double failure_until = -std::numeric_limits<double>::infinity();

  // ---- libraries and notices ----
  std::optional<UpdateNotice> update_notice;
  std::deque<ChatLine> assistant_chat;
  // Confirmations and failures the pages queue; each frame moves them into `assistant_chat`
  // (as the assistant's lines), where the pitch strip and KAVO ASSIST show them.
  std::deque<std::string> notices;
  // The user's library as read at open; the presets pages change it and save it whole.
  std::vector<presets::UserPreset> user_presets;
  std::vector<std::string> favorites;
  std::vector<presets::Artist> artists;
  std::vector<presets::SectionPreset> section_presets;

  // ---- presets ----
  // The factory presets the loaders and the arrows see; null is the shipped table.
  const FactoryCatalogue* factory = nullptr;
  // The setup a preset without modulation replaced, for the modulation panel's UNDO LOAD.
  std::optional<modulation::ModConfig> mod_undo_load;
  // When the same-loudness compare last started (the OUTPUT panel's badge counts from it).
  std::optional<EditorClock::time_point> loudness_compare_start;
  // Own-table row and copy number to `param_list` row + 1 (0: none), first row of an
  // identifier winning; built on first lookup.
  struct ParamIndex {
    std::vector<std::uint32_t> rows;
    std::size_t built_for = static_cast<std::size_t>(-1);
  };
  mutable ParamIndex param_index;

  // The CUSTOM COLORS page's look being edited; absent until the page is first used.
  std::optional<CustomColorsState> custom_colors;

  // ---- buffers ----
  std::vector<float> spectrum_db;
  Ring<PitchSample> pitch_trail;
  Ring<CleanupPoint> cleanup_trail;
  std::uint64_t random_state = 0x9e3779b97f4a7c15ULL;

  // ---- edits ----
  UndoHistory history;
  ParamWriteLog write_log;
  PresetApply preset_apply;
  bool section_drag = false;

  // ---- frame bookkeeping ----
  std::uint64_t frame_counter = 0;
  bool first_frame_done = false;
  StoredRects rects;
  std::uint8_t tap_mirror = 0;
  std::uint64_t last_publication = 0;
  // The has-a-copy answer while a copy's section page is drawn; false otherwise.
  bool has_copy = false;
  bool mic_modeler_open = false;
  bool coach_listening = false;
  // Set when PERFORM is left through the chain strip; the scene bar reads it.
  bool left_perform = false;
  std::optional<std::uint32_t> tour_position;
  // The tour's FULL flag: 0 walks the QUICK table, anything else the FULL one.
  std::uint8_t tour_substate = 0;
  // The (FULL flag, position) pair whose show instruction was carried out last, as
  // flag << 32 | position; the starting value matches no pair.
  std::uint64_t tour_applied = ~std::uint64_t{0};
  // The section selected when the tour first switched the page, and whether the tour opened
  // the settings popup: both are undone when the tour ends.
  std::optional<SectionKind> tour_section_before;
  bool tour_opened_settings = false;
  // The MIDI MAP page's last-seen controller-event counter; forgotten while the mode is off.
  std::optional<std::uint32_t> midi_map_seen_events;
  // The entry points the frame calls for pages and duties; null is the built-in table.
  const FrameEntries* frame_entries = nullptr;

  // ---- KAVO ASSIST: what it changed, the fix it keeps waiting, the coach and LISTEN ----
  // The "what changed" lines of the latest request that changed anything.
  std::vector<std::string> last_changes;
  // What the next "fix it" applies, and the words it then reports.
  std::vector<ChangeRecord> pending_fixes;
  std::string pending_fix_reply;
  // The coach's step 0..7; none while coaching is off.
  std::optional<std::uint8_t> coach_step;
  // LISTEN & DIAGNOSE waits for two publications after `listen_start_count` (the listening
  // flag itself is `coach_listening`, which keeps the analyzer's tap on).
  bool listen_pending = false;
  std::uint64_t listen_start_count = 0;
  std::optional<analysis::Profile> last_listen_result;
  std::optional<ListenFixBase> listen_fix_base;

  // ---- text fitting, one-shot buttons and MIDI actions ----
  // Per editor, not per thread: a host draws every editor of the process on one thread, and
  // two open windows must not shrink their texts against each other's.
  FitState text_fit;
  HelpRegistry help_registry;
  // The press counters of the MIDI slots seen at the previous frame; empty until the first.
  std::vector<std::uint32_t> seen_press_counts;
  // The buttons the last frame collected while MIDI MAP mode was on, and the button last
  // right-clicked (the target a MIDI learn of a button links).
  std::vector<CollectedAction> midi_actions;
  std::optional<LearnTarget> button_learn;

  // ---- choice controls ----
  // The identity of the one list picker open in this window (0: none): opening another closes it.
  std::uint32_t open_picker = 0;
  // The held-bypass bits whose buttons this frame drew; the frame lets go of the others.
  std::uint8_t held_bypass_drawn = 0;

  // ---- the pages' own records ----
  // Each page and panel keeps what only it uses in a record declared next to its drawing code
  // and reached with `page_state`; this header names none of them.
  PageStatesPtr page_states = new_page_states();
  // ---- the right-click control menu, modulation ring, MIDI learn marks and graph target ----
  ControlMenuState control_menu;

  // Typed access to a field of the main set by key; none for an unknown key.
  FieldCell* field(std::string_view key) const;
  template <class T>
  std::optional<T> read_field(std::string_view key) const {
    return read_cell<T>(field(key));
  }
  template <class T, class F>
  bool edit_field(std::string_view key, F&& change) {
    return edit_cell<T>(field(key), std::forward<F>(change));
  }
};

// Steps of the editor open that need no window: the parameter list, the greeting, the
// buffers, the moment of opening, the settings file's display keys and pad mode, and every
// other field at its starting value (`section` TUNE).
std::shared_ptr<EditorState> open_editor_state(EditorLinks links, EditorClock::time_point now = EditorClock::now());

}  // namespace kavo::editor
