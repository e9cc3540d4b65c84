// The MIDI live table: 256 slots (128 controller numbers, then 128 notes) that hardware
// controllers drive parameters and editor buttons through, with MIDI learn, value ranges,
// relative encoders and the takeover rules of absolute knobs.
//
// The audio thread and the editor share the table without locks: every word either side
// writes is atomic. Counters (presses, changes, events) may wrap; readers compare them.
#pragma once

#include "clap/param.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kavo::core {

inline constexpr std::size_t kMidiSlots = 256;
inline constexpr std::size_t kNoteSlotBase = 128;
// Targets at or above this are editor action codes, below it parameter positions.
inline constexpr std::int32_t kActionBase = 1 << 24;

// Editor labels "ABS", "REL 2C", "REL SB", "REL BO".
enum class EncoderKind : std::uint8_t { absolute = 0, twos_complement = 1, signed_bit = 2, binary_offset = 3 };
// Editor labels "None", "Pick-Up", "Value Scaling".
enum class TakeoverMode : std::uint8_t { none = 0, pick_up = 1, value_scaling = 2 };
// From the linked parameter's kind: bool, int/choice, float.
enum class TargetClass : std::uint8_t { toggle = 0, stepped = 1, continuous = 2 };

struct MidiLiveTable {
  MidiLiveTable() { reset_all(); }
  MidiLiveTable(const MidiLiveTable&) = delete;
  MidiLiveTable& operator=(const MidiLiveTable&) = delete;

  std::array<std::atomic<std::int32_t>, kMidiSlots> target;
  std::array<std::atomic<std::uint32_t>, kMidiSlots> presses;
  std::array<std::atomic<float>, kMidiSlots> min;
  std::array<std::atomic<float>, kMidiSlots> max;
  std::array<std::atomic<std::uint8_t>, kMidiSlots> kind;
  std::atomic<std::int32_t> learn_target{-1};
  std::atomic<std::uint32_t> change_counter{0};
  std::atomic<std::uint32_t> last_event{0};
  std::atomic<std::uint32_t> last_event_counter{0};
  std::atomic<std::uint8_t> takeover{0};

  // The state of a new instance: no links, no presses, nothing learned, counters 0.
  void reset_all();
};

// Takeover memory of one slot: the value last written through it (NaN = none) and
// whether the knob has caught the parameter.
struct PickupState {
  float last = std::numeric_limits<float>::quiet_NaN();
  bool engaged = false;
};
using PickupTable = std::array<PickupState, kMidiSlots>;
void reset_pickups(PickupTable& p);

// One row of the plug-in's parameter index: the identifier and the parameter object, in
// host order. A row's position is the parameter index the table's targets hold.
struct IndexedParam {
  std::string id;
  ctclap::Param* param = nullptr;
};
using ParamIndex = std::vector<IndexedParam>;

TargetClass target_class(const ctclap::Param& p);
// Steps of an int or choice (max - min) and of a bool (1); nothing for a float.
std::optional<int> step_count(const ctclap::Param& p);

// 0..1 to a 7-bit value: rounded half away from zero, clamped to 0..127 (NaN gives 0).
std::uint8_t to_7bit(float v);
// The words the editor's MIDI pages show for the last event.
std::uint32_t note_event_word(int note, float velocity);
std::uint32_t controller_event_word(int number, float value);

// The value a controller message gives a linked parameter, or nothing. `value` and
// `previous` are 7-bit, `current` and the result normalised; lo and hi are the link's ends
// (lo > hi inverts). Updates `pickup` in the PICK-UP rule.
std::optional<float> apply_midi_cc(TargetClass cls, std::optional<int> steps, std::uint8_t kind, TakeoverMode takeover,
                                   std::uint8_t value, std::uint8_t previous, float current, float lo, float hi,
                                   PickupState& pickup);

// Completes an armed learn onto `slot`: the slot takes the armed target with range 0..1,
// absolute, and every other slot linked to that target loses its link. For controller
// slots with `reset_pickup` the slot's takeover starts engaged. False when learn was not
// armed.
bool learn_slot(MidiLiveTable& table, std::size_t slot, bool reset_pickup, PickupTable* pickups);

// Called when the audio thread changed a parameter itself, so the host can be told.
struct ParamChangeHook {
  void (*fn)(void* ctx, std::size_t position) = nullptr;
  void* ctx = nullptr;
  void operator()(std::size_t position) const {
    if (fn != nullptr) fn(ctx, position);
  }
};

