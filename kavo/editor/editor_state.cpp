#include "kavo/editor/editor_state.h"

#include "kavo/library/library_files.h"
#include "kavo/library/user_settings.h"
#include "kavo/update/update_check.h"

namespace kavo::editor {

EditorLinks editor_links(std::shared_ptr<params::VocalParams> params, const VocalFields& fields,
                         std::shared_ptr<core::CoreShared> shared) {
  EditorLinks l;
  l.params = std::move(params);
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    l.fields[i] = fields.main().cell(i);
    for (std::size_t c = 0; c < kFieldCopyCount; ++c) l.copy_fields[c][i] = fields.copy(c).cell(i);
  }
  l.shared = std::move(shared);
  return l;
}

FieldCell* EditorState::field(std::string_view key) const {
  const auto i = field_index(key);
  return i ? fields[*i].get() : nullptr;
}

std::shared_ptr<EditorState> open_editor_state(EditorLinks links, EditorClock::time_point now) {
  auto st = std::make_shared<EditorState>();
  st->params = std::move(links.params);
  st->fields = std::move(links.fields);
  st->copy_fields = std::move(links.copy_fields);
  st->shared = std::move(links.shared);

  // 1. The parameter list in host order, group paths dropped.
  if (st->params) {
    const ctclap::ParamMap map = st->params->param_map();
    st->param_list.reserve(map.size());
    for (const ctclap::ParamEntry& e : map) st->param_list.emplace_back(e.id, e.param);
  }
  // 2. The assistant greets.
  st->assistant_chat.push_back(ChatLine{0, std::string(kAssistantGreeting)});
  // 3. The user's presets, migrated in memory and sorted by name.
  st->user_presets = library::load_user_presets();
  // 4. Buffers.
  st->pitch_trail = Ring<PitchSample>(400);
  st->cleanup_trail = Ring<CleanupPoint>(400);
  st->spectrum_db.assign(1024, -120.0f);
  // 5. The moment of opening counts as activity.
  st->last_activity = now;
  // 6 and 8. Display keys and the pads' mode, read from the settings file now.
  const library::EditorPrefs prefs = library::load_editor_prefs();
  st->eco = prefs.ui_eco;
  st->font_scale = prefs.font_scale;
  st->out_view = prefs.out_view;
  st->pad_latch = prefs.pad_latch;
  // 7 and 8. The favourites, artists and section presets.
  st->favorites = library::load_favorites();
  st->artists = library::load_artists();
  st->section_presets = library::load_section_presets();
  // The notice of a newer version the last update check found and the user has not hidden.
  if (auto pending = update::pending_update(update::kProduct, update::kRunningVersion)) {
    st->update_notice = UpdateNotice{std::move(pending->latest), std::move(pending->note)};
  }
  // 9. Everything else keeps its starting value; the window opens on TUNE.
  st->section = SectionKind::tune;
  return st;
}

}  // namespace kavo::editor
