#include "kavo/core/persisted_fields.h"

#include "clap/editor_state.h"

#include "kavo/analysis/profile_json.h"
#include "kavo/editor/custom_theme.h"
#include "kavo/modulation/mod_config.h"
#include "kavo/modulation/mod_json.h"
#include "kavo/params/user_settings.h"
#include "kavo/presets/ab_records.h"
#include "kavo/presets/chain_records.h"
#include "kavo/presets/value_list.h"
#include "records/record.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace kavo {
namespace {

using presets::SceneSlots;
using presets::ValueList;
using u8 = std::uint8_t;
using u32 = std::uint32_t;

using Normalize = std::function<std::optional<std::string>(std::string_view, std::size_t)>;
using MakeDefault = std::function<std::string()>;

struct FieldDef {
  std::string_view key;
  MakeDefault make_default;
  Normalize normalize;
};

// Read and written back in one pass that holds one list element at a time. A number beyond
// the float range (it would be written as null, which no longer reads) and a text whose
// written form is longer than `max_size` are refused like any other that does not read.
template <class T>
std::optional<std::string> reread(std::string_view text, std::size_t max_size) {
  auto out = ct::records::normalize_json<T>(text, max_size);
  if (!out) return std::nullopt;
  return std::move(*out);
}

std::optional<std::string> within(std::string out, std::size_t max_size) {
  if (out.size() > max_size) return std::nullopt;
  return out;
}

template <class T>
FieldDef typed(std::string_view key, std::function<T()> make) {
  return {key, [make] { return ct::records::to_compact(make()); }, &reread<T>};
}

template <class T>
FieldDef typed(std::string_view key) {
  return typed<T>(key, [] { return T{}; });
}

std::vector<modulation::ArpStep> default_arp_grid() {
  std::vector<modulation::ArpStep> steps(32);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i] = modulation::ArpStep{};
    steps[i].on = true;
    steps[i].vel = i % 4 == 0 ? 1.0f : 0.75f;
  }
  return steps;
}

std::string default_theme_custom() {
  std::string out;
  editor::serialize_theme_custom(params::load_custom_theme(), out);
  return out;
}

std::optional<std::string> normalize_theme_custom(std::string_view text, std::size_t max_size) {
  auto t = editor::deserialize_theme_custom(text);
  if (!t) return std::nullopt;
  std::string out;
  editor::serialize_theme_custom(*t, out);
  return within(std::move(out), max_size);
}

std::optional<std::string> normalize_editor_state(std::string_view text, std::size_t max_size) {
  auto size = ctclap::read_editor_state(text);
  if (!size) return std::nullopt;
  return within(ctclap::editor_state_text(*size), max_size);
}

std::optional<std::string> normalize_match_ref(std::string_view text, std::size_t max_size) {
  auto r = analysis::deserialize_match_ref(text);
  if (!r) return std::nullopt;
  std::string out;
  analysis::serialize_match_ref(*r, out);
  return within(std::move(out), max_size);
}

