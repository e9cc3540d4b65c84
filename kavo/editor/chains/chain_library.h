// The ready-made chains of CHAIN PRESETS (twelve section orders and sixteen PRO chains with
// section copies), the small builders that make them, and the reading of a typed request as a
// chain. Pure data and pure functions: nothing here touches an instance or the GUI toolkit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kavo/dsp/chain_order.h"
#include "kavo/presets/chain_records.h"

namespace kavo::editor {

using presets::ChainPreset;

// Copy kinds as the chain records number them.
enum CopyKindCode : std::uint8_t {
  kCopyEq = 0,
  kCopyDynamics = 1,
  kCopyTone = 2,
  kCopyFx = 3,
  kCopyRack = 4,
  kCopyDelay = 5,
  kCopyReverb = 6,
};

using ChainOrderCodes = std::vector<std::uint8_t>;

ChainOrderCodes standard_order_codes();

// Every `section` taken out, then put back right after the first `anchor`; last when the
// anchor is not there (as when a section is moved after itself).
ChainOrderCodes move_section_after(const ChainOrderCodes& order, std::uint8_t section, std::uint8_t anchor);

ChainPreset order_only_chain(std::string name, std::string desc, ChainOrderCodes order);

// One section copy of a PRO chain: its options, kind, the section it runs after and its
// settings as plain values.
struct CopyRecipe {
  presets::CopyOpt opt;
  std::uint8_t kind = 0;
  std::uint8_t anchor = 0;
  std::vector<std::pair<std::string, float>> values;
};
// The copies numbered per kind in the order given; options only where they differ from the
// defaults.
ChainPreset build_pro_chain(std::string name, std::string desc, ChainOrderCodes order,
                            const std::vector<CopyRecipe>& copies);

struct EqBand {
  int number = 1;
  float type = 0.0f;  // 0 Bell, 1 Low Shelf, 2 High Shelf, 3 Low Cut
  float freq = 1000.0f;
  float gain = 0.0f;
  float q = 0.7f;
};
// ("eq_on", 1), then per band on_N, t_N, f_N, g_N, q_N.
std::vector<std::pair<std::string, float>> eq_band_values(const std::vector<EqBand>& bands);

std::vector<ChainPreset> pro_chain_list();
// The twelve order presets, then the PRO chains.
std::vector<ChainPreset> builtin_chain_list();

// The name every chain built from words carries.
inline constexpr std::string_view kWordsChainName = "ASSIST chain";

struct ChainFromWords {
  ChainPreset chain;
  std::vector<std::string> notes;
};
// The chain a request asks for ("build me a warm R&B chain with air"); none when the request
// does not ask for a whole chain.
std::optional<ChainFromWords> chain_from_words(std::string_view request);

}  // namespace kavo::editor
