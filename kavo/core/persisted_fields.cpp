#include "kavo/core/persisted_fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "kavo/core/field_codecs.h"
#include "records/json.h"

namespace kavo {
namespace {

using presets::SceneSlots;
using u8 = std::uint8_t;
using u32 = std::uint32_t;

}  // namespace

namespace {

// Reading a field's text is a pure function of the text, and every new instance reads the
// same default texts: the last text read for each type is kept with what it gave, so a new
// instance copies its defaults rather than parsing them again.
template <class T>
std::optional<T> decode_remembered(const std::string& text) {
  struct Last {
    std::mutex mutex;
    std::string text;
    std::optional<T> value;
    bool held = false;
  };
  static Last last;
  {
    std::lock_guard lock(last.mutex);
    if (last.held && last.text == text) return last.value;
  }
  std::optional<T> value = detail::decode_field<T>(text);
  std::lock_guard lock(last.mutex);
  last.text = text;
  last.value = value;
  last.held = true;
  return value;
}

// Makes `typed` follow the text of `cell`: decoded on every change, `fallback` when the text
// is poisoned or does not read. `sync` keeps `typed` in step with a text the audio side
// changes itself (see FieldSet::try_change).
template <class T, class Owner>
void feed(FieldCell& cell, const std::shared_ptr<Owner>& owner, ctclap::LockedCell<T>& typed, T fallback,
          FieldSync& sync) {
  std::shared_ptr<ctclap::LockedCell<T>> target(owner, &typed);
  sync = [target](std::string_view text) {
    auto v = detail::decode_field<T>(text);
    return v && target->try_write(std::move(*v));
  };
  cell.set_listener(
      [target = std::move(target), fallback = std::move(fallback)](const std::string& text, bool poisoned) {
        std::optional<T> value;
        if (!poisoned) {
          if (auto v = decode_remembered<T>(text)) value = std::move(*v);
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
    auto v = detail::decode_field<Form>(text);
    return v && target->try_write(std::optional<T>(decode(std::move(*v))));
  };
  cell.set_listener([target = std::move(target), decode](const std::string& text, bool poisoned) {
    std::optional<T> value;
    if (!poisoned) {
      if (auto v = decode_remembered<Form>(text)) value = decode(std::move(*v));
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
    cells_[i] = std::make_shared<FieldCell>(std::string(field_keys()[i]), default_field_text(i));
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
