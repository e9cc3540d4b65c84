// A request typed to KAVO ASSIST: the parser on the text, then the whole request carried out on
// a headless editor state over a real parameter set, as the assistant page does. The state
// lives on between inputs, as a session's does.
#include <memory>

#include "clap/param_map.h"
#include "clap/param_setter.h"
#include "fuzz/fuzz.h"
#include "kavo/analysis/assistant/request_parse.h"
#include "kavo/core/persisted_fields.h"
#include "kavo/core/plugin_core.h"
#include "kavo/editor/assist/assist_request.h"
#include "kavo/editor/editor_state.h"
#include "kavo/params/vocal_params.h"

CT_FUZZ_ALLOWANCE_MB(32)

namespace {

struct Session {
  std::shared_ptr<kavo::params::VocalParams> params = kavo::params::build_params();
  std::unique_ptr<kavo::VocalFields> fields = std::make_unique<kavo::VocalFields>();
  std::shared_ptr<kavo::core::CoreShared> shared = kavo::core::new_core_shared();
  ctclap::ParamTable table{params->param_map()};
  ctclap::ParamEventQueue queue;
  ctclap::ParamSetter setter{table, queue, [] {}};
  std::shared_ptr<kavo::editor::EditorState> st =
      kavo::editor::open_editor_state(kavo::editor::editor_links(params, *fields, shared));
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)ct_fuzz::private_home();
  static Session s;
  const std::string_view text = ct_fuzz::text_of(data, size);
  (void)kavo::assistant::parse_assistant_request(text);
  ++s.st->frame_counter;
  kavo::editor::handle_assistant_request(*s.st, s.setter, text);
  // The host would take the changes; here they are only drained.
  ctclap::QueuedParamEvent e;
  while (s.queue.pop(e)) {}
  return 0;
}
