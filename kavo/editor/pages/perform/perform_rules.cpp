/*
 * Turns clicks, drags and typed text from the page into parameter changes, edits of stored fields
 * and notices. Pads live in the field "pad-cfg" and scenes in "scenes", both changed through
 * edit_field, while pad switches and the morph dot are parameters written through a ParamSetter.
 * Actions lasting several frames are split into separate calls, with PerformPageState remembering
 * what is open so that let_go can close it. A dot drag and the MORPH button fold hand edits into a
 * scene first, since that step needs the old position and MORPH still on. User pad sets pass
 * through a strict file form both ways.
 */
#include "kavo/editor/pages/perform/perform_rules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <tuple>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "kavo/core/scene_fields.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/editor_state.h"
#include "kavo/editor/frame_entries.h"
#include "kavo/editor/pages/perform/perform_state.h"
#include "kavo/editor/panels/scene_rules.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/value_entry.h"
#include "kavo/library/safe_file.h"
#include "kavo/library/user_folder.h"
#include "kavo/library/user_settings.h"
#include "kavo/output/pads.h"
#include "kavo/presets/key_vocab.h"
#include "kavo/text/char_class.h"
#include "records/record.h"

namespace kavo::editor::perform {
namespace {

// A pad as the pad sets file holds it: all seven keys required.
struct StrictPad {
  // These defaults are only starting values for the reader: with every key required, none of them
  // stands in for a key absent from the file.
  std::uint64_t effect = 0;
  float a = 0.0f, b = 0.0f, c = 0.0f, mix = 1.0f;
  std::string name;
  std::uint8_t color = 0;
};

}  // namespace
}  // namespace kavo::editor::perform

// A specialization has to be declared in a namespace that encloses its template, so the unnamed
// namespace is closed before this and reopened after it.
template <>
struct ct::records::RecordTraits<kavo::editor::perform::StrictPad> {
  using R = kavo::editor::perform::StrictPad;
  // The record's name differs from the C++ type's name, StrictPad.
  static constexpr std::string_view name = "PadConfig";
  static R make() { return {}; }
  static constexpr auto fields = std::tuple{
      required("effect", &R::effect), required("a", &R::a),       required("b", &R::b),        required("c", &R::c),
      required("mix", &R::mix),       required("name", &R::name), required("color", &R::color)};
};

