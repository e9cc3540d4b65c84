/*
 * Writes a record as text by letting overload choice do the walking: value() picks the form for a
 * type, and for a tabled record it goes through the field table, where field() writes a name and
 * calls value() again for what lies inside. Output is appended straight to a string the caller
 * owns. One flag tracks whether a comma is due, so open() and close() must come in pairs around
 * the fields.
 */
#include "kavo/settings/settings_text.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>
#include <string_view>

#include "kavo/settings/fields.h"

namespace kavo::settings {

namespace {

class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  void open(std::string_view type) {
    out_ += type;
    out_ += " { ";
    first_ = true;
  }
  void close() {
    out_ += " }";
    first_ = false;
  }
  template <class T>
  void field(std::string_view name, const T& v) {
    if (!first_) out_ += ", ";
    first_ = true;
    out_ += name;
    out_ += ": ";
    value(v);
    // A nested record changes the flag while it is written; setting it here makes the next sibling
    // start with a comma.
    first_ = false;
  }

  void value(bool v) { out_ += v ? "true" : "false"; }
  void value(float v) { number(v); }
  void value(double v) { number(v); }
  void value(std::uint8_t v) { fmt::format_to(std::back_inserter(out_), "{}", unsigned{v}); }
  void value(std::int8_t v) { fmt::format_to(std::back_inserter(out_), "{}", int{v}); }
  void value(std::int32_t v) { fmt::format_to(std::back_inserter(out_), "{}", v); }
  void value(std::uint32_t v) { fmt::format_to(std::back_inserter(out_), "{}", v); }
  void value(std::uint64_t v) { fmt::format_to(std::back_inserter(out_), "{}", v); }
  void value(const Bits128& v) {
    // The 128-bit number in decimal, by long division of its two halves.
    std::uint64_t hi = v.hi;
    std::uint64_t lo = v.lo;
    // The largest 128-bit value has 39 decimal digits, so 40 places are enough.
    char digits[40];
    int n = 0;
    // Digits come out lowest first and are written back to front. The test sits at the end so that
    // zero still gives one digit.
    do {
      const std::uint64_t hq = hi / 10;
      const std::uint64_t hr = hi % 10;
      // (hr * 2^64 + lo) / 10, done in 32-bit pieces to stay within 64 bits.
      std::uint64_t rem = hr;
      std::uint64_t q = 0;
      for (int shift = 32; shift >= 0; shift -= 32) {
        // rem is below 10, so part fits in 64 bits and part / 10 in 32. For hi = 1, lo = 0 the
        // remainders are 6 and 6, so the last digit of 2^64 is 6.
        const std::uint64_t part = (rem << 32) | ((lo >> shift) & 0xFFFFFFFFu);
        q = (q << 32) | (part / 10);
        rem = part % 10;
      }
      digits[n++] = static_cast<char>('0' + rem);
      hi = hq;
      lo = q;
    } while (hi != 0 || lo != 0);
    while (n > 0) out_ += digits[--n];
  }
  template <class T>
  void value(const std::optional<T>& v) {
    // The wrapper keeps an empty optional apart from one that holds zero or false.
    if (!v) {
      out_ += "None";
      return;
    }
    out_ += "Some(";
    value(*v);
    out_ += ')';
  }
  template <class T, std::size_t N>
  void value(const std::array<T, N>& a) {
    out_ += '[';
    for (std::size_t k = 0; k < N; ++k) {
      if (k != 0) out_ += ", ";
      value(a[k]);
    }
    out_ += ']';
  }
  // A record: its type name and its fields in table order.
  template <fields::Tabled R>
  void value(const R& r) {
    open(fields::Table<R>::name);
    fields::Table<R>::each([&](const auto& f) { field(f.name, f.of(r)); });
    close();
  }

 private:
  template <class F>
  void number(F v) {
    // {fmt} writes the shortest text that reads back to the same value; NaN keeps its sign.
    if (std::isnan(v)) {
      out_ += std::signbit(v) ? "-NaN" : "NaN";
      return;
    }
    fmt::format_to(std::back_inserter(out_), "{}", v);
  }

  std::string& out_;
  bool first_ = true;
};

}  // namespace

std::string debug_settings(const Settings& s) {
  std::string out;
  out.reserve(24 * 1024);
  Writer w(out);
  w.value(s);
  return out;
}

}  // namespace kavo::settings
