// The desktop portal's file chooser over the session bus: OpenFile with a filter for WAV
// files, then the request's Response signal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_chooser.h"

namespace ctplatform {

// The chooser's answer; none when no session bus or no portal answers (the caller tries the
// next chooser).
std::optional<ChooserResult> portal_choose_wav(std::string_view prompt);

// The local path of a file:// address, percent escapes decoded; none for any other address.
std::optional<std::string> file_uri_path(std::string_view uri);

}  // namespace ctplatform