namespace kavo::editor::perform {
namespace {

using FileSets = std::vector<std::pair<std::string, std::vector<StrictPad>>>;

constexpr std::array<ParamRef, 8> kPadRefs{"pad1", "pad2", "pad3", "pad4", "pad5", "pad6", "pad7", "pad8"};

// Null for an index past the eighth pad as well as for a parameter that is not found, so callers
// need just one check.
ctclap::Param* pad_param(const EditorState& st, std::size_t i) {
  return i < kPadRefs.size() ? param_by_id(st, kPadRefs[i]) : nullptr;
}

// A missing parameter counts as off. Switches are compared at the midpoint, so 0.5 is already on.
bool is_on(const ctclap::Param* p) { return p != nullptr && p->plain() >= 0.5; }

// Takes the value in the parameter's own units and converts it to normalized form. An id that is
// not found is skipped silently.
void set_plain(ctclap::ParamSetter& setter, EditorState& st, ParamRef id, double plain) {
  if (ctclap::Param* p = param_by_id(st, id)) {
    set_param_normalized(st, setter, *p, static_cast<float>(plain_to_normalized(*p, plain)));
  }
}

double plain_of(const EditorState& st, ParamRef id, double fallback = 0.0) {
  const ctclap::Param* p = param_by_id(st, id);
  return p != nullptr ? p->plain() : fallback;
}

// The order matters: the current sound goes into its scene while MORPH is still off, before the
// blend between scenes takes over.
void switch_morph_on(ctclap::ParamSetter& setter, EditorState& st) {
  store_scene_snapshot(st);
  set_plain(setter, st, "mphon", 1.0);
}

// Opens a pad's gesture with the pad on, or sets it off and closes the gesture.
void press(ctclap::ParamSetter& setter, std::size_t i, EditorState& st, bool down) {
  // The parameter is looked up afresh on each call, so press and release share no pointer, only
  // the gesture the setter keeps open between them.
  ctclap::Param* p = pad_param(st, i);
  if (p == nullptr) return;
  if (down) {
    setter.begin(*p);
    setter.set_normalized(*p, 1.0);
  } else {
    setter.set_normalized(*p, 0.0);
    // The off value is written before the gesture ends, so it belongs to the same gesture as the
    // press. The check keeps a release without an open gesture from ending one that never began.
    if (setter.gesture_open(*p)) setter.end(*p);
  }
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The common path of the pad edits: completes the list first, so that pad k exists even when fewer
// were stored, then changes that one pad. An index above 7 lands on the last pad. The result is
// whatever edit_field returns.
bool edit_pads(EditorState& st, std::size_t i, const std::function<void(PadConfig&)>& change) {
  const std::size_t k = std::min<std::size_t>(i, 7);
  return st.edit_field<std::vector<PadConfig>>("pad-cfg", [&](std::vector<PadConfig>& pads) {
    pads = completed(std::move(pads));
    change(pads[k]);
  });
}

std::optional<float> value_in(const presets::ValueList& list, std::string_view id) {
  for (const presets::ParamValue& v : list)
    if (v.id == id) return v.value;
  return std::nullopt;
}

// A section switched on in some scenes and off in others: its switch and level stay out.
bool mixed_section(const presets::SceneSlots& slots, std::string_view id) {
  // Looks for the row in which the id is either the switch or its level, then judges by the switch
  // alone. With the switch at 1.0 in one scene and 0.0 in another, both ids count as mixed. Empty
  // scenes and scenes that lack the switch do not vote.
  for (const auto& [sw, level] : core::kSwitchRows) {
    if (id != sw && id != level) continue;
    bool on = false, off = false;
    for (const auto& slot : slots) {
      if (!slot) continue;
      if (const auto v = value_in(*slot, sw)) (*v >= 0.5f ? on : off) = true;
    }
    return on && off;
  }
  return false;
}

// Overwrites the first entry with this id or appends a new one, so it never adds a second entry
// for an id.
void set_value(presets::ValueList& list, const std::string& id, float v) {
  for (presets::ParamValue& e : list)
    if (e.id == id) {
      e.value = v;
      return;
    }
  list.push_back({id, v});
}

}  // namespace

// ---- pads ----

std::vector<PadConfig> completed(std::vector<PadConfig> pads) {
  // Missing pads come from the same positions of the default board: three stored pads are followed
  // by defaults 3 to 7. A list that is already longer is not cut; eight_pads does that.
  if (pads.size() < presets::kPadCount) {
    const auto rest = presets::default_pads(pads.size(), presets::kPadCount);
    pads.insert(pads.end(), rest.begin(), rest.end());
  }
  return pads;
}

// Unlike stored_pads, this tells a poisoned cell (none) from one that merely cannot be read as
// pads, which yields the default board.
std::optional<std::vector<PadConfig>> working_pads(const EditorState& st) {
  const FieldCell* cell = st.field("pad-cfg");
  if (cell == nullptr || cell->poisoned()) return std::nullopt;
  return completed(read_cell<std::vector<PadConfig>>(cell).value_or(std::vector<PadConfig>{}));
}

std::vector<PadConfig> stored_pads(const EditorState& st) {
  return st.read_field<std::vector<PadConfig>>("pad-cfg").value_or(std::vector<PadConfig>{});
}

// A name made only of white space counts as empty and falls back to the effect's name.
std::string pad_display_name(const PadConfig& p) {
  const std::string_view name = text::trim_white_space(p.name);
  return name.empty() ? std::string(pad_effect_name(p.effect)) : std::string(name);
}

std::string pad_subtitle(const PadConfig& p) {
  std::vector<std::string> parts;
  const std::size_t effect = presets::pad_effect_index(p.effect);
  // These effects are described by their visible knobs, at most two of them; the others use the
  // fixed text of the effect table. The index comes from pad_effect_index rather than from the raw
  // number, because it also indexes that table.
  if (effect == 0 || effect == 2 || effect >= presets::kFirstRackPadEffect) {
    const auto labels = pad_knob_labels(effect);
    const std::array<float, 3> values{p.a, p.b, p.c};
    for (std::size_t k = 0; k < 3 && parts.size() < 2; ++k) {
      if (!knob_shown(labels[k])) continue;
      parts.push_back(fmt::format("{} {}", lower(labels[k]), output::pad_division_label(effect, k, values[k])));
    }
  } else {
    parts.emplace_back(presets::pad_effect_table[effect].desc);
  }
  // From 0.995 up the rounded figure would read 100%, so the mix is mentioned only below that; 0.5
  // gives "mix 50%".
  if (p.mix < 0.995f) parts.push_back(fmt::format("mix {:.0f}%", p.mix * 100.0f));
  return fmt::format("{}", fmt::join(parts, " \u00b7 "));
}

std::string pad_hover(const PadConfig& p, std::size_t i, bool editor_open) {
  const std::string d = p.effect < 8 ? std::string(presets::pad_effect_table[p.effect].desc)
                                     : fmt::format("{}: {}", pad_effect_name(p.effect), pad_subtitle(p));
  if (editor_open) return fmt::format("Pad {}: click to edit it ({})", i + 1, d);
  return fmt::format("{}: {}", pad_display_name(p), d);
}

bool pad_on(const EditorState& st, std::size_t i) { return is_on(pad_param(st, i)); }

bool any_pad_on(const EditorState& st) {
  for (std::size_t i = 0; i < kPadRefs.size(); ++i)
    if (pad_on(st, i)) return true;
  return false;
}

// Meant to be called every frame: it acts only when `down` differs from the remembered hold, so a
// long press opens one gesture and its release closes it. The flag must be updated last, as both
// tests read the old value.
void hold_pad(ctclap::ParamSetter& setter, EditorState& st, std::size_t i, bool down) {
  auto& held = page_state<PerformPageState>(st).pad_held;
  if (i >= held.size()) return;
  if (down && !held[i]) press(setter, i, st, true);
  if (!down && held[i]) press(setter, i, st, false);
  held[i] = down;
}

void toggle_pad(ctclap::ParamSetter& setter, EditorState& st, std::size_t i) {
  if (ctclap::Param* p = pad_param(st, i)) set_param_normalized(st, setter, *p, is_on(p) ? 0.0f : 1.0f);
}

void switch_pad_mode(ctclap::ParamSetter& setter, EditorState& st) {
  st.pad_latch = !st.pad_latch;
  library::set_ui_setting("pad_latch", st.pad_latch);
  for (std::size_t i = 0; i < kPadRefs.size(); ++i)
    if (ctclap::Param* p = pad_param(st, i); is_on(p)) set_param_normalized(st, setter, *p, 0.0f);
}

void all_pads_off(ctclap::ParamSetter& setter, EditorState& st) {
  // Writes off to all the pads, including those already off, whereas switch_pad_mode touches only
  // pads that are on.
  for (std::size_t i = 0; i < kPadRefs.size(); ++i)
    if (ctclap::Param* p = pad_param(st, i)) set_param_normalized(st, setter, *p, 0.0f);
}

void let_go(ctclap::ParamSetter& setter, EditorState& st) {
  PerformPageState& s = page_state<PerformPageState>(st);
  for (std::size_t i = 0; i < s.pad_held.size(); ++i) {
    // Only pads flagged as held are released here, so a pad latched on by toggle_pad keeps
    // sounding after the page is left.
    if (s.pad_held[i]) press(setter, i, st, false);
    s.pad_held[i] = false;
  }
  if (s.morph_drag) end_dot_drag(setter, st);
  // The stroke is dropped without going through finish_path, so no path is stored; the armed state
  // is left as it was.
  s.recording = false;
}

// ---- kits ----

std::string_view kit_category_name(std::size_t c) {
  if (c == 0) return "Classic Kits";
  if (c <= kFactoryCategories.size()) return kFactoryCategories[c - 1];
  return "My Kits";
}

const std::vector<KitListEntry>& builtin_kit_list() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid. Factory categories are shifted by one to leave 0 for the classic kits.
  static const std::vector<KitListEntry> list = [] {
    std::vector<KitListEntry> out;
    for (PadSet& k : classic_pad_kits()) out.push_back({std::move(k.name), 0, std::move(k.pads)});
    for (const FactoryKit& k : factory_kits())
      out.push_back({std::string(k.name), static_cast<std::size_t>(k.category) + 1, factory_kit_pads(k)});
    return out;
  }();
  return list;
}

std::vector<KitListEntry> kit_list(const std::vector<PadSet>& user_sets) {
  std::vector<KitListEntry> out = builtin_kit_list();
  for (const PadSet& s : user_sets) out.push_back({s.name, kMyKits, s.pads});
  return out;
}

// In a list from kit_list the built-in kits come first, so a user set with the same pads as a
// built-in kit is reported as that kit.
std::optional<std::size_t> find_kit(const std::vector<KitListEntry>& list, const std::vector<PadConfig>& pads) {
  for (std::size_t k = 0; k < list.size(); ++k)
    if (boards_equal(list[k].pads, pads)) return k;
  return std::nullopt;
}

void load_kit(EditorState& st, const KitListEntry& kit) {
  st.edit_field<std::vector<PadConfig>>("pad-cfg", [&](std::vector<PadConfig>& pads) { pads = kit.pads; });
  st.notices.push_back(fmt::format("Pad kit \"{}\" loaded: 8 new pads.", kit.name));
  page_state<PerformPageState>(st).kit_category_manual = false;
}

// ---- morph ----

std::array<float, 4> corner_weights(float x, float y) {
  return {(1.0f - x) * (1.0f - y), x * (1.0f - y), (1.0f - x) * y, x * y};
}

std::size_t dominant_corner(const std::array<float, 4>& w) {
  std::size_t best = 0;
  for (std::size_t k = 1; k < w.size(); ++k)
    if (w[k] >= w[best]) best = k;
  return best;
}

std::string blend_readout(const std::array<float, 4>& w) {
  return fmt::format("{} {:.0f}%  \u00b7  {} {:.0f}%  \u00b7  {} {:.0f}%  \u00b7  {} {:.0f}%", kSceneNames[0],
                     w[0] * 100.0f, kSceneNames[1], w[1] * 100.0f, kSceneNames[2], w[2] * 100.0f, kSceneNames[3],
                     w[3] * 100.0f);
}

bool live_position(const EditorState& st, Point& out) {
  if (!st.shared) return false;
  const float x = st.shared->published.morph_x.load(std::memory_order_relaxed);
  const float y = st.shared->published.morph_y.load(std::memory_order_relaxed);
  // Written as a negated >= so that NaN is refused along with negative x. On false, `out` is left
  // untouched.
  if (!(x >= 0.0f) || !std::isfinite(y)) return false;
  out = {std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f)};
  return true;
}

