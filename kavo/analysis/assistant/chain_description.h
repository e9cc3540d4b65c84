// "Explain this preset": one short paragraph, built from the current parameter values, that
// names the loaded preset and says in one sentence what each active section is doing.
#pragma once

#include <span>
#include <string>

#include "clap/persisted.h"
#include "kavo/params/vocal_params.h"
#include "kavo/presets/factory.h"

namespace kavo::assistant {

inline constexpr std::string_view kCleanChainDescription =
    "This is a clean starting point: nothing major is processing yet.";

// Reads plain values without modulation and the parameters' own display texts; changes
// nothing. `preset_name` is the persisted "preset-name" cell, held under its read lock for
// one copy; a missing or poisoned cell, or a text that does not read as a name, counts as
// no name. Editor thread.
std::string describe_chain_settings(const params::VocalParams& params, const ctclap::PersistedField* preset_name);
// The same against another factory table (the prefix quotes a factory preset's description).
std::string describe_chain_settings(const params::VocalParams& params, const ctclap::PersistedField* preset_name,
                                    std::span<const presets::FactoryPreset> factory,
                                    std::span<const presets::StyleAlias> aliases);

}  // namespace kavo::assistant
