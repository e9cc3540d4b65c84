/*
 * Builds the values that present the plug-in to the framework: its identity, audio port layouts
 * and note ports. The layouts are told apart by their position in the returned list.
 */
#include "kavo/core/descriptor.h"

namespace kavo {

ctclap::Descriptor plugin_descriptor() {
  ctclap::Descriptor d;
  d.id = kPluginId;
  d.name = "CT KAVO";
  d.vendor = "Corvane Tide Kavo";
  d.url = "https://www.corvanetiderecords.com/ctkavo";
  d.version = kVersion;
  d.description = "Vocal chain: tune, cleanup, tone, dynamics, space, FX";
  d.features = {"audio-effect", "stereo", "pitch-shifter"};
  return d;
}

std::vector<ctclap::AudioPortConfig> audio_layouts() {
  using ctclap::AudioPortConfig;
  using ctclap::AudioPortSpec;
  const AudioPortSpec vocal{"Vocal", 2};
  const AudioPortSpec output{"Output", 2};
  const AudioPortSpec sidechain{"Sidechain (Beat)", 2};

  AudioPortConfig stems;
  stems.name = "Stereo + Sidechain + Stems";
  stems.main_in = vocal;
  stems.main_out = output;
  stems.aux_in = {sidechain};
  // Each name becomes one stereo auxiliary output in this order, so this layout has eight besides
  // the main output.
  for (const char* n :
       {"Harmony 1", "Harmony 2", "Harmony 3", "Harmony 4", "Harmony 5", "Harmony 6", "Harmony 7", "Kavo Arp"}) {
    stems.aux_out.push_back(AudioPortSpec{n, 2});
  }

  AudioPortConfig stereo_sc;
  stereo_sc.name = "Stereo + Sidechain";
  stereo_sc.main_in = vocal;
  stereo_sc.main_out = output;
  stereo_sc.aux_in = {sidechain};

  AudioPortConfig mono_sc;
  mono_sc.name = "Mono + Sidechain";
  // Only the vocal input is mono; the output and the sidechain stay stereo.
  mono_sc.main_in = AudioPortSpec{"Vocal", 1};
  mono_sc.main_out = output;
  mono_sc.aux_in = {sidechain};

  AudioPortConfig plain;  // unnamed: the framework's default port names
  plain.main_in = AudioPortSpec{"", 2};
  plain.main_out = AudioPortSpec{"", 2};

  // The order is fixed by kMonoLayout: index 2 must remain mono_sc.
  return {stems, stereo_sc, mono_sc, plain};
}

// Only the name is set; the rest keeps NotePortSpec's defaults.
std::vector<ctclap::NotePortSpec> note_ports(bool is_input) {
  ctclap::NotePortSpec p;
  p.name = is_input ? "Note Input" : "Note Output";
  return {p};
}

}  // namespace kavo
