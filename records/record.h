// Record readers and writers built from one declaration per record.
//
// A record is a plain struct; its JSON form is declared once by specialising
// `RecordTraits<T>` with its description name, a function giving the value
// that missing fields are taken from, and the list of its fields in written
// order. `Codec<T>` then reads (object or array form) and writes (compact or
// pretty) any record, list, optional, fixed array, map or tuple built from
// records, numbers, texts and booleans. Refusals carry the messages stored
// records are known by ("duplicate field `k`", "missing field `k`",
// "invalid length N, expected struct X with M elements", "invalid type: ...").
#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "records/json.h"

namespace ct::records {

using Status = std::expected<void, std::string>;
template <class T>
using Result = std::expected<T, std::string>;

std::string invalid_type(const Token& found, std::string_view expected);
std::string invalid_value(const Token& found, std::string_view expected);
std::string invalid_length(std::size_t count, std::string_view expected);
std::string duplicate_field(std::string_view key);
std::string missing_field(std::string_view key);
std::string too_long(std::size_t max_size);

// Walks a well-formed tape (as `tokenize` gives it) or a text `validate` accepted, token by
// token; never reads past its end. On a text, a token taken stays valid until the next peek
// or take.
class Cursor {
 public:
  explicit Cursor(const Tape& tape, std::size_t pos = 0) : tape_(&tape), pos_(pos) {}
  explicit Cursor(std::string_view text) : text_(text) {}
  const Token& peek() {
    if (tape_ != nullptr) return (*tape_)[pos_];
    if (!have_) {
      next_ = lex_token(text_, pos_, cur_);
      have_ = true;
    }
    return cur_;
  }
  const Token& take() {
    if (tape_ != nullptr) return (*tape_)[pos_++];
    peek();
    pos_ = next_;
    have_ = false;
    return cur_;
  }
  std::size_t pos() const { return pos_; }
  // Object members that no field of their record names, stepped over so far: what a newer
  // version added, which a writer of this version would leave out.
  std::size_t skipped_members() const { return skipped_members_; }
  void skip_member_value() {
    ++skipped_members_;
    skip_value();
  }
  // Steps over one whole value, containers included.
  void skip_value() {
    const Token& t = peek();
    const bool container = t.kind == Tok::begin_object || t.kind == Tok::begin_array;
    if (tape_ != nullptr) {
      pos_ = container ? t.end + 1 : pos_ + 1;
      return;
    }
    pos_ = container ? skip_container(text_, next_) : next_;
    have_ = false;
  }
  // At a begin_array: how many elements it holds.
  std::size_t count_elements() {
    if (tape_ == nullptr) {
      peek();
      return count_elements_at(text_, next_);
    }
    Cursor c(*tape_, pos_ + 1);
    std::size_t n = 0;
    while (c.peek().kind != Tok::end_array) {
      c.skip_value();
      ++n;
    }
    return n;
  }

