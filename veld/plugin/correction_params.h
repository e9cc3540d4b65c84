// CT VELD's parameters, its persisted editor field and its descriptor.
#pragma once

#include "clap/factory.h"
#include "clap/param_map.h"
#include "veld/dsp/headphone_table.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <string>

namespace veld {

// Rows of the headphone table (1..kHeadphoneRows); values above are empty slots.
inline constexpr std::int32_t kHeadphoneRows = 645;
inline constexpr std::int32_t kHeadphoneSlots = 4095;

struct EditorSize {
  std::atomic<std::uint32_t> width{760};
  std::atomic<std::uint32_t> height{520};
};

struct CorrectionParams {
  CorrectionParams();
  ctclap::BoolParam on;
  ctclap::IntParam headphones;
  ctclap::FloatParam amount;
  ctclap::FloatParam tilt;
  ctclap::FloatParam out;
  EditorSize editor_state;
};

std::shared_ptr<CorrectionParams> new_correction_params();
// "on", "hp", "amount", "tilt", "out", every group path empty.
ctclap::ParamMap correction_param_map(CorrectionParams& p);
// Value text of "Headphones" is headphone_label (veld/dsp/headphone_table.h): "none" below 1,
// the table row's brand and model, or "slot 646 (empty)" above the table.
// Typed text of "Headphones": a whole number, "none", or a label headphone_label gives
// ("Sennheiser HD600", "slot 12 (empty)"), so the host's text round trip holds. Nothing else
// is accepted.
std::optional<std::int32_t> headphone_from_text(std::string_view text);
std::map<std::string, std::string> correction_serialize_fields(const CorrectionParams& p);
void correction_deserialize_fields(CorrectionParams& p, const std::map<std::string, std::string>& fields);
ctclap::Descriptor correction_descriptor();

}  // namespace veld
