// CT KAVO's descriptor and the fixed host-facing properties it declares to the framework.
#pragma once

#include "clap/factory.h"

#include <vector>

namespace kavo {

inline constexpr const char* kPluginId = "com.corvanetiderecords.ctkavo";
inline constexpr const char* kVersion = "0.57.0";

// Built afresh from the constants on every call.
ctclap::Descriptor plugin_descriptor();
// The four audio port layouts, in the order the host is offered them.
std::vector<ctclap::AudioPortConfig> audio_layouts();
// "Note Input" / "Note Output", CLAP and MIDI dialects, CLAP preferred.
std::vector<ctclap::NotePortSpec> note_ports(bool is_input);

// Index of the layout whose main input is mono.
inline constexpr unsigned kMonoLayout = 2;

}  // namespace kavo
