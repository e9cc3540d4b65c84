// How the editor replaces or edits the stored modulation setup ("mod-cfg"). Each operation
// takes the field's write lock (waiting), changes the setup, and moves the shared change
// counter by one exactly when the stored setup really changed, so the audio thread
// recompiles its routes only then. Editor thread only.
#pragma once

#include "kavo/core/persisted_fields.h"
#include "kavo/modulation/mod_config.h"

#include <atomic>
#include <cstdint>
#include <string_view>

namespace kavo::core {

// Replaces the stored setup by `cfg`. A value that is not finite cannot be stored (the
// saved text would no longer read), so such a value is stored as that field's default.
void publish_config(FieldSet& set, std::atomic<std::uint32_t>& mod_change_counter, modulation::ModConfig cfg);
// The same on the "mod-cfg" cell itself, for the editor, which holds the cells.
void publish_config(FieldCell& mod_cfg, std::atomic<std::uint32_t>& mod_change_counter, modulation::ModConfig cfg);
// Removes every route whose target is `id`, keeping the others in their order.
void remove_param_routes(FieldSet& set, std::atomic<std::uint32_t>& mod_change_counter, std::string_view id);
// Replaces the stored setup by the completed default setup.
void reset_mod_cfg(FieldSet& set, std::atomic<std::uint32_t>& mod_change_counter);

// The setup with every non-finite value replaced by its default (a route's depth and a
// curve point by 0, which leaves them without effect).
modulation::ModConfig storable_mod_config(modulation::ModConfig cfg);

}  // namespace kavo::core
