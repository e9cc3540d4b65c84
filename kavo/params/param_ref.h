// A parameter named in code: its row in the set's own table (ids.h) and, for a section
// copy's parameter, the copy number. An identifier written as a literal is checked when it
// is compiled, so a misspelt one fails the build; an identifier made at run time (an
// element number, a copy number, text read from a file) goes through the builders below,
// which give `none` for anything the set does not hold. Finding the object then costs an
// index, not a hash of the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "kavo/params/ids.h"

namespace kavo::params {

namespace detail {

constexpr bool all_digits(std::string_view s) {
  if (s.empty() || s.size() > 3) return false;
  for (const char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

constexpr std::int32_t to_number(std::string_view s) {
  std::int32_t n = 0;
  for (const char c : s) n = n * 10 + (c - '0');
  return n;
}

// Own-table row of a top-level identifier ("in") or an element identifier ("on_12");
// own_count when there is none.
constexpr std::size_t row_of(std::string_view id) {
  if (const std::size_t top = own_index(id); top < own_count) return top;
  const std::size_t us = id.rfind('_');
  if (us == std::string_view::npos || !all_digits(id.substr(us + 1))) return own_count;
  const std::string_view inner = id.substr(0, us);
  const std::int32_t n = to_number(id.substr(us + 1));
  for (const auto& d : group_defs)
    for (const auto& in : d.inner)
      if (in.id == inner) return own_index(d.group, inner, n);
  return own_count;
}

}  // namespace detail

// The inner identifier of a nested group ("g" of the EQ bands), checked when compiled.
class ElementRef {
 public:
  template <std::size_t N>
  consteval ElementRef(const char (&inner)[N]) : ElementRef(std::string_view(inner, N - 1)) {}  // NOLINT
  consteval explicit ElementRef(std::string_view inner) : inner_(inner) {
    for (const auto& d : group_defs)
      for (const auto& in : d.inner)
        if (in.id == inner) {
          first_ = static_cast<std::uint16_t>(own_index(d.group, inner, 1));
          stride_ = static_cast<std::uint16_t>(d.inner.size());  // element-major rows
          count_ = static_cast<std::uint8_t>(d.count);
        }
    if (count_ == 0) throw "unknown inner parameter identifier";
  }

  constexpr std::uint16_t first() const { return first_; }
  constexpr std::uint16_t stride() const { return stride_; }
  constexpr std::int32_t count() const { return count_; }
  // The inner identifier ("g").
  constexpr std::string_view id() const { return inner_; }

 private:
  std::string_view inner_;
  std::uint16_t first_ = 0;
  std::uint16_t stride_ = 0;
  std::uint8_t count_ = 0;
};

class ParamRef {
 public:
  // A literal identifier of the own table: "in", "rkmix", "g_3", or one of a copy's ("x3_dly");
  // "" is `none`, for tables where a row has no such parameter.
  template <std::size_t N>
  consteval ParamRef(const char (&id)[N]) : ParamRef(std::string_view(id, N - 1)) {}  // NOLINT
  consteval explicit ParamRef(std::string_view id)
      : row_(id.empty() ? none().row_ : checked_row(id.substr(copy_of(id) == 0 ? 0 : 3))),
        copy_(static_cast<std::uint8_t>(copy_of(id))) {}

  // Refers to nothing; looks up as no parameter.
  static constexpr ParamRef none() { return ParamRef(static_cast<std::uint16_t>(own_count), 0); }
  // Element n (from 1) of a nested group; none when n is out of range.
  static ParamRef element(ElementRef inner, std::int32_t n) {
    if (n < 1 || n > inner.count()) return none();
    return ParamRef(static_cast<std::uint16_t>(inner.first() + (n - 1) * inner.stride()), 0);
  }
  // An identifier as text, from a file or a message: an own-table identifier, with or
  // without a copy prefix ("x2_eqmix"); none for any other text.
  static ParamRef parse(std::string_view text);

  // The same parameter in section copy `copy_number` (2..5); none for another number. Whether
  // the copy has such a parameter is for the lookup to say.
  ParamRef in_copy(std::int32_t copy_number) const {
    if (!valid() || copy_number < 2 || copy_number > 5) return none();
    return ParamRef(row_, static_cast<std::uint8_t>(copy_number));
  }
  // The same parameter without a copy number.
  ParamRef base() const { return ParamRef(row_, 0); }

  constexpr bool valid() const { return row_ < own_count; }
  constexpr std::size_t row() const { return row_; }
  // 2..5 for a copy's parameter, 0 otherwise.
  constexpr std::int32_t copy() const { return copy_; }
  // The identifier without copy prefix; empty for `none`.
  std::string_view id() const;

  bool operator==(const ParamRef&) const = default;

 private:
  constexpr ParamRef(std::uint16_t row, std::uint8_t copy) : row_(row), copy_(copy) {}
  // 2..5 for an identifier with a copy prefix ("x3_dly"), 0 otherwise.
  static constexpr std::int32_t copy_of(std::string_view id) {
    return id.size() > 3 && id[0] == 'x' && id[1] >= '2' && id[1] <= '5' && id[2] == '_' ? id[1] - '0' : 0;
  }
  static consteval std::uint16_t checked_row(std::string_view id) {
    const std::size_t row = detail::row_of(id);
    if (row >= own_count) throw "unknown parameter identifier";
    return static_cast<std::uint16_t>(row);
  }
  std::uint16_t row_ = static_cast<std::uint16_t>(own_count);
  std::uint8_t copy_ = 0;
};

// Whether an identifier names a parameter of the own table; with `all_params`, for a
// `static_assert` next to a table that is kept as text.
constexpr bool names_param(std::string_view id) { return detail::row_of(id) < own_count; }
template <class Ids>
consteval bool all_params(const Ids& ids) {
  for (const std::string_view id : ids)
    if (!names_param(id)) return false;
  return true;
}

}  // namespace kavo::params