// Sets a parameter of the index to a normalised value (clamped to 0..1) and tells the hook.
void set_indexed_param(std::span<const IndexedParam> index, std::size_t position, double normalized,
                       const ParamChangeHook& hook);

// A note-on (velocity above 0) on note slot `slot` (128 + note): learn, button press or
// the linked parameter's note action. True when the map used the note (it is then not
// played as an input note).
bool midi_live_event(MidiLiveTable& table, std::span<const IndexedParam> index, std::size_t slot,
                     const ParamChangeHook& hook = {});

// The quick controls and first macros that controllers 21-28 and 70-77 drive without
// learning: positions of "qk1".."qk6", "mac1", "mac2" in the index, -1 where absent.
using QuickPositions = std::array<std::int32_t, 8>;
inline constexpr std::array<std::string_view, 8> kQuickIds = {"qk1", "qk2", "qk3", "qk4", "qk5", "qk6", "mac1", "mac2"};
QuickPositions find_quick_positions(std::span<const IndexedParam> index);
// The instant-layout control of controller `number`, or -1 when the number is not in it.
int instant_layout_control(int number);

// What a controller message needs besides the table.
struct ControllerContext {
  MidiLiveTable& table;
  std::span<const IndexedParam> index;
  PickupTable& pickups;
  std::array<float, 128>& cc_values;  // last value per controller number (0..1)
  float* mod_wheel = nullptr;         // follows controller 1
  const QuickPositions& quick;
  bool instant_layout = false;  // "midiinst"
  ParamChangeHook hook{};
};

// One controller change: publishes the event, keeps the value for the modulation sources,
// completes learn, then drives the linked parameter, the instant-layout control or a button.
void midi_controller_event(ControllerContext& ctx, int number, float value);

// The stored map as the editor keeps it: "midi-map", "midi-map-opts" and "midi-takeover"
// texts. A missing text stands for a field that could not be read (poisoned).
struct StoredMidiMap {
  const std::string* map = nullptr;
  const std::string* opts = nullptr;
  const std::string* takeover = nullptr;
};

// Every link of the table as one plain value, built away from the live table so the audio
// thread can take it over between two events: it then works from the old links or the new
// ones, never from a half-cleared table.
struct MidiLinks {
  std::array<std::int32_t, kMidiSlots> target;
  std::array<float, kMidiSlots> min;
  std::array<float, kMidiSlots> max;
  std::array<std::uint8_t, kMidiSlots> kind;
  std::uint8_t takeover = 2;
  MidiLinks();  // no links, range 0..1, absolute, value scaling
};
// The links of the stored map. A malformed text counts as empty; unknown identifiers and
// unreadable action codes leave their slot unlinked; an unreadable takeover is value
// scaling.
MidiLinks build_midi_links(std::span<const IndexedParam> index, const StoredMidiMap& stored);
// Installs `links` in the live table (press counters keep counting) and resets every
// slot's takeover memory. Only the thread that handles the controller messages may call
// it while messages flow: it owns `pickups`.
void apply_midi_links(MidiLiveTable& table, PickupTable& pickups, const MidiLinks& links) noexcept;
// Both at once, for a table no other thread uses at the time.
void rebuild_midi_table(MidiLiveTable& table, PickupTable& pickups, std::span<const IndexedParam> index,
                        const StoredMidiMap& stored);

// Hands rebuilt links from the main thread to the audio thread. `post` keeps the newest
// links (a rebuild that was never taken over is replaced); `take` installs them without
// waiting: when the main thread is posting right then, the links wait for the next block.
class PendingMidiLinks {
 public:
  PendingMidiLinks();
  PendingMidiLinks(const PendingMidiLinks&) = delete;
  PendingMidiLinks& operator=(const PendingMidiLinks&) = delete;

  void post(const MidiLinks& links);
  // True when new links were installed.
  bool take(MidiLiveTable& table, PickupTable& pickups) noexcept;

 private:
  std::mutex mutex_;
  std::unique_ptr<MidiLinks> links_;  // guarded by mutex_
  std::atomic<bool> ready_{false};
};

// The action code of an "act:<code>[:...]" target, or nothing.
std::optional<std::int32_t> parse_action_target(std::string_view target);

}  // namespace kavo::core
