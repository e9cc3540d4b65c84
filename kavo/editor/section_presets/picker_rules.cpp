/*
 * Flattens a section's factory groups and the user's presets into one list with INIT at position
 * 0, finds where the arrows stand in it, and applies a chosen preset to the section's parameters.
 * Positions are plain indices, so they mean something only against a list built from the same
 * state. Both applies keep one order: the preset compare is dropped, a history step recorded, the
 * write log started and the name noted, then the parameters are written and a chat line closes. A
 * user preset writes back stored normalised values; a factory preset also resets controls it does
 * not name.
 */
#include "kavo/editor/section_presets/picker_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "kavo/editor/chains/chain_rules.h"
#include "kavo/editor/edits.h"
#include "kavo/editor/pages/dynamics/dynamics_state.h"
#include "kavo/editor/param_lookup.h"
#include "kavo/editor/room_placement.h"
#include "kavo/editor/section_names.h"
#include "kavo/editor/section_presets/arp_fill.h"
#include "kavo/editor/section_presets/picker_state.h"
#include "kavo/editor/undo_history.h"
#include "kavo/editor/value_entry.h"
#include "kavo/presets/key_vocab.h"
#include "kavo/text/caseless.h"

namespace kavo::editor {

namespace {

using section_presets::SectionPresetDef;
using section_presets::SectionPresetGroup;
using SectionNames = std::vector<std::tuple<std::string, std::string>>;

// Ties a section's display name to the unprefixed id of the parameter that turns it on.
struct PowerRow {
  std::string_view section;
  std::string_view id;
};
// A section without a row gets an empty id from section_power_switch, and switch_on then does
// nothing.
constexpr std::array<PowerRow, 13> kPowerSwitches = {{
    {"CLEANUP", "c_on"},
    {"EQ", "eq_on"},
    {"DYNAMICS", "d_on"},
    {"TUNE", "t_on"},
    {"HARMONY", "h_on"},
    {"TONE", "e_on"},
    {"FX", "f_on"},
    {"RACK", "rk_on"},
    {"DOUBLER", "dbl_on"},
    {"DELAY", "dly_on"},
    {"REVERB", "rev_on"},
    {"IMAGER", "i_on"},
    {"KAVO ARP", "arp_on"},
}};
// An id that params::names_param rejects stops the build; at run time write_plain would silently
// skip a parameter it cannot find.
static_assert(std::ranges::all_of(kPowerSwitches, [](const PowerRow& r) { return params::names_param(r.id); }));

// The doubler voices' places when a preset does not say: pan -1..1 and delay in ms.
constexpr std::array<std::array<double, 2>, 4> kDoublerVoices = {
    {{-0.8, 12.0}, {0.8, 19.0}, {-0.4, 27.0}, {0.4, 34.0}}};

// The factory apply passes over ids with these prefixes while no copy is being edited.
constexpr std::array<std::string_view, 4> kCopyPrefixes = {"x2_", "x3_", "x4_", "x5_"};

bool is_copy_id(std::string_view id) {
  return std::ranges::any_of(kCopyPrefixes, [&](std::string_view p) { return id.starts_with(p); });
}

// Scans in order, so the first pair wins if an id is repeated. An empty result means the preset
// does not name the id, which callers must tell apart from a value of 0.
std::optional<float> value_of(const SectionPresetDef& preset, std::string_view id) {
  const auto it = std::ranges::find_if(preset.values, [&](const auto& v) { return v.first == id; });
  if (it == preset.values.end()) return std::nullopt;
  return it->second;
}

// A plain preset value on the parameter's travel: whole numbers cut toward zero for integer
// and choice parameters, switches as given.
float factory_normalized(const ctclap::Param& p, float plain) {
  // trunc turns 2.9 into 2 and -2.9 into -2, where rounding would give 3 and -3.
  const double v = p.kind() == ctclap::ParamKind::Int ? std::trunc(static_cast<double>(plain)) : plain;
  return static_cast<float>(plain_to_normalized(p, v));
}

void write_plain(EditorState& st, ctclap::ParamSetter& setter, ParamRef id, double plain) {
  if (ctclap::Param* p = param_by_id(st, id))
    set_param_normalized(st, setter, *p, static_cast<float>(plain_to_normalized(*p, plain)));
}

void switch_on(EditorState& st, ctclap::ParamSetter& setter, std::string_view section) {
  const std::string_view id = section_power_switch(section);
  if (!id.empty()) write_plain(st, setter, ParamRef::parse(id), 1.0);
}

void reply(EditorState& st, std::string_view section, std::string_view name) {
  st.assistant_chat.push_back(ChatLine{0, fmt::format("{}: \"{}\".", section, name)});
}

void doubler_voices(EditorState& st, ctclap::ParamSetter& setter, const SectionPresetDef& preset) {
  for (std::size_t k = 1; k <= kDoublerVoices.size(); ++k) {
    // An explicit value was already written by the main loop; "vback" is left alone for that voice
    // too.
    if (value_of(preset, fmt::format("vfb_{}", k))) continue;
    const auto& [pan0, delay0] = kDoublerVoices[k - 1];
    const auto pan = value_of(preset, fmt::format("vpan_{}", k));
    const auto delay = value_of(preset, fmt::format("vdel_{}", k));
    // Presets give pan in percent, the fallback table in -1..1: a preset's -50 becomes -0.5, while
    // -0.8 from the table is used as it is.
    const int fb = doubler_front_back(pan ? *pan / 100.0 : pan0, delay ? *delay : delay0);
    write_plain(st, setter, ParamRef::element("vfb", static_cast<std::int32_t>(k)), fb);
    if (ctclap::Param* p = param_by_id(st, ParamRef::element("vback", static_cast<std::int32_t>(k))))
      set_param_normalized(st, setter, *p, 0.0f);
  }
}

// The style is looked up by the preset's name, so renaming a preset on one side alone breaks the
// link. Without a style the grid stays as it was.
void arp_style_steps(EditorState& st, std::string_view name) {
  const section_presets::ArpStyle* style = section_presets::find_arp_style(name);
  if (style == nullptr) return;
  auto steps = fill_arp_steps(style->pattern);
  st.edit_field<std::vector<model::ArpStep>>("arp-grid",
                                             [&](std::vector<model::ArpStep>& grid) { grid = std::move(steps); });
}

}  // namespace

// One object for the whole run: popup_pick_position recognises INIT by this address, so a copy
// would not be taken for it.
const SectionPresetDef& init_section_preset() {
  static const SectionPresetDef init{"INIT", {}};
  return init;
}

// A tab outside 1..3 leaves the order untouched; the check also keeps the index into the keys in
// range.
void put_tab_groups_first(std::vector<const SectionPresetGroup*>& groups, std::uint8_t compressor_tab) {
  if (compressor_tab < 1 || compressor_tab > 3) return;
  static constexpr std::array<std::string_view, 3> kTabKeys = {"MULTIBAND", "RIDER", "SMOOTH (RESONANCE"};
  const std::string_view key = kTabKeys[compressor_tab - 1u];
  // The partition must be stable to keep library order on both sides: with tab 2, groups A, RIDER
  // 1, B, RIDER 2 become RIDER 1, RIDER 2, A, B.
  std::ranges::stable_partition(groups,
                                [&](const SectionPresetGroup* g) { return g->title.find(key) != std::string::npos; });
}

// Collects pointers rather than copies, so reordering leaves the library's own groups alone.
std::vector<const SectionPresetGroup*> ordered_section_groups(std::string_view section, std::uint8_t compressor_tab) {
  const auto& groups = section_presets::factory_section_presets(section);
  std::vector<const SectionPresetGroup*> out;
  out.reserve(groups.size());
  for (const SectionPresetGroup& g : groups) out.push_back(&g);
  if (section == "DYNAMICS") put_tab_groups_first(out, compressor_tab);
  return out;
}

// Lower-cases each name once up front instead of at every comparison. The returned names are views
// into st.section_presets, and the indices are places in that vector, not in the sorted result;
// rebuild the result after a save or a delete.
std::vector<UserPresetRef> section_user_presets(const EditorState& st, std::string_view section) {
  struct Keyed {
    std::string key;
    UserPresetRef ref;
  };
  std::vector<Keyed> keyed;
  for (std::size_t i = 0; i < st.section_presets.size(); ++i) {
    const presets::SectionPreset& p = st.section_presets[i];
    if (p.section == section) keyed.push_back({text::lower_case(p.name), {p.name, i}});
  }
  // Names that differ just in case, such as "Pad" and "pad", have equal keys and keep their stored
  // order.
  std::ranges::stable_sort(keyed, {}, &Keyed::key);
  std::vector<UserPresetRef> out;
  out.reserve(keyed.size());
  for (const Keyed& k : keyed) out.push_back(k.ref);
  return out;
}

std::vector<PickerEntry> picker_list(const EditorState& st, std::string_view section) {
  const auto groups = ordered_section_groups(section, page_state<DynamicsPageState>(st).compressor_tab);
  std::vector<PickerEntry> list;
  if (groups.empty()) return list;
  std::size_t total = 1;
  for (const SectionPresetGroup* g : groups) total += g->presets.size();
  list.reserve(total + st.section_presets.size());
  // INIT has to stay first: popup_pick_position answers 0 for it without searching.
  list.push_back({&init_section_preset(), 0, init_section_preset().name});
  for (const SectionPresetGroup* g : groups)
    for (const SectionPresetDef& p : g->presets) list.push_back({&p, 0, p.name});
  for (const UserPresetRef& u : section_user_presets(st, section)) list.push_back({nullptr, u.index, u.name});
  return list;
}

std::optional<std::string> recorded_section_preset(const EditorState& st, std::string_view section) {
  const auto names = st.read_field<SectionNames>("section-names");
  if (!names) return std::nullopt;
  for (const auto& [s, name] : *names)
    if (s == section) return name;
  return std::nullopt;
}

// The editor's own record is tried first because a name can occur more than once in the list, and
// a search by name would send the arrows back to its first occurrence.
std::optional<std::size_t> picker_position(const EditorState& st, std::string_view section,
                                           std::span<const PickerEntry> list) {
  if (const auto it = page_state<SectionPickerState>(st).positions.find(section);
      it != page_state<SectionPickerState>(st).positions.end())
    if (it->second < list.size()) return it->second;
  const auto name = recorded_section_preset(st, section);
  if (!name) return std::nullopt;
  const auto it = std::ranges::find(list, std::string_view(*name), &PickerEntry::name);
  if (it == list.end()) return std::nullopt;
  return static_cast<std::size_t>(it - list.begin());
}

std::size_t arrow_target(std::optional<std::size_t> current, int step, std::size_t n) {
  if (n == 0) return 0;
  if (!current) return step < 0 ? n - 1 : 0;
  // Signed arithmetic lets a step back from 0 go negative. With 5 entries, 0 - 1 leaves a
  // remainder of -1, and adding 5 gives 4; 4 + 1 leaves 0.
  const auto sn = static_cast<long long>(n);
  const long long t = (static_cast<long long>(*current) + step) % sn;
  return static_cast<std::size_t>(t < 0 ? t + sn : t);
}

std::string arrow_hover(int step, std::string_view section, std::string_view target_name, std::size_t target,
                        std::size_t n) {
  // Positions count from 0 but are shown from 1, so INIT reads as 1 of n.
  return fmt::format("{} {} preset: \"{}\" ({} of {})", step < 0 ? "Previous" : "Next", text::lower_case(section),
                     target_name, target + 1, n);
}

std::string middle_hover(std::string_view section, const std::optional<std::string>& current) {
  if (!current)
    return fmt::format(
        "{} presets: sounds for just this section, without changing the rest of your chain. Save your own here too.",
        section);
  return fmt::format("{} preset in use: \"{}\". Click to pick another, or use the arrows to step through them.",
                     text::lower_case(section), *current);
}

std::string_view section_power_switch(std::string_view section) {
  const auto it = std::ranges::find(kPowerSwitches, section, &PowerRow::section);
  return it == kPowerSwitches.end() ? std::string_view{} : it->id;
}

void note_section_preset_applied(EditorState& st, std::string_view section, std::string_view name) {
  start_write_log(st, PresetApply{PresetApply::Kind::section, std::string(section)});
  st.edit_field<SectionNames>("section-names", [&](SectionNames& names) {
    // Dropping the old pair before appending keeps one pair per section; recorded_section_preset
    // returns the first match and would otherwise report the old name.
    std::erase_if(names, [&](const auto& pair) { return std::get<0>(pair) == section; });
    names.emplace_back(std::string(section), std::string(name));
  });
}

void apply_user_section_preset(EditorState& st, ctclap::ParamSetter& setter, std::string_view section,
                               const presets::SectionPreset& preset) {
  // The writes below may reach code that changes the list: work on a copy.
  const presets::SectionPreset p = preset;
  // The history step comes once, ahead of the name and the first write, so a single undo takes
  // back the whole apply.
  discard_preset_compare(st);
  record_history_step(st);
  note_section_preset_applied(st, section, p.name);
  for (const presets::ParamValue& v : p.values) {
    ctclap::Param* param = param_by_id(st, ParamRef::parse(v.id));
    // NaN is skipped here because the clamp below cannot bring it into range.
    if (param == nullptr || std::isnan(v.value)) continue;
    set_param_normalized(st, setter, *param, std::clamp(v.value, 0.0f, 1.0f));
  }
  // Comes after the stored values, so a preset saved with its section off still ends up switched
  // on.
  switch_on(st, setter, section);
  reply(st, section, p.name);
}

void apply_factory_section_preset(EditorState& st, ctclap::ParamSetter& setter, std::string_view section,
                                  const SectionPresetDef& preset) {
  discard_preset_compare(st);
  record_history_step(st);
  note_section_preset_applied(st, section, preset.name);
  const std::string_view prefix = st.copy_prefix;
  const std::string_view power = section_power_switch(section);
  for (const auto& [full_id, p] : st.param_list) {
    if (p == nullptr) continue;
    std::string_view id = full_id;
    if (!prefix.empty()) {
      if (!id.starts_with(prefix)) continue;
      // Presets name controls without a prefix: while editing the copy "x2_", the id "x2_eqmix" is
      // compared as "eqmix".
      id.remove_prefix(prefix.size());
    } else if (is_copy_id(id)) {
      continue;
    }
    // The power switch is held back so that resetting to defaults cannot change it; switch_on
    // deals with it at the end.
    if (section_of_param(id) != section || presets::is_non_preset_key(id) || id == power) continue;
    if (id.ends_with("sec") || id == "eqmix") continue;
    if (parse_voice_index(st, id).locked) continue;
    float n;
    if (const auto plain = value_of(preset, id)) {
      n = factory_normalized(*p, *plain);
    } else if (presets::is_section_pan_width_key(id)) {
      // Pan and width the preset does not name keep the user's setting instead of falling to the
      // default.
      continue;
    } else {
      n = static_cast<float>(default_normalized(*p));
    }
    set_param_normalized(st, setter, *p, n);
  }
  // These extras follow the loop because they build on, or replace, what it wrote.
  if (section == "HARMONY") room_model_picker(setter, st, preset.values, true);
  if (section == "DOUBLER") doubler_voices(st, setter, preset);
  if (section == "KAVO ARP") arp_style_steps(st, preset.name);
  // INIT has no values, so it resets the section's controls but leaves the power switch as it
  // stands.
  if (!preset.values.empty()) switch_on(st, setter, section);
  reply(st, section, preset.name);
}

// Full side gives 0 and the centre gives the most, scaled by the delay. Pan 0 with 0 ms meets the
// lower limit 0.15 and gives 15; pan 0 with 40 ms meets the upper limit and gives 100. The result
// stays within 0..100.
int doubler_front_back(double pan, double delay_ms) {
  const double side = std::cos(std::clamp(pan, -1.0, 1.0) * std::numbers::pi / 2.0);
  const double near = std::clamp((std::max(delay_ms, 0.0) * 0.343 + 1.5) / 10.0, 0.15, 1.0);
  return static_cast<int>(std::round(100.0 * std::clamp(side * near, -1.0, 1.0)));
}

std::optional<std::size_t> popup_pick_position(std::span<const PickerEntry> list, const SectionPresetDef* factory,
                                               std::optional<std::size_t> user) {
  if (factory == &init_section_preset()) return 0;
  // Starts after INIT. Factory presets are matched by name rather than address, so picking a later
  // repeat yields the first entry of that name; user presets are matched by stored index, since
  // their names may equal a factory name.
  for (std::size_t i = 1; i < list.size(); ++i) {
    const PickerEntry& e = list[i];
    if (factory != nullptr && !e.is_user() && e.name == factory->name) return i;
    if (user && e.is_user() && e.user == *user) return i;
  }
  return std::nullopt;
}

}  // namespace kavo::editor
