// VocalParams: the whole host parameter set of CT KAVO on the framework's parameter objects.
//
// The set owns one framework parameter object per row of its own table (ids.h), kept in
// host order. The main set also owns the four copy sets of the section copies; its host
// table shows their copyable parameters right after the rack slots (2,179 rows in all).
// Objects live on the heap, so a set may be moved (new_params returns it by value)
// without invalidating the references the host table and the editor hold.
//
// Reading values (any thread, lock-free): `f(pid("in"))`, `i(pid("key"))`, `b(pid("byp"))`
// or `param(index)`; positions are compile-time checked through `pid`.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "clap/param.h"
#include "clap/param_map.h"
#include "kavo/params/ids.h"
#include "kavo/params/mic.h"
#include "kavo/params/param_desc.h"

namespace kavo::params {

struct CopyParams;
class VocalParams;
// As below, with the main set's kept text parts handed on (empty to look them up).
CopyParams new_copy_params(const std::optional<SavedMic>& mic, std::span<const ParamDesc* const> text_parts);

class VocalParams {
 public:
  // `copy` builds a copy set: no copy sets of its own. The main set builds its four copy
  // sets with their copy numbers 2..5; the copied parameters of such a set carry the
  // display-name prefix "[n] " (its other parameters keep their names and stay hidden).
  VocalParams(bool copy, const std::optional<SavedMic>& mic);
  VocalParams(bool copy, const std::optional<SavedMic>& mic, int copy_number);
  VocalParams(VocalParams&&) noexcept = default;
  VocalParams& operator=(VocalParams&&) noexcept = default;
  VocalParams(const VocalParams&) = delete;
  VocalParams& operator=(const VocalParams&) = delete;
  ~VocalParams();

  // The host rows in host order: every defined own row with its group path, and (in the
  // main set) the section-copy rows at their place after the rack slots. Each call builds
  // a new list; the objects stay owned by the set.
  ctclap::ParamMap param_map() const;

  // The object at an own-table position, or nullptr past the end.
  ctclap::Param* param(std::size_t own_index) const {
    return own_index < own_.size() ? own_[own_index].get() : nullptr;
  }
  // The object of an identifier of the own table ("in", "rkk_3"), or nullptr.
  ctclap::Param* find(std::string_view id) const;
  // Typed access; the position must hold an object of that kind.
  ctclap::FloatParam& f(std::size_t own_index) const;
  ctclap::IntParam& i(std::size_t own_index) const;
  ctclap::BoolParam& b(std::size_t own_index) const;

  bool is_copy() const { return copy_; }
  // 2..5 for the copy sets the main set built, 0 otherwise.
  int copy_number() const { return copy_number_; }
  // The section-copy sets (copy numbers 2..5) and their host rows; empty in a copy set.
  const std::vector<std::shared_ptr<VocalParams>>& copy_sets() const { return copy_sets_; }
  const ctclap::ParamMap& copy_rows() const { return copy_rows_; }

  // A number no other set built in this process has, for telling sets apart where an
  // address alone could be that of a set built after an earlier one went away.
  std::uint64_t serial() const { return changes_->serial; }
  // Goes up after every change to a value or a modulation of the set's own parameters (the
  // copy sets count their own). Equal counts at two moments: nothing changed in between.
  std::uint64_t changes() const { return changes_->count.load(std::memory_order_acquire); }

 private:
  // `text_parts` holds the kept text part of each own row (nullptr where none is read), as
  // the main set found them; empty to look them up.
  VocalParams(bool copy, const std::optional<SavedMic>& mic, int copy_number,
              std::span<const ParamDesc* const> text_parts);
  friend CopyParams new_copy_params(const std::optional<SavedMic>& mic, std::span<const ParamDesc* const> text_parts);

  // On the heap: the parameters keep its address while the set moves.
  struct ChangeCount {
    std::uint64_t serial = 0;
    std::atomic<std::uint64_t> count{0};
  };

  bool copy_ = false;
  int copy_number_ = 0;
  std::unique_ptr<ChangeCount> changes_;
  std::vector<std::unique_ptr<ctclap::Param>> own_;  // own_count entries, in host order
  std::vector<std::shared_ptr<VocalParams>> copy_sets_;
  ctclap::ParamMap copy_rows_;
};

// Host identifier prefix of copy number n ("x2_" .. "x5_").
std::string copy_prefix(int copy_number);

// The four copy sets (copy numbers 2, 3, 4, 5 in this order) and their host rows:
// copy-major, each copy's rows in host order, identifiers prefixed ("x2_eqmix"), group
// paths "Copy n SECTION" with the row's own group after a "/" ("Copy 4 RACK/Rack Slot 6").
// Only the parameters of the copyable sections get rows.
struct CopyParams {
  std::vector<std::shared_ptr<VocalParams>> sets;
  ctclap::ParamMap rows;
};
CopyParams new_copy_params(const std::optional<SavedMic>& mic);

// A framework parameter object made from a description.
std::unique_ptr<ctclap::Param> make_param(const ParamDesc& d);

// The set as the constructor makes it, its recording-microphone defaults from the user's
// saved mic (the plug-in reads it; nothing here touches a file). `copy` builds a copy set
// (no copy sets of its own).
VocalParams new_params(bool copy, const std::optional<SavedMic>& mic = std::nullopt);

// Body of the construction thread: the main set in a new shared cell.
std::shared_ptr<VocalParams> params_thread_main(const std::optional<SavedMic>& mic);

// Runs `body` on a thread with the given name and stack size and joins it; false when the
// thread could not be made or the body failed.
using ThreadRunner =
    std::function<bool(const std::string& name, std::size_t stack_bytes, const std::function<void()>& body)>;

inline constexpr std::size_t params_thread_stack = 64u * 1024u * 1024u;
inline constexpr const char* params_thread_name = "ctkavo-params";

// Builds the main set on the "ctkavo-params" thread (64 MiB of stack) and joins it at once;
// when that thread cannot run, builds it on the calling thread. `runner` replaces the
// platform's thread start (tests use it to force the fallback). `mic` is the user's saved
// recording microphone, as for `new_params`.
std::shared_ptr<VocalParams> build_params(const std::optional<SavedMic>& mic = std::nullopt,
                                          const ThreadRunner& runner = {});

}  // namespace kavo::params