 private:
  const Tape* tape_ = nullptr;
  std::string_view text_;
  std::size_t pos_ = 0;
  Token cur_;             // text: the token at pos_ once peeked
  std::size_t next_ = 0;  // text: the offset after cur_
  bool have_ = false;
  std::size_t skipped_members_ = 0;
};

template <class T>
struct Codec;  // read(Cursor&, T&) -> Status, write(Writer&, const T&), expecting()

// ---- scalars --------------------------------------------------------------

template <>
struct Codec<bool> {
  static std::string expecting() { return "a boolean"; }
  static Status read(Cursor& c, bool& out) {
    const Token& t = c.take();
    if (t.kind != Tok::boolean) return std::unexpected(invalid_type(t, expecting()));
    out = t.b;
    return {};
  }
  static void write(Writer& w, bool v) { w.boolean(v); }
};

template <class T>
requires(std::integral<T> && !std::same_as<T, bool>) struct Codec<T> {
  static std::string expecting() { return fmt::format("{}{}", std::is_signed_v<T> ? 'i' : 'u', sizeof(T) * 8); }
  static Status read(Cursor& c, T& out) {
    const Token& t = c.take();
    if (t.kind == Tok::unsigned_) {
      if (t.u > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
        return std::unexpected(invalid_value(t, expecting()));
      out = static_cast<T>(t.u);
      return {};
    }
    if (t.kind == Tok::integer) {
      if constexpr (std::is_signed_v<T>) {
        if (t.i >= static_cast<std::int64_t>(std::numeric_limits<T>::min())) {
          out = static_cast<T>(t.i);
          return {};
        }
      }
      return std::unexpected(invalid_value(t, expecting()));
    }
    return std::unexpected(invalid_type(t, expecting()));
  }
  static void write(Writer& w, T v) {
    if constexpr (std::is_signed_v<T>) {
      w.integer(static_cast<std::int64_t>(v));
    } else {
      w.unsigned_(static_cast<std::uint64_t>(v));
    }
  }
};

template <>
struct Codec<float> {
  static std::string expecting() { return "f32"; }
  static Status read(Cursor& c, float& out) {
    const Token& t = c.take();
    switch (t.kind) {
      case Tok::unsigned_:
        out = static_cast<float>(t.u);
        return {};
      case Tok::integer:
        out = static_cast<float>(t.i);
        return {};
      case Tok::floating: {
        // The decimal text straight to float: one rounding, so every float
        // the writer emitted comes back bit for bit.
        const char* b = t.text.data();
        const char* e = b + t.text.size();
        float v = 0.0f;
        auto [p, ec] = std::from_chars(b, e, v);
        out = (ec == std::errc{} && p == e) ? v : static_cast<float>(t.d);
        return {};
      }
      default:
        return std::unexpected(invalid_type(t, expecting()));
    }
  }
  static void write(Writer& w, float v) { w.float_(v); }
};

template <>
struct Codec<std::string> {
  static std::string expecting() { return "a string"; }
  static Status read(Cursor& c, std::string& out) {
    const Token& t = c.take();
    if (t.kind != Tok::string) return std::unexpected(invalid_type(t, expecting()));
    out = t.text;
    return {};
  }
  static void write(Writer& w, const std::string& v) { w.string(v); }
};

// ---- containers -----------------------------------------------------------

template <class T>
struct Codec<std::vector<T>> {
  static std::string expecting() { return "a sequence"; }
  static Status read(Cursor& c, std::vector<T>& out) {
    const Token& t = c.peek();
    if (t.kind != Tok::begin_array) return std::unexpected(invalid_type(c.take(), expecting()));
    std::vector<T> v;
    v.reserve(c.count_elements());
    c.take();
    while (c.peek().kind != Tok::end_array) {
      T e{};
      if (auto s = Codec<T>::read(c, e); !s) return s;
      v.push_back(std::move(e));
    }
    c.take();
    out = std::move(v);
    return {};
  }
  static void write(Writer& w, const std::vector<T>& v) {
    w.begin_array();
    for (const auto& e : v) {
      w.element();
      Codec<T>::write(w, e);
    }
    w.end_array();
  }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
  static std::string expecting() { return fmt::format("an array of length {}", N); }
  static Status read(Cursor& c, std::array<T, N>& out) {
    const Token& t = c.peek();
    if (t.kind != Tok::begin_array) return std::unexpected(invalid_type(c.take(), expecting()));
    if (const auto n = c.count_elements(); n != N) return std::unexpected(invalid_length(n, expecting()));
    c.take();
    std::array<T, N> v{};
    for (auto& e : v)
      if (auto s = Codec<T>::read(c, e); !s) return s;
    c.take();
    out = std::move(v);
    return {};
  }
  static void write(Writer& w, const std::array<T, N>& v) {
    w.begin_array();
    for (const auto& e : v) {
      w.element();
      Codec<T>::write(w, e);
    }
    w.end_array();
  }
};

// Null reads as none; the writer gives null for none.
template <class T>
struct Codec<std::optional<T>> {
  static std::string expecting() { return "option"; }
  static Status read(Cursor& c, std::optional<T>& out) {
    if (c.peek().kind == Tok::null) {
      c.take();
      out.reset();
      return {};
    }
    T v{};
    if (auto s = Codec<T>::read(c, v); !s) return s;
    out = std::move(v);
    return {};
  }
  static void write(Writer& w, const std::optional<T>& v) {
    if (v) {
      Codec<T>::write(w, *v);
    } else {
      w.null();
    }
  }
};

// Text-keyed maps: written in ascending byte order (std::string compares
// bytes as unsigned); a key met twice keeps the later value.
template <class T>
struct Codec<std::map<std::string, T>> {
  static std::string expecting() { return "a map"; }
  static Status read(Cursor& c, std::map<std::string, T>& out) {
    if (c.peek().kind != Tok::begin_object) return std::unexpected(invalid_type(c.take(), expecting()));
    c.take();
    std::map<std::string, T> m;
    while (c.peek().kind == Tok::key) {
      std::string k = c.take().text;
      T v{};
      if (auto s = Codec<T>::read(c, v); !s) return s;
      m.insert_or_assign(std::move(k), std::move(v));
    }
    c.take();
    out = std::move(m);
    return {};
  }
  static void write(Writer& w, const std::map<std::string, T>& m) {
    w.begin_object();
    for (const auto& [k, v] : m) {
      w.key(k);
      Codec<T>::write(w, v);
    }
    w.end_object();
  }
};

// Pairs, triples and quadruples: arrays of exactly that many elements.
template <class... Ts>
struct Codec<std::tuple<Ts...>> {
  static constexpr std::size_t N = sizeof...(Ts);
  static std::string expecting() { return fmt::format("a tuple of size {}", N); }
  static Status read(Cursor& c, std::tuple<Ts...>& out) {
    if (c.peek().kind != Tok::begin_array) return std::unexpected(invalid_type(c.take(), expecting()));
    if (const auto n = c.count_elements(); n != N) return std::unexpected(invalid_length(n, expecting()));
    c.take();
    std::tuple<Ts...> v{};
    Status st;
    std::apply([&](auto&... e) { ((st = st ? Codec<std::remove_cvref_t<decltype(e)>>::read(c, e) : st), ...); }, v);
    if (!st) return st;
    c.take();
    out = std::move(v);
    return {};
  }
  static void write(Writer& w, const std::tuple<Ts...>& v) {
    w.begin_array();
    std::apply([&](const auto&... e) { ((w.element(), Codec<std::remove_cvref_t<decltype(e)>>::write(w, e)), ...); },
               v);
    w.end_array();
  }
};

template <class A, class B>
struct Codec<std::pair<A, B>> {
  static std::string expecting() { return "a tuple of size 2"; }
  static Status read(Cursor& c, std::pair<A, B>& out) {
    std::tuple<A, B> t;
    if (auto s = Codec<std::tuple<A, B>>::read(c, t); !s) return s;
    out = {std::move(std::get<0>(t)), std::move(std::get<1>(t))};
    return {};
  }
  static void write(Writer& w, const std::pair<A, B>& v) {
    w.begin_array();
    w.element();
    Codec<A>::write(w, v.first);
    w.element();
    Codec<B>::write(w, v.second);
    w.end_array();
  }
};

// ---- records --------------------------------------------------------------

// When a key may be missing.
enum class Presence : std::uint8_t {
  required,           // refused when missing, in both forms
  defaulted,          // taken from the record's starting value when missing
  required_in_array,  // may be left out of the object form only (nullable fields without default)
};

// How a record is written and what its reader accepts.
enum class Form : std::uint8_t {
  record,  // object (written) or array of the values in order
  tuple,   // only an array of exactly all values (written so)
};

template <class R, class T>
struct Field {
  std::string_view key;
  T R::*member;
  Presence presence = Presence::defaulted;
  bool omit_when_none = false;  // an optional field whose key is left out when it holds none
};

template <class R, class T>
constexpr Field<R, T> required(std::string_view key, T R::*m) {
  return {key, m, Presence::required, false};
}
template <class R, class T>
constexpr Field<R, T> defaulted(std::string_view key, T R::*m) {
  return {key, m, Presence::defaulted, false};
}
template <class R, class T>
constexpr Field<R, T> required_in_array(std::string_view key, T R::*m) {
  return {key, m, Presence::required_in_array, false};
}
template <class R, class T>
constexpr Field<R, std::optional<T>> omitted_when_none(std::string_view key, std::optional<T> R::*m) {
  return {key, m, Presence::defaulted, true};
}

// Specialised per record:
//   static constexpr std::string_view name;   // "GPoint"
//   static constexpr Form form;               // optional, Form::record when absent
//   static T make();                          // value the reader starts from (record default)
//   static constexpr auto fields = std::tuple{required("x", &T::x), ...};
//   static T as_stored(const T&);             // optional: the value actually written
template <class T>
struct RecordTraits {};

template <class T>
concept RecordType = requires {
  RecordTraits<T>::name;
  RecordTraits<T>::fields;
  { RecordTraits<T>::make() } -> std::same_as<T>;
};

template <RecordType R>
constexpr Form record_form() {
  if constexpr (requires { RecordTraits<R>::form; }) {
    return RecordTraits<R>::form;
  } else {
    return Form::record;
  }
}

template <RecordType R>
constexpr std::size_t field_count() {
  return std::tuple_size_v<std::remove_cvref_t<decltype(RecordTraits<R>::fields)>>;
}

// Index of the field a key names, exact bytes; field_count<R>() for any other key.
template <RecordType R>
std::size_t field_index(std::string_view key) {
  std::size_t found = field_count<R>();
  std::size_t i = 0;
  std::apply([&](const auto&... f) { ((found == field_count<R>()&& f.key == key ? found = i : ++i), ...); },
             RecordTraits<R>::fields);
  return found;
}

template <RecordType R>
struct Codec<R> {
  using Tr = RecordTraits<R>;
  static constexpr std::size_t N = field_count<R>();
  static constexpr Form form = record_form<R>();
  static_assert(N <= 64, "a record of more than 64 fields");

  static std::string expecting() {
    return form == Form::tuple ? fmt::format("tuple struct {}", Tr::name) : fmt::format("struct {}", Tr::name);
  }
  static std::string expecting_length() {
    return form == Form::tuple ? fmt::format("tuple struct {} with {} elements", Tr::name, N)
                               : fmt::format("struct {} with {} elements", Tr::name, N);
  }

  // The array form may stop after the last field that cannot be left out.
  static constexpr std::size_t min_elements() {
    if (form == Form::tuple) return N;
    std::size_t need = 0, i = 0;
    std::apply([&](const auto&... f) { ((++i, need = f.presence != Presence::defaulted ? i : need), ...); },
               Tr::fields);
    return need;
  }

  static Status read(Cursor& c, R& out) {
    const Token& t = c.peek();
    if (t.kind == Tok::begin_object && form == Form::record) return read_object(c, out);
    if (t.kind == Tok::begin_array) return read_array(c, out);
    return std::unexpected(invalid_type(c.take(), expecting()));
  }

  static void write(Writer& w, const R& r) {
    if constexpr (requires {
                    { Tr::as_stored(r) } -> std::same_as<R>;
                  }) {
      write_fields(w, Tr::as_stored(r));
    } else {
      write_fields(w, r);
    }
  }

 private:
  static void write_fields(Writer& w, const R& r) {
    if constexpr (form == Form::tuple) {
      w.begin_array();
      std::apply([&](const auto&... f) { ((w.element(), write_value(w, r.*(f.member))), ...); }, Tr::fields);
      w.end_array();
    } else {
      w.begin_object();
      std::apply([&](const auto&... f) { (write_member(w, r, f), ...); }, Tr::fields);
      w.end_object();
    }
  }

  template <class T>
  static void write_value(Writer& w, const T& v) {
    Codec<T>::write(w, v);
  }
  template <class T>
  static void write_member(Writer& w, const R& r, const Field<R, T>& f) {
    if constexpr (requires { (r.*(f.member)).has_value(); }) {
      if (f.omit_when_none && !(r.*(f.member)).has_value()) return;
    }
    w.key(f.key);
    Codec<T>::write(w, r.*(f.member));
  }

  template <std::size_t I>
  static Status read_field(Cursor& c, R& r) {
    const auto& f = std::get<I>(Tr::fields);
    using T = std::remove_cvref_t<decltype(r.*(f.member))>;
    return Codec<T>::read(c, r.*(f.member));
  }
  template <std::size_t... I>
  static Status read_field_at(std::size_t idx, Cursor& c, R& r, std::index_sequence<I...>) {
    Status st;
    (void)((idx == I ? (st = read_field<I>(c, r), true) : false) || ...);
    return st;
  }

  static Status read_object(Cursor& c, R& out) {
    c.take();
    R r = Tr::make();
    std::uint64_t seen = 0;
    while (c.peek().kind == Tok::key) {
      const std::string& key = c.take().text;
      const std::size_t idx = field_index<R>(key);
      if (idx == N) {
        c.skip_member_value();
        continue;
      }
      if (seen & (std::uint64_t{1} << idx)) return std::unexpected(duplicate_field(key));
      seen |= std::uint64_t{1} << idx;
      if (auto s = read_field_at(idx, c, r, std::make_index_sequence<N>{}); !s) return s;
    }
    c.take();
    std::string_view missing;
    std::size_t i = 0;
    std::apply(
        [&](const auto&... f) {
          ((missing.empty() && f.presence == Presence::required && !(seen & (std::uint64_t{1} << i))
                ? (missing = f.key, ++i)
                : ++i),
           ...);
        },
        Tr::fields);
    if (!missing.empty()) return std::unexpected(missing_field(missing));
    out = std::move(r);
    return {};
  }

  static Status read_array(Cursor& c, R& out) {
    const std::size_t n = c.count_elements();
    if (n < min_elements() || n > N) return std::unexpected(invalid_length(n, expecting_length()));
    c.take();
    R r = Tr::make();
    for (std::size_t i = 0; i < n; ++i)
      if (auto s = read_field_at(i, c, r, std::make_index_sequence<N>{}); !s) return s;
    c.take();
    out = std::move(r);
    return {};
  }
};

// ---- entry points ---------------------------------------------------------

template <class T>
void write_compact(const T& v, std::string& out) {
  Writer w(out, false);
  Codec<T>::write(w, v);
}

template <class T>
void write_pretty(const T& v, std::string& out, int depth = 0) {
  Writer w(out, true, depth);
  Codec<T>::write(w, v);
}

template <class T>
std::string to_compact(const T& v) {
  std::string out;
  write_compact(v, out);
  return out;
}

template <class T>
std::string to_pretty(const T& v) {
  std::string out;
  write_pretty(v, out);
  return out;
}

template <class T>
Result<T> read_tape(const Tape& tape) {
  Cursor c(tape);
  T v{};
  if (auto s = Codec<T>::read(c, v); !s) return std::unexpected(std::move(s.error()));
  return v;
}

// Reads one whole JSON text as a T; nothing but whitespace may follow it.
template <class T>
Result<T> read_json(std::string_view text) {
  if (auto ok = validate(text); !ok) return std::unexpected(std::move(ok.error()));
  Cursor c(text);
  T v{};
  if (auto s = Codec<T>::read(c, v); !s) return std::unexpected(std::move(s.error()));
  return v;
}

// As read_json, and also gives in `skipped` how many object members no field named: the
// reader steps over them, so a file holding any was written by a newer version and loses
// them when this version writes it again.
template <class T>
Result<T> read_json(std::string_view text, std::size_t& skipped) {
  skipped = 0;
  if (auto ok = validate(text); !ok) return std::unexpected(std::move(ok.error()));
  Cursor c(text);
  T v{};
  if (auto s = Codec<T>::read(c, v); !s) return std::unexpected(std::move(s.error()));
  skipped = c.skipped_members();
  return v;
}

// Rewrites one value of type T in its compact stored form, holding one element of a list
// at a time rather than the whole value. Refused as by `Codec<T>::read`, and also when the
// value would be written longer than `max_size` bytes or with a float that is not finite
// (written as null, it would no longer read as a float).
template <class T>
struct Normalizer {
  static Status run(Cursor& c, Writer& w, const std::string& out, std::size_t max_size) {
    T v{};
    if (auto s = Codec<T>::read(c, v); !s) return s;
    Codec<T>::write(w, v);
    if (out.size() > max_size) return std::unexpected(too_long(max_size));
    return {};
  }
};

template <class T>
struct Normalizer<std::vector<T>> {
  static Status run(Cursor& c, Writer& w, const std::string& out, std::size_t max_size) {
    if (c.peek().kind != Tok::begin_array) {
      return std::unexpected(invalid_type(c.take(), Codec<std::vector<T>>::expecting()));
    }
    c.take();
    w.begin_array();
    while (c.peek().kind != Tok::end_array) {
      w.element();
      if (auto s = Normalizer<T>::run(c, w, out, max_size); !s) return s;
    }
    c.take();
    w.end_array();
    if (out.size() > max_size) return std::unexpected(too_long(max_size));
    return {};
  }
};

template <class T>
struct Normalizer<std::optional<T>> {
  static Status run(Cursor& c, Writer& w, const std::string& out, std::size_t max_size) {
    if (c.peek().kind == Tok::null) {
      c.take();
      w.null();
      return {};
    }
    return Normalizer<T>::run(c, w, out, max_size);
  }
};

template <class T>
Result<std::string> normalize_json(std::string_view text,
                                   std::size_t max_size = std::numeric_limits<std::size_t>::max()) {
  if (auto ok = validate(text); !ok) return std::unexpected(std::move(ok.error()));
  Cursor c(text);
  std::string out;
  Writer w(out, false);
  if (auto s = Normalizer<T>::run(c, w, out, max_size); !s) return std::unexpected(std::move(s.error()));
  if (w.wrote_non_finite()) return std::unexpected(std::string("a number out of the range of f32"));
  return out;
}

// Reads a T from an already parsed value (which can no longer hold a duplicate key).
template <class T>
Result<T> read_json_value(const nlohmann::json& value) {
  auto tape = tokenize_value(value);
  if (!tape) return std::unexpected(std::move(tape.error()));
  return read_tape<T>(*tape);
}

}  // namespace ct::records
