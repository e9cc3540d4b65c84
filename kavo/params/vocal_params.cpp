#include "kavo/params/vocal_params.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <span>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "kavo/params/labels.h"
#include "kavo/params/param_set.h"
#include "kavo/params/sections.h"
#include "platform/threads.h"

namespace kavo::params {

namespace {

std::uint32_t framework_flags(const ParamDesc& d) {
  std::uint32_t f = 0;
  if ((d.flags & flag_bypass) != 0) f |= ctclap::kParamBypass;
  if ((d.flags & flag_not_automatable) != 0) f |= ctclap::kParamNotAutomatable;
  return f;
}

bool is_label_text(const ValueText& t) {
  for (const auto& l : label_lists())
    if (t == ValueText(l.text)) return true;
  return false;
}

ctclap::FloatRange framework_range(const RowRange& r) {
  switch (r.shape) {
    case RangeShape::Skewed:
      return ctclap::FloatRange::skewed(r.min, r.max, r.factor);
    case RangeShape::Symmetrical:
      return ctclap::FloatRange::symmetric(r.min, r.max, r.centre, r.factor);
    case RangeShape::Linear:
      break;
  }
  return ctclap::FloatRange::linear(r.min, r.max);
}

// The copyable section of each own row, by position. Finding it from the identifier walks the
// rows, so that is done once per process, not for every parameter of every copy set.
const std::array<std::optional<std::string_view>, own_count>& copied_sections_by_row() {
  static const auto table = [] {
    std::array<std::optional<std::string_view>, own_count> t{};
    const auto rows = own_rows();
    // An element's answer goes by its inner identifier alone: asked once per inner row.
    std::map<std::string_view, std::optional<std::string_view>> by_inner;
    for (std::size_t k = 0; k < rows.size() && k < own_count; ++k) {
      const OwnRow& row = rows[k];
      if (row.array == Group::None) {
        t[k] = copied_section_of(row.id);
        continue;
      }
      auto it = by_inner.find(row.inner);
      if (it == by_inner.end()) it = by_inner.emplace(row.inner, copied_section_of(row.id)).first;
      t[k] = it->second;
    }
    return t;
  }();
  return table;
}

// What the text operations read: the description without its name. Equal ones are kept once
// for the process and shared by every parameter set of every instance, so an operation holds
// a pointer (no allocation) rather than a copy of the description.
const ParamDesc* kept_text_part(const ParamDesc& d) {
  using Key = std::tuple<int, std::uint32_t, int, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                         std::uint32_t, std::string, std::uintptr_t, int>;
  const Key key{static_cast<int>(d.kind),
                std::bit_cast<std::uint32_t>(d.def),
                static_cast<int>(d.range.shape),
                std::bit_cast<std::uint32_t>(d.range.min),
                std::bit_cast<std::uint32_t>(d.range.max),
                std::bit_cast<std::uint32_t>(d.range.factor),
                std::bit_cast<std::uint32_t>(d.range.centre),
                std::bit_cast<std::uint32_t>(d.step),
                std::string(d.unit),
                reinterpret_cast<std::uintptr_t>(d.parse),
                static_cast<int>(d.flags)};
  static std::mutex mutex;
  static std::map<Key, std::vector<std::unique_ptr<const ParamDesc>>> kept;
  std::lock_guard lock(mutex);
  auto& same = kept[key];
  for (const auto& p : same)
    if (p->text == d.text) return p.get();
  same.push_back(std::make_unique<const ParamDesc>(
      ParamDesc{d.kind, std::string(), d.def, d.range, d.step, d.unit, d.text, d.parse, d.flags}));
  return same.back().get();
}

// Whether the object made from a description reads its kept text part.
bool uses_text_part(const ParamDesc& d) { return d.kind != ParamKind::Bool || static_cast<bool>(d.text); }

// `t` is kept_text_part(d), or nullptr where uses_text_part(d) is false.
std::unique_ptr<ctclap::Param> make_param_with(const ParamDesc& d, const ParamDesc* t) {
  switch (d.kind) {
    case ParamKind::Float: {
      ctclap::FloatOptions o;
      if (d.step > 0.0f) o.step = d.step;
      o.unit = std::string(d.unit);
      // Our own texts and parsing, so the shown number form and the accepted input follow
      // one rule set whether or not a row has an operation.
      o.to_text = [t](float x) { return format_value(*t, x, false); };
      o.from_text = [t](std::string_view text) -> std::optional<float> {
        const auto v = parse_value(*t, text);
        if (!v) return std::nullopt;
        return static_cast<float>(*v);
      };
      o.flags = framework_flags(d);
      return std::make_unique<ctclap::FloatParam>(d.name, d.def, framework_range(d.range), std::move(o));
    }
    case ParamKind::Int: {
      ctclap::IntOptions o;
      o.unit = std::string(d.unit);
      o.to_text = [t](std::int32_t v) { return format_value(*t, v, false); };
      o.from_text = [t](std::string_view text) -> std::optional<std::int32_t> {
        const auto v = parse_value(*t, text);
        if (!v) return std::nullopt;
        return static_cast<std::int32_t>(*v);
      };
      o.flags = framework_flags(d) | (is_label_text(d.text) ? ctclap::kParamEnum : 0u);
      return std::make_unique<ctclap::IntParam>(d.name, static_cast<std::int32_t>(std::lround(d.def)),
                                                static_cast<std::int32_t>(d.range.min),
                                                static_cast<std::int32_t>(d.range.max), std::move(o));
    }
    case ParamKind::Bool: {
      ctclap::BoolOptions o;
      if (d.text) o.to_text = [text = &t->text](bool v) { return (*text)(v ? 1.0 : 0.0); };
      o.flags = framework_flags(d);
      return std::make_unique<ctclap::BoolParam>(d.name, d.def >= 0.5f, std::move(o));
    }
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<ctclap::Param> make_param(const ParamDesc& d) {
  return make_param_with(d, uses_text_part(d) ? kept_text_part(d) : nullptr);
}

VocalParams::VocalParams(bool copy, const std::optional<SavedMic>& mic) : VocalParams(copy, mic, 0) {}

VocalParams::VocalParams(bool copy, const std::optional<SavedMic>& mic, int copy_number)
    : VocalParams(copy, mic, copy_number, {}) {}

VocalParams::VocalParams(bool copy, const std::optional<SavedMic>& mic, int copy_number,
                         std::span<const ParamDesc* const> text_parts)
    : copy_(copy), copy_number_(copy ? copy_number : 0), changes_(std::make_unique<ChangeCount>()) {
  static std::atomic<std::uint64_t> last_serial{0};
  changes_->serial = last_serial.fetch_add(1, std::memory_order_relaxed) + 1;
  auto descs = own_descs(mic);
  // The host sees a copy's parameters beside the main set's, so the name says which copy.
  // Named before the objects exist: the framework's objects keep their names for life.
  if (copy_number_ != 0) {
    const auto& sections = copied_sections_by_row();
    const std::string prefix = fmt::format("[{}] ", copy_number_);
    for (std::size_t k = 0; k < own_count; ++k)
      if (descs[k] && sections[k]) descs[k]->name = prefix + descs[k]->name;
  }
  own_.resize(own_count);
  // A copy set's descriptions differ from the main set's by their names only, so the main
  // set's kept text parts serve its copy sets too.
  std::vector<const ParamDesc*> parts;
  if (text_parts.size() != own_count) {
    parts.assign(own_count, nullptr);
    for (std::size_t k = 0; k < own_count; ++k)
      if (descs[k] && uses_text_part(*descs[k])) parts[k] = kept_text_part(*descs[k]);
    text_parts = parts;
  }
  for (std::size_t k = 0; k < own_count; ++k) {
    if (!descs[k]) continue;
    own_[k] = make_param_with(*descs[k], text_parts[k]);
    own_[k]->count_changes_in(&changes_->count);
  }
  if (!copy_) {
    auto copies = new_copy_params(mic, text_parts);
    copy_sets_ = std::move(copies.sets);
    copy_rows_ = std::move(copies.rows);
  }
}

VocalParams::~VocalParams() = default;

ctclap::ParamMap VocalParams::param_map() const {
  ctclap::ParamMap map;
  const auto rows = own_rows();
  map.reserve(rows.size() + copy_rows_.size());
  std::size_t k = 0;
  for (const auto& s : slots) {
    if (s.group == Group::SectionCopies) {
      for (const auto& r : copy_rows_)
        map.push_back({r.id, r.param, r.group.empty() ? std::string("Section Copies") : "Section Copies/" + r.group});
      continue;
    }
    const GroupDef* g = s.group == Group::None ? nullptr : group_def(s.group);
    const std::size_t n = g == nullptr ? 1 : static_cast<std::size_t>(g->count) * g->inner.size();
    for (std::size_t e = 0; e < n; ++e, ++k)
      if (own_[k]) map.push_back({rows[k].id, own_[k].get(), rows[k].group});
  }
  return map;
}

ctclap::Param* VocalParams::find(std::string_view id) const {
  const auto rows = own_rows();
  for (std::size_t k = 0; k < rows.size(); ++k)
    if (rows[k].id == id) return param(k);
  return nullptr;
}

ctclap::FloatParam& VocalParams::f(std::size_t own_index) const {
  return static_cast<ctclap::FloatParam&>(*own_[own_index]);
}
ctclap::IntParam& VocalParams::i(std::size_t own_index) const {
  return static_cast<ctclap::IntParam&>(*own_[own_index]);
}
ctclap::BoolParam& VocalParams::b(std::size_t own_index) const {
  return static_cast<ctclap::BoolParam&>(*own_[own_index]);
}

std::string copy_prefix(int copy_number) { return fmt::format("x{}_", copy_number); }

CopyParams new_copy_params(const std::optional<SavedMic>& mic) { return new_copy_params(mic, {}); }

CopyParams new_copy_params(const std::optional<SavedMic>& mic, std::span<const ParamDesc* const> text_parts) {
  CopyParams out;
  out.sets.reserve(4);
  for (int n = 2; n <= 5; ++n) {
    auto set = std::shared_ptr<VocalParams>(new VocalParams(true, mic, n, text_parts));
    const std::string prefix = copy_prefix(n);
    // In the order of the copy set's own parameter map (row position).
    const auto rows = own_rows();
    const auto& sections = copied_sections_by_row();
    for (std::size_t k = 0; k < rows.size() && k < own_count; ++k) {
      ctclap::Param* param = set->param(k);
      if (param == nullptr || !sections[k]) continue;
      std::string group = fmt::format("Copy {} {}", n, *sections[k]);
      if (!rows[k].group.empty()) group += "/" + rows[k].group;
      out.rows.push_back({prefix + rows[k].id, param, std::move(group)});
    }
    out.sets.push_back(std::move(set));
  }
  return out;
}

VocalParams new_params(bool copy, const std::optional<SavedMic>& mic) { return VocalParams(copy, mic); }

std::shared_ptr<VocalParams> params_thread_main(const std::optional<SavedMic>& mic) {
  return std::make_shared<VocalParams>(new_params(false, mic));
}

std::shared_ptr<VocalParams> build_params(const std::optional<SavedMic>& mic, const ThreadRunner& runner) {
  std::shared_ptr<VocalParams> out;
  const auto body = [&out, &mic] { out = params_thread_main(mic); };
  const bool ran = runner ? runner(params_thread_name, params_thread_stack, body)
                          : ctplatform::run_on_thread_and_join(params_thread_name, params_thread_stack, body);
  // A thread that could not start (or failed) leaves the work to the calling thread.
  if (!ran || !out) out = params_thread_main(mic);
  return out;
}

}  // namespace kavo::params
