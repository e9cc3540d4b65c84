// VocalPlugin: the CT KAVO plug-in object the framework drives.
#pragma once

#include "clap/plugin_base.h"
#include "kavo/core/persisted_fields.h"
#include "kavo/core/plugin_core.h"
#include "kavo/params/vocal_params.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace kavo {

class VocalPlugin;

// Builds the editor for an instance whose editor the host opens. The plug-in is built without
// knowing its editor; whoever assembles the two hands it this.
using EditorMaker = std::unique_ptr<ctclap::Editor> (*)(const clap_host_t* host, VocalPlugin& plugin);

class VocalPlugin : public ctclap::PluginBase {
 public:
  explicit VocalPlugin(const clap_host_t* host, EditorMaker editor_maker = nullptr);

  std::vector<ctclap::AudioPortConfig> audio_port_configs() const override;
  std::vector<ctclap::NotePortSpec> note_ports(bool is_input) const override;
  // The pitch tracker and the engine cannot run below 16 kHz: refuse such an activation
  // rather than pretend.
  bool accepts_sample_rate(double sr) const override;
  bool initialize(const ctclap::Activation& a) override;
  void reset() override;
  clap_process_status process(const ctclap::ProcessBlock& block) override;
  std::unique_ptr<ctclap::Editor> create_editor(const clap_host_t* host) override;
  ctclap::ParamMap param_map() override;
  std::map<std::string, std::string> serialize_fields() override;
  void deserialize_fields(const std::map<std::string, std::string>& fields) override;
  bool filter_state(ctclap::StateRecord& record) override;
  std::uint32_t tail_samples() const override { return tail_.load(std::memory_order_relaxed); }

  const std::shared_ptr<kavo::params::VocalParams>& vocal_params() const { return params_; }
  VocalFields& fields() { return fields_; }
  const VocalFields& fields() const { return fields_; }

  bool input_is_mono() const { return input_is_mono_; }
  bool offline() const { return offline_; }
  float sample_rate() const { return sample_rate_; }
  core::PluginCore& core() { return *core_; }
  const core::PluginCore& core() const { return *core_; }

 private:
  // A new instance starts from the user's saved recording microphone.
  std::shared_ptr<kavo::params::VocalParams> params_;
  VocalFields fields_;
  std::unique_ptr<core::PluginCore> core_ = std::make_unique<core::PluginCore>(params_, fields_);
  EditorMaker editor_maker_ = nullptr;
  std::atomic<std::uint32_t> tail_{480000};
  float sample_rate_ = 48000.0f;
  bool input_is_mono_ = false;
  bool offline_ = false;
};

// An instance without an editor (the host is told there is no GUI).
std::unique_ptr<ctclap::PluginBase> default_plugin(const clap_host_t* host);

}  // namespace kavo