Point morph_position(const EditorState& st) {
  Point live;
  if (live_position(st, live)) return live;
  // The finite check comes before the clamp because clamping would let NaN through; such a value
  // becomes the centre, as does a missing parameter.
  const auto clamp01 = [](double v) { return std::isfinite(v) ? std::clamp(static_cast<float>(v), 0.0f, 1.0f) : 0.5f; };
  return {clamp01(plain_of(st, "mphx", 0.5)), clamp01(plain_of(st, "mphy", 0.5))};
}

std::array<bool, 4> filled_scenes(const EditorState& st) {
  std::array<bool, 4> out{};
  const FieldCell* cell = st.field("scenes");
  // A poisoned field throws instead of passing for four empty scenes, so callers have to expect an
  // exception. A field that is absent or unreadable does give four empty scenes.
  if (cell != nullptr && cell->poisoned()) throw std::runtime_error("scenes");
  const auto slots = st.read_field<presets::SceneSlots>("scenes");
  if (!slots) return out;
  for (std::size_t k = 0; k < out.size() && k < slots->size(); ++k) out[k] = (*slots)[k].has_value();
  return out;
}

std::string_view morph_status(const std::array<bool, 4>& filled) {
  if (std::count(filled.begin(), filled.end(), true) < 2)
    return "Fill at least two scenes first (click Verse, Hook... and set a sound for each)";
  return "Drag the dot: every setting blends between the scenes in the corners";
}

