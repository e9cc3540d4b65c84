// CorrectionPlugin: the CT VELD plug-in object the framework drives.
#pragma once

#include "clap/plugin_base.h"
#include "veld/plugin/correction_params.h"
#include "veld/plugin/processing.h"

#include <memory>

namespace veld {

struct CorrectionEditorState;

class CorrectionPlugin : public ctclap::PluginBase {
 public:
  explicit CorrectionPlugin(const clap_host_t* host);

  std::vector<ctclap::AudioPortConfig> audio_port_configs() const override;
  ctclap::ParamMap param_map() override;
  std::map<std::string, std::string> serialize_fields() override;
  void deserialize_fields(const std::map<std::string, std::string>& fields) override;
  bool initialize(const ctclap::Activation& a) override;
  void reset() override;
  clap_process_status process(const ctclap::ProcessBlock& block) override;
  std::unique_ptr<ctclap::Editor> create_editor(const clap_host_t* host) override;

  const std::shared_ptr<CorrectionParams>& correction_params() const { return params_; }
  // Preamp in dB and the transport's playing flag, written by the audio thread every block.
  std::shared_ptr<CorrectionPublished> published() const { return state_.processor.published(); }

 private:
  std::shared_ptr<CorrectionParams> params_;
  CorrectionState state_;
  // The editor's search text and graph, kept while the instance lives (made on first open).
  std::shared_ptr<CorrectionEditorState> editor_;
};

std::unique_ptr<ctclap::PluginBase> correction_default(const clap_host_t* host);

}  // namespace veld
