// The persisted fields of CT KAVO: plug-in state that travels with the host project
// without being a host parameter (preset name, chain order, scenes, MIDI map, ...).
//
// Every field lives in its own shared cell holding the field's compact JSON text; pages
// and the audio side keep references to the cells (`FieldSet::cell`), which live as long
// as the set. A restore replaces values, never cells. A text is only stored after it has
// been read as the field's own form and written back compactly, so whatever sits in a cell
// is always a valid value of that field.
#pragma once

#include "clap/persisted.h"
#include "kavo/core/copy_layout.h"
#include "kavo/core/mod_fields.h"
#include "kavo/core/scene_fields.h"
#include "kavo/core/snapshot.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace kavo {

inline constexpr std::size_t kFieldCount = 43;
inline constexpr std::size_t kFieldCopyCount = 4;  // copy sets 2..5

// The keys in the order the cells are declared (and saved).
const std::array<std::string_view, kFieldCount>& field_keys();
// Position of an exact key (case-sensitive), or nothing.
std::optional<std::size_t> field_index(std::string_view key);

// The text read as field `index`'s form and written back compactly; nothing when it does
// not read (malformed JSON, wrong type, integer out of range, a fraction for an integer,
// null for a non-optional value, a missing required record member).
// A written form longer than `max_size` bytes also counts as not reading.
std::optional<std::string> normalize_field(std::size_t index, std::string_view text,
                                           std::size_t max_size = std::numeric_limits<std::size_t>::max());
// The default text of field `index` (theme and custom palette come from the settings file).
std::string default_field_text(std::size_t index);

using FieldCell = ctclap::PersistedField;
// Brings a field's decoded copy in step with a new text without waiting; false when the
// copy is busy or the text does not read.
using FieldSync = std::function<bool(std::string_view text)>;

// What the fields take in a saved text (each entry's key and value literals, ':' and ','),
// and the most they may take.
struct SavedSize {
  std::uint64_t used = 0;
  std::uint64_t limit = 0;
};

// The 43 fields of one parameter set.
class FieldSet {
 public:
  FieldSet();
  FieldSet(const FieldSet&) = delete;
  FieldSet& operator=(const FieldSet&) = delete;

  const std::shared_ptr<FieldCell>& cell(std::size_t index) const { return cells_[index]; }
  // The cell of a key; nullptr for a key that is none of the 43.
  std::shared_ptr<FieldCell> cell(std::string_view key) const;
  std::string text(std::string_view key) const;

  // Key -> compact text of every field.
  std::map<std::string, std::string> serialize() const;
  // Restores each known key whose text reads; every other field keeps its value.
  void deserialize(const std::map<std::string, std::string>& fields);
  // Restores one entry (its key without `prefix`) when its text reads and its stored form
  // keeps `size` within its limit; `size` follows the change.
  void restore(std::string_view key, std::string_view prefix, std::string_view text, SavedSize& size);
  // What the 43 entries take in a saved text, their keys carrying `prefix`.
  std::uint64_t saved_size(std::string_view prefix) const;

  // The fields the settings snapshot reads, as values the audio thread can look at in
  // place. Each follows its text cell: every write, edit or restore of the text decodes
  // it here on the writer's thread; a poisoned text leaves the built-in value.
  const settings::SettingsFields& settings_fields() const { return *typed_; }
  // The section-copy layout's fields, decoded the same way.
  const core::CopyLayoutFields& copy_layout_fields() const { return *layout_; }
  // The modulation setup and the macros, kept the same way.
  const ModFields& mod_fields() const { return *mod_; }
  // The scene and morph fields, decoded the same way.
  const core::SceneFields& scene_fields() const { return *scene_; }

  // A change the audio side makes to a field on an event (a scene change, a chain layout),
  // never waiting: `f(text)` edits a copy of the text under the cell's exclusive try-lock
  // and returns whether to keep it; it is kept only when the field's decoded copy takes it
  // at once too. False, with nothing changed, when the cell is busy or poisoned or nothing
  // was kept. The text `f` leaves must be the field's own compact form. Allocates: the audio
  // side calls it only on events. No listener runs.
  template <class F>
  bool try_change(std::string_view key, F&& f) {
    const auto i = field_index(key);
    if (!i || cells_[*i]->poisoned()) return false;
    bool kept = false;
    cells_[*i]->try_edit([&](std::string& text) {
      std::string next = text;
      if (!f(next) || !try_sync(*i, next)) return;
      text = std::move(next);
      kept = true;
    });
    return kept;
  }

 private:
  std::array<std::shared_ptr<FieldCell>, kFieldCount> cells_;
  // Shared with the text cells' listeners, which may outlive the set with their cells.
  std::shared_ptr<settings::SettingsFields> typed_;
  std::shared_ptr<core::CopyLayoutFields> layout_;
  std::shared_ptr<ModFields> mod_;
  std::shared_ptr<core::SceneFields> scene_;
  std::array<FieldSync, kFieldCount> sync_;
  bool try_sync(std::size_t index, std::string_view text);
};

// "x" + n + ":" for copy number n (2..5).
std::string copy_field_prefix(int copy_number);
// The entry with `prefix` removed from its key, or nothing when the key lacks the prefix.
std::optional<std::pair<std::string, std::string>> strip_key_prefix(
    std::string_view prefix, const std::pair<const std::string, std::string>& entry);

// The main set's fields and those of its four copy sets.
class VocalFields {
 public:
  FieldSet& main() { return main_; }
  const FieldSet& main() const { return main_; }
  // Copy set i (0..3) is copy number i + 2.
  FieldSet& copy(std::size_t i) { return copies_[i]; }
  const FieldSet& copy(std::size_t i) const { return copies_[i]; }

  // The main set's 43 entries and each copy set's under its prefix: 215 in all.
  std::map<std::string, std::string> serialize_fields() const;
  // Fields whose stored form would make the saved entries take more than `budget` bytes
  // keep their values, so that whatever is restored also saves within the load cap.
  void deserialize_fields(const std::map<std::string, std::string>& fields,
                          std::uint64_t budget = std::numeric_limits<std::uint64_t>::max());

  std::map<std::string, std::string> serialize_copy_fields() const;
  void deserialize_copy_fields(const std::map<std::string, std::string>& fields);
  // What all 215 entries take in a saved text.
  std::uint64_t saved_size() const;

 private:
  void deserialize_copy_fields(const std::map<std::string, std::string>& fields, SavedSize& size);
  FieldSet main_;
  std::array<FieldSet, kFieldCopyCount> copies_;
};

}  // namespace kavo