void capture_morph_corner(EditorState& st) {
  if (!is_on(param_by_id(st, "mphon"))) return;
  const presets::ValueList snapshot = current_scene_values(st);
  const auto [x, y] = morph_position(st);
  const std::array<float, 4> w = corner_weights(x, y);
  // The weights come from the dot's position at this moment, so this has to run before a drag
  // moves the dot; otherwise the comparison below would use a blend that was not the one playing.
  const std::size_t d = dominant_corner(w);
  st.edit_field<presets::SceneSlots>("scenes", [&](presets::SceneSlots& slots) {
    while (slots.size() < 4) slots.emplace_back();
    const auto first = std::find_if(slots.begin(), slots.begin() + 4, [](const auto& s) { return s.has_value(); });
    // With no scene filled there is no blend to compare against, so the whole sound goes into the
    // dominant corner.
    if (first == slots.begin() + 4) {
      slots[d] = snapshot;
      return;
    }
    const presets::ValueList base = **first;
    // An empty dominant corner starts as a copy of the first filled scene, so it ends up complete
    // rather than holding only the edited values.
    presets::ValueList target = slots[d] ? *slots[d] : base;
    for (const presets::ParamValue& v : snapshot) {
      if (presets::is_performance_key(v.id) || presets::is_match_key(v.id)) continue;
      // Writing the current switch or level of such a section into one corner would overwrite a
      // difference the scenes hold on purpose.
      if (mixed_section(slots, v.id)) continue;
      const auto b = value_in(base, v.id);
      // A value the first filled scene lacks has no reference to be compared with, so it is not
      // captured.
      if (!b) continue;
      const ctclap::Param* p = param_by_id(st, ParamRef::parse(v.id));
      float expected = *b;
      if (p != nullptr && p->kind() == ctclap::ParamKind::Float) {
        expected = 0.0f;
        // Rebuilds what the blend should give when nothing was touched; a scene that is empty or
        // lacks the id contributes the first filled scene's value. With 0.2 and 0.6 in scenes 0
        // and 1 and the dot at (0.25, 0), that is 0.75 * 0.2 + 0.25 * 0.6 = 0.30.
        for (std::size_t k = 0; k < 4; ++k) {
          const auto sv = slots[k] ? value_in(*slots[k], v.id) : std::nullopt;
          expected += w[k] * sv.value_or(*b);
        }
      } else if (slots[d]) {
        // Values that are not floats are not mixed: the dominant corner's own value is the one
        // expected.
        expected = value_in(*slots[d], v.id).value_or(*b);
      }
      // Only a real difference counts as a hand edit; the tolerance absorbs rounding in the
      // weighted sum. The value is stored as it stands: 0.5 where 0.30 was expected puts 0.5 into
      // the corner, and an untouched 0.30 leaves the scene alone.
      if (std::fabs(v.value - expected) > 1e-4f) set_value(target, v.id, v.value);
    }
    slots[d] = std::move(target);
  });
}