const std::array<FieldDef, kFieldCount>& defs() {
  static const std::array<FieldDef, kFieldCount> table = {
      FieldDef{"editor-state",
               [] {
                 return ctclap::editor_state_text({1240, 954});
               },
               &normalize_editor_state},
      typed<std::string>("preset-name", [] { return std::string("Init"); }),
      typed<std::uint64_t>("theme", [] { return params::load_theme_index(); }),
      FieldDef{"theme-custom", &default_theme_custom, &normalize_theme_custom},
      typed<float>("ui-scale", [] { return 0.9f; }),
      typed<presets::AbState>("ab-slots"),
      typed<SceneSlots>("harm-snaps", [] { return SceneSlots(5); }),
      typed<std::vector<presets::MacroDef>>("macros", [] { return presets::default_macros(); }),
      typed<std::vector<std::tuple<u8, std::string>>>("midi-map"),
      typed<std::vector<std::tuple<u8, float, float, u8>>>("midi-map-opts"),
      typed<u8>("midi-takeover", [] { return u8{2}; }),
      typed<SceneSlots>("scenes", [] { return SceneSlots(4); }),
      typed<modulation::ModConfig>("mod-cfg", [] { return modulation::default_mod_config(); }),
      typed<std::vector<presets::PadConfig>>("pad-cfg", [] { return presets::default_pads(); }),
      typed<std::vector<std::string>>("locks"),
      typed<std::vector<std::tuple<u32, float>>>("pitch-edits"),
      typed<std::vector<std::tuple<u32, float>>>("pitch-capture"),
      typed<std::vector<std::tuple<u32, float>>>("pitch-gains"),
      typed<std::vector<u32>>("pitch-cuts"),
      typed<std::vector<std::tuple<u32, std::uint16_t>>>("pitch-fx"),
      typed<std::vector<std::tuple<u32, float>>>("pitch-shifts"),
      typed<bool>("dbl-mirror"),
      typed<bool>("harm-mirror"),
      typed<std::vector<std::tuple<u8, u8>>>("section-copies"),
      typed<std::vector<std::tuple<u8, u8, u8>>>("section-copies-at"),
      typed<std::vector<std::tuple<u8, u8, presets::CopyOpt>>>("section-copies-opts"),
      typed<std::vector<std::tuple<u8, u8, std::string, u8>>>("section-copies-names"),
      typed<bool>("chain-locked"),
      typed<std::vector<presets::SectionOpt>>("section-opts"),
      typed<presets::ChainMorph>("chain-morph"),
      typed<presets::SceneChains>("scene-chains"),
      typed<std::vector<std::tuple<u8, u8, ValueList>>>("copy-frozen"),
      typed<u8>("harm-anchor", [] { return u8{3}; }),
      typed<std::vector<modulation::ArpStep>>("arp-grid", &default_arp_grid),
      typed<std::vector<std::tuple<float, float>>>("morph-path"),
      typed<u8>("pe-capture-at", [] { return u8{255}; }),
      typed<std::uint64_t>("pe-out"),
      typed<std::vector<u8>>("chain-order", [] { return std::vector<u8>{0, 1, 2, 3, 12, 4, 13, 5, 6, 7, 8, 9, 10}; }),
      typed<std::vector<std::tuple<std::string, std::int32_t>>>("ms-sync"),
      typed<u32>("place-off"),
      typed<std::vector<std::tuple<std::string, std::string>>>("section-names"),
      typed<ValueList>("preset-base"),
      FieldDef{"match-ref", [] { return std::string("null"); }, &normalize_match_ref},
  };
  return table;
}

}  // namespace

const std::array<std::string_view, kFieldCount>& field_keys() {
  static const std::array<std::string_view, kFieldCount> keys = [] {
    std::array<std::string_view, kFieldCount> k{};
    for (std::size_t i = 0; i < kFieldCount; ++i) k[i] = defs()[i].key;
    return k;
  }();
  return keys;
}

std::optional<std::size_t> field_index(std::string_view key) {
  const auto& keys = field_keys();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == key) return i;
  }
  return std::nullopt;
}

std::optional<std::string> normalize_field(std::size_t index, std::string_view text, std::size_t max_size) {
  if (index >= kFieldCount) return std::nullopt;
  try {
    return defs()[index].normalize(text, max_size);
  } catch (const std::exception&) {
    return std::nullopt;  // a reader that throws counts as a text that does not read
  }
}

std::string default_field_text(std::size_t index) { return defs()[index].make_default(); }

