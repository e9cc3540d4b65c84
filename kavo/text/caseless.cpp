/*
 * Compares and converts text without regard to letter case, in two strengths. Plain ASCII folding
 * works byte by byte on its own; the Unicode conversions go through one shared ICU case map and a
 * helper that sizes the output buffer. The two orderings are built on the lower-cased forms. When
 * the map cannot be opened or ICU refuses a text, the conversions give the text back unchanged, so
 * callers get no error to handle.
 */
#include "kavo/text/caseless.h"

#include <unicode/ucasemap.h>
#include <unicode/utf8.h>
#include <unicode/utypes.h>

#include <cstdint>
#include <memory>

namespace kavo::text {
namespace {

struct CaseMapClose {
  void operator()(UCaseMap* m) const { ucasemap_close(m); }
};

// One root-locale map for the process. The mapping calls take it as const, so threads
// share it without a lock.
const UCaseMap* root_case_map() {
  // Initialising a local static is thread-safe and happens once. A failed open is remembered as
  // null, and the conversions then return their input for the life of the process.
  static const std::unique_ptr<UCaseMap, CaseMapClose> map = [] {
    UErrorCode status = U_ZERO_ERROR;
    UCaseMap* m = ucasemap_open("", 0, &status);
    if (U_FAILURE(status)) {
      ucasemap_close(m);
      m = nullptr;
    }
    return std::unique_ptr<UCaseMap, CaseMapClose>(m);
  }();
  return map.get();
}

using CaseFn = std::int32_t (*)(const UCaseMap*, char*, std::int32_t, const char*, std::int32_t, UErrorCode*);

// Maps `text` into `out` with one of ICU's case functions; false when ICU refused it.
bool icu_map(CaseFn fn, const UCaseMap* map, std::string_view text, std::string& out) {
  // Callers must keep the text within INT32_MAX / 2 bytes, so that this length and the buffer of
  // one and a half times its size both fit ICU's 32-bit lengths.
  const auto length = static_cast<std::int32_t>(text.size());
  // Most texts keep their length; a few mappings grow (U+0130 takes 3 bytes for 2).
  out.resize(text.size() + text.size() / 2 + 4);
  for (int attempt = 0; attempt < 2; ++attempt) {
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t written =
        fn(map, out.data(), static_cast<std::int32_t>(out.size()), text.data(), length, &status);
    // On overflow ICU reports the length it needs, so the second pass fits. Ten "ΐ" take 20 bytes
    // and get a buffer of 34, but their upper case needs 60.
    if (status == U_BUFFER_OVERFLOW_ERROR && attempt == 0 && written > 0) {
      out.resize(static_cast<std::size_t>(written));
      continue;
    }
    // A buffer filled to the last byte gives only a "not terminated" warning, which U_FAILURE does
    // not count; the string keeps its own length.
    if (U_FAILURE(status) || written < 0) return false;
    out.resize(static_cast<std::size_t>(written));
    return true;
  }
  return false;
}

}  // namespace

bool eq_ignore_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // Bytes outside A to Z pass as they are, so "É" and "é" differ. Folding never changes the
  // length, which is why the size check can come first.
  auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

std::string lower_case(std::string_view text) {
  const UCaseMap* map = root_case_map();
  if (text.empty() || map == nullptr || text.size() > INT32_MAX / 2) return std::string(text);
  std::string out;
  if (!icu_map(ucasemap_utf8ToLower, map, text, out)) return std::string(text);
  return out;
}

std::string upper_case(std::string_view text) {
  const UCaseMap* map = root_case_map();
  if (text.empty() || map == nullptr || text.size() > INT32_MAX / 2) return std::string(text);
  std::string out;
  if (!icu_map(ucasemap_utf8ToUpper, map, text, out)) return std::string(text);
  return out;
}

std::string capitalize_first(std::string_view text) {
  const UCaseMap* map = root_case_map();
  if (text.empty() || map == nullptr || text.size() > INT32_MAX / 2) return std::string(text);
  std::int32_t end = 0;
  UChar32 c = 0;
  // Moves `end` past the first whole character: for "ßa" it stops at 2, "ß" becomes "SS" and the
  // "a" is appended untouched.
  U8_NEXT(text.data(), end, static_cast<std::int32_t>(text.size()), c);
  if (c < 0) return std::string(text);  // ill-formed first bytes stay as they are
  std::string out;
  if (!icu_map(ucasemap_utf8ToUpper, map, text.substr(0, static_cast<std::size_t>(end)), out)) return std::string(text);
  out.append(text.substr(static_cast<std::size_t>(end)));
  return out;
}

std::strong_ordering caseless_order(std::string_view a, std::string_view b) {
  if (const auto by_lower = lower_case(a).compare(lower_case(b)); by_lower != 0) {
    return by_lower < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
  }
  // Reached only when the lower-cased forms match: "Ab" comes before "ab" because A is the smaller
  // byte. Only identical texts are equal.
  const int own = a.compare(b);
  return own < 0 ? std::strong_ordering::less : own > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
}

std::weak_ordering name_order(std::string_view a, std::string_view b) {
  // Without the tie-break of caseless_order, "Ab" and "ab" are equivalent here.
  const int c = lower_case(a).compare(lower_case(b));
  return c < 0 ? std::weak_ordering::less : c > 0 ? std::weak_ordering::greater : std::weak_ordering::equivalent;
}

}  // namespace kavo::text
