// The headers nearly every editor file reads, parsed once per editor program instead of once per
// file: the editor state brings in the parameter set, the shared core record and the records
// library, and reading them was most of a page's compile. A file must still include what it uses;
// the tree also builds with CT_EDITOR_PCH off.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kavo/editor/chain_edits.h"
#include "kavo/editor/editor_state.h"
