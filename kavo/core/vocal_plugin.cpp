#include "kavo/core/vocal_plugin.h"

#include "kavo/core/descriptor.h"
#include "kavo/core/passthrough.h"
#include "kavo/core/state_filter.h"
#include "ui/placeholder_editor.h"

namespace kavo {

VocalPlugin::VocalPlugin(const clap_host_t* host) : ctclap::PluginBase(host) {}

// A stand-in page until the editor is built; it already proves the window path end to end.
std::unique_ptr<ctclap::Editor> VocalPlugin::create_editor(const clap_host_t* host) {
    return ctui::make_placeholder_editor(host, "CT KAVO", kVersion, {1240, 954});
}

ctclap::ParamMap VocalPlugin::param_map() { return params_->param_map(); }

std::map<std::string, std::string> VocalPlugin::serialize_fields() { return fields_.serialize_fields(); }

void VocalPlugin::deserialize_fields(const std::map<std::string, std::string>& fields) {
    fields_.deserialize_fields(fields);
}

// Older projects are brought to the current layout before anything is applied; never refused.
bool VocalPlugin::filter_state(ctclap::StateRecord& record) {
    kavo::filter_state(record);
    return true;
}

std::vector<ctclap::AudioPortConfig> VocalPlugin::audio_port_configs() const { return audio_layouts(); }

std::vector<ctclap::NotePortSpec> VocalPlugin::note_ports(bool is_input) const { return kavo::note_ports(is_input); }

bool VocalPlugin::initialize(const ctclap::Activation& a) {
    sample_rate_ = static_cast<float>(a.sample_rate);
    offline_ = a.offline;
    input_is_mono_ = a.config != nullptr && a.config->main_in && a.config->main_in->channels == 1;
    report_latency(0);
    return true;
}

void VocalPlugin::reset() {}

clap_process_status VocalPlugin::process(const ctclap::ProcessBlock& block) {
    pass_main_through(block);
    return CLAP_PROCESS_CONTINUE;
}

std::unique_ptr<ctclap::PluginBase> default_plugin(const clap_host_t* host) {
    return std::make_unique<VocalPlugin>(host);
}

}  // namespace kavo
