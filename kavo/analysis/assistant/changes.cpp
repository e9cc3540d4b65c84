#include "kavo/analysis/assistant/changes.h"

#include <string>

#include "kavo/analysis/assistant/request_text.h"

namespace kavo::assistant {

command::Changes parse_changes(std::string_view clause) {
  const std::string t = lower_trimmed(clause);
  command::Changes out;
  out.reply = std::string(t.empty() ? kEmptyRequestReply : kNoMatchReply);
  return out;
}

}  // namespace kavo::assistant