void store_scene_snapshot(EditorState& st) {
  presets::ValueList snapshot = current_scene_values(st);
  const double scene = plain_of(st, "scene");
  // Above 3 goes to the last slot; negative numbers and NaN fail both tests and go to slot 0. In
  // between, the number is rounded.
  const std::size_t k = scene > 3.0 ? 3 : scene >= 0.0 ? static_cast<std::size_t>(std::lround(scene)) : 0;
  st.edit_field<presets::SceneSlots>("scenes", [&](presets::SceneSlots& slots) {
    while (slots.size() < 4) slots.emplace_back();
    slots[k] = std::move(snapshot);
  });
}

std::vector<Point> resample_morph_path(const std::vector<Point>& points, const std::vector<float>& lengths,
                                       std::size_t count) {
  std::vector<Point> out;
  const std::size_t n = std::min(points.size(), lengths.size());
  if (n < 2) return out;
  const float total = lengths[n - 1];
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Divides by count, not count - 1, so the stroke's end point is not among the results: with
    // total 4 and count 4 the distances are 0, 1, 2 and 3.
    const float c = static_cast<float>(i) * total / static_cast<float>(count);
    std::size_t k = 0;
    // Searching from the end picks the last point at or before c, which steps over repeated points
    // that share one length. With lengths 0, 1 and 4 and c = 2 this gives k = 1 and t = 1/3.
    for (std::size_t j = n; j-- > 0;)
      if (lengths[j] <= c) {
        k = j;
        break;
      }
    // Keeps k + 1 inside the list when the search stops at the last point.
    k = std::min(k, n - 2);
    const float t = lengths[k] < lengths[k + 1] ? (c - lengths[k]) / (lengths[k + 1] - lengths[k]) : 0.0f;
    out.push_back({points[k].first + t * (points[k + 1].first - points[k].first),
                   points[k].second + t * (points[k + 1].second - points[k].second)});
  }
  return out;
}

