/*
 * Raises stored values to the current layout in place, a record's ver or a pack's format deciding
 * what still applies. Artists and section presets share one stepwise path. User presets and the
 * presets of a pack go through migrate_param_map instead.
 */
#include "kavo/library/library_upgrade.h"

#include "kavo/core/state_filter.h"

#include <initializer_list>
#include <vector>

namespace kavo {
namespace {

// The generations a value list passes through: 25 the value-list conversion,
// 44 the grown rack-kind list, 49 the rescaled choices. Every list of the
// record takes the same steps.
void bring_up_value_lists(std::uint32_t& ver, const std::vector<presets::ValueList*>& lists) {
  // The steps run oldest first, and ver rises only after every list has taken one: a record at 30
  // skips this step and takes the other two.
  if (ver < 25) {
    for (auto* list : lists) migrate_value_list(*list);
    ver = 25;
  }
  if (ver < 44) {
    for (auto* list : lists) {
      for (auto& pv : *list) {
        if (pv.id.starts_with("rkk_")) pv.value = renormalized_rack_kind(pv.value);
      }
    }
    ver = 44;
  }
  if (ver < presets::kValueListVer) {
    for (auto* list : lists) {
      for (auto& pv : *list) {
        if (auto v = migrated_choice_key(pv.id, pv.value)) pv.value = *v;
      }
    }
    ver = presets::kValueListVer;
  }
}

}  // namespace

void migrate_user_preset(presets::UserPreset& p) {
  if (p.ver >= presets::kUserPresetVer) return;
  migrate_param_map(p.values);
  p.ver = presets::kUserPresetVer;
}

void migrate_preset_values(presets::Artist& a) {
  if (a.ver >= presets::kValueListVer) return;
  // These pointers reach into the record, so a.scenes must not be resized before the call below.
  std::vector<presets::ValueList*> lists{&a.values};
  for (auto& scene : a.scenes) {
    if (scene) lists.push_back(&*scene);
  }
  bring_up_value_lists(a.ver, lists);
}

void migrate_section_preset(presets::SectionPreset& p) { bring_up_value_lists(p.ver, {&p.values}); }

void migrate_pack(presets::Pack& pack) {
  // The format alone decides for the presets and stays as read, so a second call would convert
  // them again.
  if (pack.format != presets::kPackFormat) {
    for (auto& preset : pack.presets) migrate_param_map(preset.values);
  }
  for (auto& artist : pack.artists) migrate_preset_values(artist);
}

}  // namespace kavo
