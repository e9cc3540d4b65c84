// Streams for the state extension.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "tools/clap-host/clap_ext.h"

namespace clihost {

// Collects everything written; `max_chunk` makes it accept at most that many bytes per
// call, `fail_after` makes it refuse once that many bytes were taken.
class OutStream {
 public:
  explicit OutStream(std::size_t max_chunk = SIZE_MAX, std::size_t fail_after = SIZE_MAX);
  const clap_ostream_t* clap() const { return &stream_; }
  std::vector<std::uint8_t> bytes;

 private:
  static int64_t CLAP_ABI write(const clap_ostream_t* s, const void* buffer, uint64_t size);
  std::size_t max_chunk_;
  std::size_t fail_after_;
  clap_ostream_t stream_{};
};

// Serves `data`; `max_chunk` hands out at most that many bytes per read (short reads).
class InStream {
 public:
  explicit InStream(std::span<const std::uint8_t> data, std::size_t max_chunk = SIZE_MAX);
  const clap_istream_t* clap() const { return &stream_; }
  std::size_t consumed() const { return pos_; }

 private:
  static int64_t CLAP_ABI read(const clap_istream_t* s, void* buffer, uint64_t size);
  std::span<const std::uint8_t> data_;
  std::size_t max_chunk_;
  std::size_t pos_ = 0;
  clap_istream_t stream_{};
};

}  // namespace clihost
