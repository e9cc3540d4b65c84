// How a persisted field's text is made, checked and read for the field types. Declared
// here and compiled, each type once, in the field codec sources (field_codecs_*.cpp),
// so that neither the table of the fields nor the field set compiles a JSON reader or
// writer itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace kavo::detail {

// The compact text of a value.
template <class T>
std::string field_text(const T& v);

// The text read as a T and written back in one pass that holds one list element at a time.
// A number beyond the float range (it would be written as null, which no longer reads) and
// a text whose written form is longer than `max_size` are refused like any other that does
// not read.
template <class T>
std::optional<std::string> normalize_text(std::string_view text, std::size_t max_size);

// The text read as a T; nothing when it does not read.
template <class T>
std::optional<T> decode_field(std::string_view text);

}  // namespace kavo::detail