std::optional<std::vector<Point>> finish_path(const std::vector<Point>& points) {
  if (points.size() < 5) return std::nullopt;
  std::vector<float> lengths(points.size(), 0.0f);
  for (std::size_t k = 1; k < points.size(); ++k)
    lengths[k] =
        lengths[k - 1] + std::hypot(points[k].first - points[k - 1].first, points[k].second - points[k - 1].second);
  // A pen that hardly moved leaves nothing to space evenly, so the points are kept as drawn.
  if (lengths.back() < 0.0001f) return points;
  return resample_morph_path(points, lengths, 64);
}

std::optional<Point> pad_coordinates(float px, float py, float left, float top, float side) {
  // A margin of 10 on every side is left out, so the dot reaches 0 and 1 before the border. With
  // side 220 the usable width is 200, and a point 60 from the left edge gives x = 0.25.
  const float usable = side - 20.0f;
  if (!(usable > 0.0f) || !std::isfinite(px) || !std::isfinite(py)) return std::nullopt;
  return Point{std::clamp((px - left - 10.0f) / usable, 0.0f, 1.0f),
               std::clamp((py - top - 10.0f) / usable, 0.0f, 1.0f)};
}

void toggle_morph(ctclap::ParamSetter& setter, EditorState& st) {
  if (is_on(param_by_id(st, "mphon"))) {
    // Must come before the switch goes off, since the capture does nothing once MORPH is off.
    capture_morph_corner(st);
    set_plain(setter, st, "mphon", 0.0);
  } else {
    switch_morph_on(setter, st);
  }
}

void begin_dot_drag(ctclap::ParamSetter& setter, EditorState& st) {
  // The undo step is taken first, so it holds the scenes as they were before the edits are folded
  // in. With MORPH off the capture returns at once, and switch_morph_on stores the whole sound
  // instead.
  frame_entries(st).record_history_step(st);
  capture_morph_corner(st);
  if (ctclap::Param* p = param_by_id(st, "mphx")) setter.begin(*p);
  if (ctclap::Param* p = param_by_id(st, "mphy")) setter.begin(*p);
  if (!is_on(param_by_id(st, "mphon"))) switch_morph_on(setter, st);
  page_state<PerformPageState>(st).morph_drag = true;
}

// Writes straight to the setter without opening a gesture: begin_dot_drag must have opened both,
// and end_dot_drag closes them.
void move_dot(ctclap::ParamSetter& setter, EditorState& st, Point pt) {
  if (ctclap::Param* p = param_by_id(st, "mphx")) setter.set_normalized(*p, plain_to_normalized(*p, pt.first));
  if (ctclap::Param* p = param_by_id(st, "mphy")) setter.set_normalized(*p, plain_to_normalized(*p, pt.second));
}

void end_dot_drag(ctclap::ParamSetter& setter, EditorState& st) {
  for (ParamRef id : {ParamRef("mphx"), ParamRef("mphy")})
    if (ctclap::Param* p = param_by_id(st, id); p != nullptr && setter.gesture_open(*p)) setter.end(*p);
  page_state<PerformPageState>(st).morph_drag = false;
}

