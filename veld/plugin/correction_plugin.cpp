/*
 * Connects the framework's calls to the parameters, the audio state and the editor. Activation
 * prepares the filters from the current parameters, and each block then passes through process,
 * which picks channel pointers and the playing flag and leaves the sound to process_correction.
 * The parameter object is shared with the editor, as is the published block data, so the window
 * reads what the audio side last wrote.
 */
#include "veld/plugin/correction_plugin.h"

#include "veld/editor/correction_editor.h"

#include <algorithm>
#include <array>

namespace veld {

CorrectionPlugin::CorrectionPlugin(const clap_host_t* host)
    : ctclap::PluginBase(host), params_(new_correction_params()) {}

// Both layouts have as many inputs as outputs, and neither exceeds the two channels that process
// has room for.
std::vector<ctclap::AudioPortConfig> CorrectionPlugin::audio_port_configs() const {
  ctclap::AudioPortConfig stereo;
  stereo.name = "Stereo";
  stereo.main_in = ctclap::AudioPortSpec{"", 2};
  stereo.main_out = ctclap::AudioPortSpec{"", 2};
  ctclap::AudioPortConfig mono;
  mono.name = "Mono";
  mono.main_in = ctclap::AudioPortSpec{"", 1};
  mono.main_out = ctclap::AudioPortSpec{"", 1};
  return {stereo, mono};
}

ctclap::ParamMap CorrectionPlugin::param_map() { return correction_param_map(*params_); }

std::map<std::string, std::string> CorrectionPlugin::serialize_fields() {
  return correction_serialize_fields(*params_);
}

void CorrectionPlugin::deserialize_fields(const std::map<std::string, std::string>& fields) {
  correction_deserialize_fields(*params_, fields);
}

bool CorrectionPlugin::initialize(const ctclap::Activation& a) {
  prepare_correction(state_, static_cast<float>(a.sample_rate), a.max_frames, params_.get(), a.offline);
  return true;
}

void CorrectionPlugin::reset() { reset_correction(state_); }

clap_process_status CorrectionPlugin::process(const ctclap::ProcessBlock& block) {
  if (block.outputs.empty()) return CLAP_PROCESS_CONTINUE;
  const auto& out = block.outputs[0];
  const ctclap::AudioBus in = block.inputs.empty() ? ctclap::AudioBus{} : block.inputs[0];
  std::array<const float*, 2> src{nullptr, nullptr};
  std::array<float*, 2> dst{nullptr, nullptr};
  // src and dst hold two pointers, hence the cap. With one input channel and two outputs, c = 1
  // gives min(1, 0) = 0, so the right side reads channel 0 too; with no input the pointer stays
  // null, which process_correction turns into silence.
  const std::uint32_t channels = std::min<std::uint32_t>(out.channel_count, 2);
  for (std::uint32_t c = 0; c < channels; ++c) {
    dst[c] = out.channel(c);
    // A host that connected one input channel to a stereo layout feeds both sides.
    src[c] = in.channel_count == 0 ? nullptr : in.channel(std::min(c, in.channel_count - 1));
  }
  // A host may run without a transport and pass null; that counts as not playing.
  const clap_event_transport_t* transport = block.host_process != nullptr ? block.host_process->transport : nullptr;
  const bool playing = transport != nullptr && (transport->flags & CLAP_TRANSPORT_IS_PLAYING) != 0;
  process_correction(state_, *params_, src.data(), dst.data(), channels, block.frames, playing);
  return CLAP_PROCESS_CONTINUE;
}

std::unique_ptr<ctclap::Editor> CorrectionPlugin::create_editor(const clap_host_t* host) {
  // Made once and handed to each later editor, so reopening the window finds the same state.
  if (!editor_) editor_ = new_correction_editor_state(params_, published());
  return correction_editor(host, editor_, setter());
}

std::unique_ptr<ctclap::PluginBase> correction_default(const clap_host_t* host) {
  return std::make_unique<CorrectionPlugin>(host);
}

}  // namespace veld
