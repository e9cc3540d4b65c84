#include "kavo/core/editor_factory.h"

#include <string>
#include <vector>

#include "clap/editor_state.h"
#include "kavo/core/plugin_core.h"
#include "kavo/dsp/chain_order.h"
#include "records/record.h"

namespace kavo::core {

void MacroBaselineHandoff::post(const std::array<float, kMacroCount>& values) noexcept {
  for (std::size_t i = 0; i < kMacroCount; ++i) values_[i].store(values[i], std::memory_order_relaxed);
  ready_.store(true, std::memory_order_release);
}

bool MacroBaselineHandoff::take(std::array<float, kMacroCount>& out) noexcept {
  if (!ready_.exchange(false, std::memory_order_acquire)) return false;
  for (std::size_t i = 0; i < kMacroCount; ++i) out[i] = values_[i].load(std::memory_order_relaxed);
  return true;
}

void prepare_editor_open(VocalFields& fields, PluginCore& core) {
  // The window always opens at its one size and scale, whatever an older project stored.
  if (auto cell = fields.main().cell("ui-scale"); cell && !cell->poisoned())
    cell->write(ct::records::to_compact(kEditorScale));
  if (auto cell = fields.main().cell("editor-state"); cell && !cell->poisoned())
    cell->write(ctclap::editor_state_text({1240, 954}));

  // The stored links, ranges and takeover mode, with the pick-up memory cleared.
  core.rebuild_midi_map();

  std::array<float, kMacroCount> macros{};
  const params::VocalParams& p = *core.params();
  for (std::size_t i = 0; i < kMacroCount; ++i) {
    const ctclap::Param* q = p.find("mac" + std::to_string(i + 1));
    macros[i] = q != nullptr ? static_cast<float>(q->plain()) : 0.0f;
  }
  core.post_macro_baselines(macros);

  // The editor draws the chain in the order the audio side will run it.
  std::vector<std::uint8_t> order;
  if (auto cell = fields.main().cell("chain-order"); cell && !cell->poisoned()) {
    if (auto list = ct::records::read_json<std::vector<std::uint8_t>>(cell->read())) order = std::move(*list);
  }
  core.shared()->settings.set_order(dsp::normalize_chain_order(order.data(), order.size()));

  core.write_sync_maps();
}

}  // namespace kavo::core