namespace {

// Makes `typed` follow the text of `cell`: decoded on every change, `fallback` when the text
// is poisoned or does not read. `sync` keeps `typed` in step with a text the audio side
// changes itself (see FieldSet::try_change).
template <class T, class Owner>
void feed(FieldCell& cell, const std::shared_ptr<Owner>& owner, ctclap::LockedCell<T>& typed, T fallback,
          FieldSync& sync) {
  std::shared_ptr<ctclap::LockedCell<T>> target(owner, &typed);
  sync = [target](std::string_view text) {
    auto v = ct::records::read_json<T>(text);
    return v && target->try_write(std::move(*v));
  };
  cell.set_listener(
      [target = std::move(target), fallback = std::move(fallback)](const std::string& text, bool poisoned) {
        std::optional<T> value;
        if (!poisoned) {
          if (auto v = ct::records::read_json<T>(text)) value = std::move(*v);
        }
        // Decoded before the write, so the audio thread's read lock waits for a move only.
        target->write(value ? std::move(*value) : fallback);
      });
}

// As feed, but a poisoned or unreadable text gives nothing, so the reader can tell it from
// an empty list and keep what it had. `decode` turns the field's form into the cell's.
template <class Owner, class T, class Form = T, class Decode = std::identity>
void feed_optional(FieldCell& cell, const std::shared_ptr<Owner>& owner, ctclap::LockedCell<std::optional<T>>& typed,
                   FieldSync& sync, Decode decode = {}) {
  std::shared_ptr<ctclap::LockedCell<std::optional<T>>> target(owner, &typed);
  sync = [target, decode](std::string_view text) {
    auto v = ct::records::read_json<Form>(text);
    return v && target->try_write(std::optional<T>(decode(std::move(*v))));
  };
  cell.set_listener([target = std::move(target), decode](const std::string& text, bool poisoned) {
    std::optional<T> value;
    if (!poisoned) {
      if (auto v = ct::records::read_json<Form>(text)) value = decode(std::move(*v));
    }
    target->write(std::move(value));
  });
}

}  // namespace

FieldSet::FieldSet()
    : typed_(std::make_shared<settings::SettingsFields>()),
      layout_(std::make_shared<core::CopyLayoutFields>()),
      mod_(std::make_shared<ModFields>()),
      scene_(std::make_shared<core::SceneFields>()) {
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    cells_[i] = std::make_shared<FieldCell>(std::string(defs()[i].key), default_field_text(i));
  }
  auto sync = [&](std::string_view key) -> FieldSync& { return sync_[*field_index(key)]; };
  auto& t = *typed_;
  feed(*cell("section-opts"), typed_, t.section_opts, std::vector<presets::SectionOpt>{}, sync("section-opts"));
  feed(*cell("place-off"), typed_, t.place_off, u32{0}, sync("place-off"));
  feed(*cell("pad-cfg"), typed_, t.pad_cfg, std::vector<presets::PadConfig>{}, sync("pad-cfg"));
  feed(*cell("arp-grid"), typed_, t.arp_grid, std::vector<modulation::ArpStep>{}, sync("arp-grid"));
  feed(*cell("pe-capture-at"), typed_, t.pe_capture_at, u8{255}, sync("pe-capture-at"));
  feed_optional(*cell("section-copies"), layout_, layout_->copies, sync("section-copies"));
  feed_optional(*cell("section-copies-at"), layout_, layout_->at, sync("section-copies-at"));
  feed_optional(*cell("section-copies-opts"), layout_, layout_->opts, sync("section-copies-opts"));
  auto& m = *mod_;
  feed(*cell("mod-cfg"), mod_, m.mod_cfg, std::optional<modulation::ModConfig>{}, sync("mod-cfg"));
  feed(*cell("macros"), mod_, m.macros, std::optional<std::vector<presets::MacroDef>>{}, sync("macros"));
  auto& sc = *scene_;
  feed_optional<core::SceneFields, core::PadScenes, SceneSlots>(*cell("scenes"), scene_, sc.scenes, sync("scenes"),
                                                                &core::make_pad_scenes);
  feed_optional(*cell("copy-frozen"), scene_, sc.copy_frozen, sync("copy-frozen"));
  feed_optional(*cell("morph-path"), scene_, sc.morph_path, sync("morph-path"));
  feed_optional<core::SceneFields, core::ChainMorphView, presets::ChainMorph>(
      *cell("chain-morph"), scene_, sc.chain_morph, sync("chain-morph"), &core::make_chain_morph_view);
}

bool FieldSet::try_sync(std::size_t index, std::string_view text) { return !sync_[index] || sync_[index](text); }

std::shared_ptr<FieldCell> FieldSet::cell(std::string_view key) const {
  const auto i = field_index(key);
  return i ? cells_[*i] : nullptr;
}

std::string FieldSet::text(std::string_view key) const {
  const auto c = cell(key);
  return c ? c->read() : std::string{};
}

std::map<std::string, std::string> FieldSet::serialize() const {
  std::map<std::string, std::string> out;
  for (const auto& c : cells_) out.emplace(c->key(), c->read());
  return out;
}