bool path_drag_ended(ctclap::ParamSetter& setter, EditorState& st) {
  PerformPageState& s = page_state<PerformPageState>(st);
  // Recording stops even when the stroke is too short; path_armed is cleared only after a path is
  // stored, so the user can draw again at once.
  s.recording = false;
  const auto path = finish_path(s.path_points);
  if (!path) return false;
  st.edit_field<std::vector<std::tuple<float, float>>>("morph-path", [&](std::vector<std::tuple<float, float>>& out) {
    out.clear();
    for (const auto& [x, y] : *path) out.emplace_back(x, y);
  });
  s.path_armed = false;
  frame_entries(st).record_history_step(st);
  if (!is_on(param_by_id(st, "mphon"))) switch_morph_on(setter, st);
  set_plain(setter, st, "mphmot", 6.0);
  st.notices.emplace_back(kPathRecorded);
  return true;
}

void choose_motion_preset(ctclap::ParamSetter& setter, EditorState& st, std::size_t preset) {
  if (preset >= kMotionPresets.size()) return;
  const MotionPreset& m = kMotionPresets[preset];
  frame_entries(st).record_history_step(st);
  // The first preset changes only the shape: it neither switches MORPH on nor touches the dot's
  // position or the timing.
  if (preset == 0) {
    set_plain(setter, st, "mphmot", m.shape);
    return;
  }
  if (!is_on(param_by_id(st, "mphon"))) switch_morph_on(setter, st);
  set_plain(setter, st, "mphmot", m.shape);
  set_plain(setter, st, "mphsync", 1.0);
  set_plain(setter, st, "mphdiv", m.division);
  set_plain(setter, st, "mphsize", m.size);
  set_plain(setter, st, "mphx", m.x);
  set_plain(setter, st, "mphy", m.y);
}

// ---- pad editor ----

std::size_t edited_pad(const PerformPageState& s) { return std::min<std::size_t>(s.pad_edit_index, 7); }

// Changing the effect also returns the mix to full, while the pad's name and colour stay.
bool set_pad_effect(EditorState& st, std::size_t i, std::uint64_t effect, float a, float b, float c) {
  return edit_pads(st, i, [&](PadConfig& p) {
    p.effect = effect;
    p.a = a;
    p.b = b;
    p.c = c;
    p.mix = 1.0f;
  });
}

bool choose_pad_effect(EditorState& st, std::size_t i, std::uint64_t effect) {
  const auto d = pad_effect_defaults(effect);
  return set_pad_effect(st, i, effect, d[0], d[1], d[2]);
}

bool set_pad_name(EditorState& st, std::size_t i, std::string name) {
  return edit_pads(st, i, [&](PadConfig& p) { p.name = std::move(name); });
}

bool set_pad_color(EditorState& st, std::size_t i, std::uint8_t color) {
  return edit_pads(st, i, [&](PadConfig& p) { p.color = color; });
}

bool set_pad_knob(EditorState& st, std::size_t i, std::size_t knob, float v) {
  return edit_pads(st, i, [&](PadConfig& p) {
    float* fields[] = {&p.a, &p.b, &p.c, &p.mix};
    // Any other knob number leaves the pad's values alone.
    if (knob < 4) *fields[knob] = std::clamp(v, 0.0f, 1.0f);
  });
}

bool reset_pad(EditorState& st, std::size_t i) {
  const std::size_t k = std::min<std::size_t>(i, 7);
  // Asks for just the one default that belongs to this position, so each pad returns to its own
  // place on the default board.
  return edit_pads(st, k, [&](PadConfig& p) { p = presets::default_pads(k, k + 1).front(); });
}

void hear_pad(ctclap::ParamSetter& setter, EditorState& st, std::size_t i, bool held) {
  // Shares its flags with hold_pad, so let_go also releases a pad that is being auditioned.
  auto& flags = page_state<PerformPageState>(st).pad_held;
  if (i >= flags.size()) return;
  if (held && !flags[i]) press(setter, i, st, true);
  if (!held && flags[i]) press(setter, i, st, false);
  flags[i] = held;
}

std::optional<float> parse_pad_knob_entry(std::string_view text, float default_value) {
  const std::string t = lower(text::trim_white_space(text));
  if (t == "d" || t == "default") return default_value;
  return parse_percent_entry(t);
}

