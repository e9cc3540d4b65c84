#include "kavo/editor/undo_history.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "kavo/editor/chain_edits.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/mod_handoff.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/value_entry.h"
#include "kavo/presets/list_order.h"

namespace kavo::editor {

namespace {

using CopiesList = decltype(HistoryExtra::copies);
using CopiesAtList = decltype(HistoryExtra::copies_at);
using CopiesOptsList = decltype(HistoryExtra::copies_opts);
using CopiesNamesList = decltype(HistoryExtra::copies_names);
using SectionOptsList = decltype(HistoryExtra::section_opts);

bool snapshots_equal(const std::vector<float>& a, const std::vector<float>& b) {
  // Element by element with float ==, so a NaN makes them differ.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

// The cell's value into `value`, read again only when its text differs from `text`, the text
// `value` was last read from. A poisoned or unreadable cell gives the fallback.
template <class T, class Fallback>
void read_cached(const EditorState& st, std::string_view key, std::optional<std::string>& text, T& value,
                 Fallback fallback) {
  const FieldCell* cell = st.field(key);
  bool read = false;
  if (cell != nullptr && !cell->poisoned()) {
    cell->with_read([&](const std::string& now) {
      if (text && *text == now) {
        read = true;
      } else if (auto v = ct::records::read_json<T>(now)) {
        value = std::move(*v);
        text = now;
        read = true;
      }
    });
  }
  if (!read) {
    text.reset();
    value = fallback();
  }
}

// Labels cut or filled with empty texts, extras cut or filled with `present`, plain values cut
// or filled with none.
void fit_lists(UndoHistory& h, const HistoryExtra& present) {
  const std::size_t n = h.snapshots.size();
  h.labels.resize(n);
  if (h.extras.size() > n) h.extras.resize(n);
  while (h.extras.size() < n) h.extras.push_back(present);
  h.plains.resize(n);
}

// Appends the present as a step unless it equals the newest. Returns how many of the oldest
// steps the cap removed.
std::size_t record_present(EditorState& st) {
  UndoHistory& h = st.history;
  std::vector<float> snap = snapshot_values(st);
  HistoryExtra extra = capture_history_extra(st);
  if (!h.snapshots.empty() && snapshots_equal(h.snapshots.back(), snap) && !h.extras.empty() &&
      history_extras_equal(h.extras.back(), extra)) {
    return 0;
  }
  fit_lists(h, extra);
  h.snapshots.push_back(std::move(snap));
  h.labels.emplace_back();
  h.extras.push_back(std::move(extra));
  h.plains.push_back(snapshot_plains(st));
  const std::size_t before = h.snapshots.size();
  trim_history(h);
  return before - h.snapshots.size();
}

template <class T>
void write_list(EditorState& st, std::string_view key, const T& stored) {
  st.edit_field<T>(key, [&](T& v) { v = stored; });
}

// Puts the persisted records of a step back where they differ from the present.
void restore_extra(EditorState& st, const HistoryExtra& stored) {
  const HistoryExtra present = capture_history_extra(st);
  if (!mod_configs_equal(stored.mod_cfg, present.mod_cfg)) publish_config(st, copy_mod_config(stored.mod_cfg));
  if (stored.copies_opts != present.copies_opts) write_list(st, "section-copies-opts", stored.copies_opts);
  if (!presets::copy_opts_equal(stored.section_opts, present.section_opts))
    write_list(st, "section-opts", stored.section_opts);
  if (stored.copies_names != present.copies_names) write_list(st, "section-copies-names", stored.copies_names);
  if (stored.copies != present.copies || stored.copies_at != present.copies_at) {
    write_list(st, "section-copies", stored.copies);
    write_list(st, "section-copies-at", stored.copies_at);
    if (st.editing_copy) {
      const std::tuple<std::uint8_t, std::uint8_t> sel{st.editing_copy->copy_kind, st.editing_copy->copy_number};
      if (std::find(stored.copies.begin(), stored.copies.end(), sel) == stored.copies.end()) {
        // The copy shown no longer exists: back to the main chain's page.
        st.editing_copy.reset();
        st.copy_prefix.clear();
        st.copy_slot.reset();
      }
    }
  }
}

}  // namespace

bool mod_configs_equal(const modulation::ModConfig& a, const modulation::ModConfig& b) {
  return modulation::mod_cfg_eq(a, b);
}

bool history_extras_equal(const HistoryExtra& a, const HistoryExtra& b) {
  // Tuples and option records compare their floats with ==, as the rule asks.
  return mod_configs_equal(a.mod_cfg, b.mod_cfg) && a.copies == b.copies && a.copies_at == b.copies_at &&
         a.copies_opts == b.copies_opts && a.copies_names == b.copies_names &&
         presets::copy_opts_equal(a.section_opts, b.section_opts);
}

modulation::ModConfig copy_mod_config(const modulation::ModConfig& c) { return c; }

std::vector<float> snapshot_values(const EditorState& st) {
  std::vector<float> v;
  v.reserve(st.param_list.size() + dsp::kChainLength);
  for (const auto& entry : st.param_list) {
    const ctclap::Param* p = entry.second;
    v.push_back(p != nullptr ? static_cast<float>(p->normalized()) : 0.0f);
  }
  for (const std::uint8_t c : chain_order(st)) v.push_back(static_cast<float>(c));
  return v;
}

std::vector<double> snapshot_plains(const EditorState& st) {
  std::vector<double> v;
  v.reserve(st.param_list.size());
  for (const auto& entry : st.param_list) v.push_back(entry.second != nullptr ? entry.second->plain() : 0.0);
  return v;
}

HistoryExtra capture_history_extra(const EditorState& st) {
  UndoHistory::ReadCache& c = st.history.read_cache;
  read_cached(st, "mod-cfg", c.texts[0], c.extra.mod_cfg, [] { return modulation::default_mod_config(); });
  read_cached(st, "section-copies", c.texts[1], c.extra.copies, [] { return CopiesList{}; });
  read_cached(st, "section-copies-at", c.texts[2], c.extra.copies_at, [] { return CopiesAtList{}; });
  read_cached(st, "section-copies-opts", c.texts[3], c.extra.copies_opts, [] { return CopiesOptsList{}; });
  read_cached(st, "section-copies-names", c.texts[4], c.extra.copies_names, [] { return CopiesNamesList{}; });
  read_cached(st, "section-opts", c.texts[5], c.extra.section_opts, [] { return SectionOptsList{}; });
  return c.extra;
}

void record_history_step(EditorState& st) {
  UndoHistory& h = st.history;
  // One step per frame: the step taken earlier in the frame stands for all of its changes.
  if (!h.snapshots.empty() && !h.position && h.last_recorded_frame == st.frame_counter) return;
  h.last_recorded_frame = st.frame_counter;
  // A change made while browsing returns the history to the present.
  h.position.reset();
  record_present(st);
}

void trim_history(UndoHistory& h) {
  if (h.snapshots.size() <= kHistoryCap) return;
  const std::size_t drop = h.snapshots.size() - kHistoryCap;
  const auto cut = [drop](auto& list) {
    list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(std::min(drop, list.size())));
  };
  cut(h.snapshots);
  cut(h.labels);
  cut(h.extras);
  cut(h.plains);
  if (h.position) *h.position = *h.position > drop ? *h.position - drop : 0;
}

void name_history_step(EditorState& st, std::string label) {
  UndoHistory& h = st.history;
  if (h.snapshots.empty()) return;
  h.labels.resize(h.snapshots.size());
  h.labels.back() = std::move(label);
}

void name_history_step_str(EditorState& st, std::string_view label) { name_history_step(st, std::string(label)); }

void undo_redo(EditorState& st, ctclap::ParamSetter& setter, std::size_t target) {
  UndoHistory& h = st.history;
  if (!h.position) {
    // The state showing now becomes a step, so REDO can come back to it. The caller counted
    // the target before a trim could shift every step down.
    const std::size_t trimmed = record_present(st);
    target = target > trimmed ? target - trimmed : 0;
  }
  if (h.snapshots.empty()) return;
  if (h.labels.size() != h.snapshots.size() || h.extras.size() != h.snapshots.size() ||
      h.plains.size() != h.snapshots.size())
    fit_lists(h, capture_history_extra(st));

  const std::size_t index = std::min(target, h.snapshots.size() - 1);
  apply_snapshot(st, setter, h.snapshots[index], h.plains[index]);
  restore_extra(st, h.extras[index]);

  if (index + 1 >= h.snapshots.size()) {
    // The newest step was the present recorded when browsing began: back at the present.
    h.snapshots.pop_back();
    h.labels.resize(h.snapshots.size());
    h.extras.resize(h.snapshots.size());
    h.plains.resize(h.snapshots.size());
    h.position.reset();
  } else {
    h.position = index;
  }
}

void apply_snapshot(EditorState& st, ctclap::ParamSetter& setter, const std::vector<float>& values,
                    const std::vector<double>& plains) {
  const std::size_t n = values.size();
  const std::size_t count = st.param_list.size();

  // The scene first: the audio side switches to it when it takes the request.
  const auto scene_row = param_list_row(st, "scene");
  const ctclap::Param* scene = scene_row ? st.param_list[*scene_row].second : nullptr;
  if (scene != nullptr && st.shared) {
    const std::size_t at = *scene_row;
    if (at < n && !std::isnan(values[at])) {
      const double wanted = std::round(static_cast<double>(std::clamp(values[at], 0.0f, 1.0f)) * 3.0);
      if (wanted != scene->plain())
        st.shared->scene_switch.store(static_cast<std::uint32_t>(wanted) + 1, std::memory_order_release);
    }
  }

  const std::size_t m = std::min(count, n);
  for (std::size_t i = 0; i < m; ++i) {
    ctclap::Param* p = st.param_list[i].second;
    if (p == nullptr) continue;
    // The exact value when it is the one the normalised value was read from.
    if (i < plains.size() && !std::isnan(values[i]) &&
        static_cast<float>(plain_to_normalized(*p, plains[i])) == std::clamp(values[i], 0.0f, 1.0f)) {
      restore_plain(st, setter, *p, plains[i]);
    } else {
      restore_normalized(st, setter, *p, values[i]);
    }
  }

  // Only a whole snapshot carries a chain order; a damaged one is repaired, not refused.
  if (n != count + dsp::kChainLength) return;
  std::array<std::uint8_t, dsp::kChainLength> bytes{};
  for (std::size_t k = 0; k < dsp::kChainLength; ++k) {
    const float v = values[count + k];
    if (std::isnan(v)) return;
    bytes[k] = static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
  }
  set_chain_order(st, dsp::normalize_chain_order(bytes.data(), bytes.size()));
}

}  // namespace kavo::editor
