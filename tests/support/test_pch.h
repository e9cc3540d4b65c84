// The headers nearly every test file reads, parsed once for all GoogleTest programs. Only
// third-party and standard headers belong here: a test must still include what it uses.
#pragma once
// Read as the system headers it holds: GCC would otherwise report their inlined bodies
// through the precompiled header as if they were ours.
#pragma GCC system_header

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <expected>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <variant>
#include <vector>
