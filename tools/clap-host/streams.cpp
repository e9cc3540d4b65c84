/*
 * Memory-backed ends for CLAP's state streams: one collects what a plug-in writes, the other
 * serves bytes back to it. The static callbacks find their object through ctx, which holds its
 * address, so a stream object must stay in place while its clap() pointer is in use.
 */
#include "tools/clap-host/streams.h"

#include <algorithm>
#include <cstring>

namespace clihost {

OutStream::OutStream(std::size_t max_chunk, std::size_t fail_after) : max_chunk_(max_chunk), fail_after_(fail_after) {
  stream_.ctx = this;
  stream_.write = &OutStream::write;
}

int64_t CLAP_ABI OutStream::write(const clap_ostream_t* s, const void* buffer, uint64_t size) {
  if (!s || !s->ctx) return -1;
  auto* self = static_cast<OutStream*>(s->ctx);
  if (size == 0) return 0;
  if (!buffer) return -1;
  if (self->bytes.size() >= self->fail_after_) return -1;
  std::size_t n = static_cast<std::size_t>(std::min<uint64_t>(size, self->max_chunk_));
  // With max_chunk 4 and fail_after 10, ten bytes are taken as 4, 4 and 2, and the next non-empty
  // write gets -1. The check above keeps the subtraction from wrapping.
  n = std::min(n, self->fail_after_ - self->bytes.size());
  if (self->bytes.size() + n > (std::size_t{1} << 31)) return -1;  // 2 GiB of state is a fault
  const auto* p = static_cast<const std::uint8_t*>(buffer);
  self->bytes.insert(self->bytes.end(), p, p + n);
  return static_cast<int64_t>(n);
}

InStream::InStream(std::span<const std::uint8_t> data, std::size_t max_chunk) : data_(data), max_chunk_(max_chunk) {
  stream_.ctx = this;
  stream_.read = &InStream::read;
}

int64_t CLAP_ABI InStream::read(const clap_istream_t* s, void* buffer, uint64_t size) {
  if (!s || !s->ctx) return -1;
  auto* self = static_cast<InStream*>(s->ctx);
  if (size == 0) return 0;
  if (!buffer) return -1;
  const std::size_t left = self->data_.size() - self->pos_;
  // At the end of the data n is 0, which a CLAP reader takes as end of stream.
  const std::size_t n = static_cast<std::size_t>(std::min<uint64_t>({size, self->max_chunk_, left}));
  if (n) std::memcpy(buffer, self->data_.data() + self->pos_, n);
  self->pos_ += n;
  return static_cast<int64_t>(n);
}

}  // namespace clihost
