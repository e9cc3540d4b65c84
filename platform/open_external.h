// Showing a file, a folder or a web page with the desktop's own handler.
#pragma once

#include <string>

namespace ctplatform {

// Starts xdg-open with `target` as its only argument (an argument vector, never a shell,
// so no text in `target` is ever interpreted). Returns false when it could not be started.
// Does not wait for the handler; the child is reaped by a detached helper thread.
bool open_external(const std::string& target);

// As open_external, but waits for xdg-open and answers whether it exited with status 0.
bool open_external_and_wait(const std::string& target);

}  // namespace ctplatform
