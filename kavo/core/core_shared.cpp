/*
 * Builds the shared record and fills in its analysis and copy-history members first.
 */
#include "kavo/core/core_shared.h"

namespace kavo::core {

std::shared_ptr<CoreShared> new_core_shared() {
  auto s = std::make_shared<CoreShared>();
  s->analysis = analysis::new_shared_analysis();
  s->copy_histories = analysis::new_copy_histories();
  return s;
}

}  // namespace kavo::core
