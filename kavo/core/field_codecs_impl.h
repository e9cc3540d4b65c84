// The definitions behind field_codecs.h, for the sources that compile them.
#pragma once

#include <utility>

#include "kavo/core/field_codecs.h"
#include "records/record.h"

namespace kavo::detail {

template <class T>
std::string field_text(const T& v) {
  return ct::records::to_compact(v);
}

template <class T>
std::optional<std::string> normalize_text(std::string_view text, std::size_t max_size) {
  auto out = ct::records::normalize_json<T>(text, max_size);
  if (!out) return std::nullopt;
  return std::move(*out);
}

template <class T>
std::optional<T> decode_field(std::string_view text) {
  auto v = ct::records::read_json<T>(text);
  if (!v) return std::nullopt;
  return std::optional<T>(std::move(*v));
}

}  // namespace kavo::detail

// A field type's text and normaliser; its reader too where the field set decodes it.
#define KAVO_FIELD_CODEC(T)                                   \
  template std::string kavo::detail::field_text<T>(const T&); \
  template std::optional<std::string> kavo::detail::normalize_text<T>(std::string_view, std::size_t)
#define KAVO_FIELD_DECODE(T) template std::optional<T> kavo::detail::decode_field<T>(std::string_view)