float drag_pad_knob(float value, float dx, float dy, float width, bool fine) {
  if (!(width > 0.0f) || !std::isfinite(dx) || !std::isfinite(dy)) return value;
  // Right and up both raise the value, as screen y grows downward. On a strip 200 wide, 20 right
  // and 20 up add 0.2, or 0.04 in fine mode.
  const float step = (dx - dy) / width * (fine ? 0.2f : 1.0f);
  return std::clamp(value + step, 0.0f, 1.0f);
}

// ---- pad sets ----

std::filesystem::path pad_sets_path() { return library::user_data_file("pad_sets.json"); }

namespace {

// Serves both for reading the file and as the check handed to safe_write, so saving and loading
// agree on what a valid file is.
std::optional<FileSets> parse_sets(std::string_view text) {
  if (!library::valid_utf8(text)) return std::nullopt;
  auto v = ct::records::read_json<FileSets>(text);
  if (!v) return std::nullopt;
  return std::move(*v);
}

}  // namespace

std::vector<PadSet> read_pad_sets(std::string_view text) {
  std::vector<PadSet> out;
  const auto sets = parse_sets(text);
  if (!sets) return out;
  for (const auto& [name, pads] : *sets) {
    PadSet s{name, {}};
    // Filled by position here and in pad_sets_text, so the member order of PadConfig and StrictPad
    // must stay in step with both lists.
    for (const StrictPad& p : pads) s.pads.push_back({p.effect, p.a, p.b, p.c, p.mix, p.name, p.color});
    out.push_back(std::move(s));
  }
  return out;
}

// An empty path, a failed read and text that does not parse all give an empty list.
std::vector<PadSet> load_pad_sets(const std::filesystem::path& file) {
  if (file.empty()) return {};
  auto bytes = library::read_whole_file(file);
  if (!bytes) return {};
  return read_pad_sets(*bytes);
}

std::string pad_sets_text(const std::vector<PadSet>& sets) {
  FileSets file;
  for (const PadSet& s : sets) {
    std::vector<StrictPad> pads;
    for (const PadConfig& p : s.pads) pads.push_back({p.effect, p.a, p.b, p.c, p.mix, p.name, p.color});
    file.emplace_back(s.name, std::move(pads));
  }
  std::string out;
  ct::records::write_pretty(file, out);
  return out;
}

void save_pad_set(EditorState& st, const std::vector<PadConfig>& pads, const std::filesystem::path& file) {
  std::vector<PadSet> sets = load_pad_sets(file);
  std::string name(text::trim_white_space(page_state<PerformPageState>(st).pad_set_name));
  if (name.empty()) name = fmt::format("My Pads {}", sets.size() + 1);
  // Removing the old set and appending the new one moves a replaced set to the end. Names are
  // compared exactly, including case.
  std::erase_if(sets, [&](const PadSet& s) { return s.name == name; });
  sets.push_back({name, pads});
  const auto written = library::safe_write(
      file, pad_sets_text(sets), library::ParseCheck([](std::string_view b) { return parse_sets(b).has_value(); }));
  if (written) {
    st.notices.push_back(fmt::format("Pad set \"{}\" saved.", name));
  } else {
    st.notices.push_back(fmt::format("Couldn't write the file ({}).", written.error()));
  }
}

// Unlike `completed`, it fills gaps with one fixed pad rather than with the default board: a set
// of three pads gets five identical ones.
std::vector<PadConfig> eight_pads(std::vector<PadConfig> pads) {
  if (pads.size() > presets::kPadCount) pads.resize(presets::kPadCount);
  while (pads.size() < presets::kPadCount) pads.push_back({0, pad_effect_defaults(0)[0], 0.6f, 0.8f, 1.0f, "", 0});
  return pads;
}

void load_pad_set(EditorState& st, const PadSet& set) {
  const std::vector<PadConfig> pads = eight_pads(set.pads);
  st.edit_field<std::vector<PadConfig>>("pad-cfg", [&](std::vector<PadConfig>& out) { out = pads; });
  // Puts the set's name in the name box, so saving again without retyping replaces this set.
  page_state<PerformPageState>(st).pad_set_name = set.name;
  st.notices.push_back(fmt::format("Pad set \"{}\" loaded.", set.name));
}

}  // namespace kavo::editor::perform