void FieldSet::deserialize(const std::map<std::string, std::string>& fields) {
  SavedSize unlimited{0, std::numeric_limits<std::uint64_t>::max()};
  for (const auto& [key, text] : fields) restore(key, "", text, unlimited);
}

namespace {

std::uint64_t saved_entry_size(std::string_view prefix, std::string_view key, std::string_view text) {
  return ct::records::string_literal_size(key) + prefix.size() + 2 + ct::records::string_literal_size(text);
}

}  // namespace

std::uint64_t FieldSet::saved_size(std::string_view prefix) const {
  std::uint64_t n = 0;
  for (const auto& c : cells_) {
    n += c->with_read([&](const std::string& text) { return saved_entry_size(prefix, c->key(), text); });
  }
  return n;
}

void FieldSet::restore(std::string_view key, std::string_view prefix, std::string_view text, SavedSize& size) {
  const auto i = field_index(key);
  if (!i) return;
  FieldCell& cell = *cells_[*i];
  const std::uint64_t before =
      cell.with_read([&](const std::string& old) { return saved_entry_size(prefix, key, old); });
  const std::uint64_t others = size.used - std::min(size.used, before);
  if (others >= size.limit) return;
  const std::uint64_t room = size.limit - others;
  const auto max_text =
      static_cast<std::size_t>(std::min<std::uint64_t>(room, std::numeric_limits<std::size_t>::max()));
  auto v = normalize_field(*i, text, max_text);
  if (!v) return;
  const std::uint64_t after = saved_entry_size(prefix, key, *v);
  // A text whose stored form would not fit what a save may hold counts as one that does
  // not read: the field keeps its value, and the next save still loads.
  if (after > room) return;
  cell.write(std::move(*v));
  size.used = others + after;
}

std::string copy_field_prefix(int copy_number) { return fmt::format("x{}:", copy_number); }

std::optional<std::pair<std::string, std::string>> strip_key_prefix(
    std::string_view prefix, const std::pair<const std::string, std::string>& entry) {
  if (!entry.first.starts_with(prefix)) return std::nullopt;
  return std::pair<std::string, std::string>(entry.first.substr(prefix.size()), entry.second);
}

std::map<std::string, std::string> VocalFields::serialize_copy_fields() const {
  std::map<std::string, std::string> out;
  for (std::size_t i = 0; i < copies_.size(); ++i) {
    const std::string prefix = copy_field_prefix(static_cast<int>(i) + 2);
    for (auto& [key, text] : copies_[i].serialize()) out.emplace(prefix + key, std::move(text));
  }
  return out;
}

std::map<std::string, std::string> VocalFields::serialize_fields() const {
  std::map<std::string, std::string> out = main_.serialize();
  out.merge(serialize_copy_fields());
  return out;
}

void VocalFields::deserialize_copy_fields(const std::map<std::string, std::string>& fields, SavedSize& size) {
  // Entries are visited in place: copying a copy set's entries out first would hold a
  // large state twice.
  for (std::size_t i = 0; i < copies_.size(); ++i) {
    const std::string prefix = copy_field_prefix(static_cast<int>(i) + 2);
    for (auto it = fields.lower_bound(prefix); it != fields.end() && it->first.starts_with(prefix); ++it) {
      copies_[i].restore(std::string_view(it->first).substr(prefix.size()), prefix, it->second, size);
    }
  }
}

void VocalFields::deserialize_copy_fields(const std::map<std::string, std::string>& fields) {
  SavedSize unlimited{0, std::numeric_limits<std::uint64_t>::max()};
  deserialize_copy_fields(fields, unlimited);
}

std::uint64_t VocalFields::saved_size() const {
  std::uint64_t n = main_.saved_size("");
  for (std::size_t i = 0; i < copies_.size(); ++i)
    n += copies_[i].saved_size(copy_field_prefix(static_cast<int>(i) + 2));
  return n;
}

void VocalFields::deserialize_fields(const std::map<std::string, std::string>& fields, std::uint64_t budget) {
  SavedSize size{saved_size(), budget};
  for (const auto& [key, text] : fields) main_.restore(key, "", text, size);
  deserialize_copy_fields(fields, size);
}

}  // namespace kavo
