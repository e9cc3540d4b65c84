#include "kavo/core/vocal_plugin.h"

#include "kavo/core/descriptor.h"
#include "kavo/core/editor_factory.h"
#include "kavo/core/passthrough.h"
#include "kavo/core/state_filter.h"
#include "kavo/library/my_mic.h"
#include "kavo/update/update_thread.h"

#include <algorithm>
#include <cmath>

namespace kavo {

VocalPlugin::VocalPlugin(const clap_host_t* host, EditorMaker editor_maker)
    : ctclap::PluginBase(host),
      params_(params::build_params(params::saved_mic(library::load_my_mic()))),
      editor_maker_(editor_maker) {}

std::unique_ptr<ctclap::Editor> VocalPlugin::create_editor(const clap_host_t* host) {
  if (editor_maker_ == nullptr) return nullptr;
  core::prepare_editor_open(fields_, *core_);
  return editor_maker_(host, *this);
}

ctclap::ParamMap VocalPlugin::param_map() { return params_->param_map(); }

std::map<std::string, std::string> VocalPlugin::serialize_fields() { return fields_.serialize_fields(); }

void VocalPlugin::deserialize_fields(const std::map<std::string, std::string>& fields) {
  fields_.deserialize_fields(fields, state_field_budget());
  // Learned controllers of a loaded project work at once, editor open or not.
  core_->rebuild_midi_map();
  core_->restore_pitch_edits();
  core_->state_load_ends();
}

// Older projects are brought to the current layout before anything is applied; never refused.
bool VocalPlugin::filter_state(ctclap::StateRecord& record) {
  // The framework replaces the parameter values next, then the fields.
  core_->state_load_begins();
  kavo::filter_state(record);
  return true;
}

std::vector<ctclap::AudioPortConfig> VocalPlugin::audio_port_configs() const { return audio_layouts(); }

std::vector<ctclap::NotePortSpec> VocalPlugin::note_ports(bool is_input) const { return kavo::note_ports(is_input); }

bool VocalPlugin::accepts_sample_rate(double sr) const {
  return std::isfinite(sr) && engine::sample_rate_supported(static_cast<float>(sr));
}

bool VocalPlugin::initialize(const ctclap::Activation& a) {
  update::start_update_check();  // the first initialisation in the process only
  sample_rate_ = static_cast<float>(a.sample_rate);
  offline_ = a.offline;
  input_is_mono_ = a.config != nullptr && a.config->main_in && a.config->main_in->channels == 1;
  const std::uint32_t in_channels = a.config != nullptr && a.config->main_in ? a.config->main_in->channels : 2;
  // The framework's table holds the list the host was shown (empty only if init never ran).
  const ctclap::ParamMap* shown = params().size() > 0 ? &params().rows() : nullptr;
  const std::uint32_t latency = core_->activate(a.sample_rate, a.max_frames, a.offline, in_channels, shown);
  report_latency(latency);
  const double tail = std::trunc(10.0 * static_cast<double>(sample_rate_)) + latency;
  tail_.store(static_cast<std::uint32_t>(std::min(tail, 4294967295.0)), std::memory_order_relaxed);
  return true;
}

void VocalPlugin::reset() { core_->reset(); }

clap_process_status VocalPlugin::process(const ctclap::ProcessBlock& block) {
  const core::BlockStatus status = core_->process(
      block, [](void* self, std::uint32_t samples) { static_cast<VocalPlugin*>(self)->report_latency(samples); }, this);
  set_keep_alive(status.keep_alive);
  if (status.keep_alive) return CLAP_PROCESS_CONTINUE;
  tail_.store(status.tail, std::memory_order_relaxed);
  return CLAP_PROCESS_TAIL;
}

std::unique_ptr<ctclap::PluginBase> default_plugin(const clap_host_t* host) {
  return std::make_unique<VocalPlugin>(host);
}

}  // namespace kavo
