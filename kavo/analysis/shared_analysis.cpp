/*
 * Holds the lock-free record that the audio side fills and the editor reads, with the functions
 * that keep its ordering rules. Starting values go in relaxed, because nobody else can see a
 * record under construction. Afterwards a counter or pointer is what makes data visible: readers
 * load it with acquire first and the plain values behind it after that. History reads end in one
 * lookup that turns an age into a ring slot, while take audio lives in pages made on demand, whose
 * generation stamps decide whether their samples count.
 */
#include "kavo/analysis/shared_analysis.h"
#include "kavo/analysis/take_pages.h"

#include <algorithm>
#include <limits>
#include <new>

namespace kavo::analysis {

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr auto kRelaxed = std::memory_order_relaxed;

template <typename T, std::size_t N, typename V>
void fill(AtomicArray<T, N>& a, V v) {
  for (auto& x : a) x.store(static_cast<T>(v), kRelaxed);
}

}  // namespace

SharedAnalysis::SharedAnalysis() {
  // Every atomic starts at zero when built; only the other starting values are written here,
  // so the megabytes of rings and tracks are not walked a second time.
  fill(take_pitch_offset, kNaN);
  fill(take_level_edit, kNaN);
  for (auto& p : take_pages) p.store(nullptr, kRelaxed);
  // Start at the maximum and end at 0 describe an empty take: the first stored frame, say at 500,
  // passes both comparisons in take_store_frame and makes the range 500 to 501, end exclusive.
  take_start.store(std::numeric_limits<std::uint64_t>::max(), kRelaxed);
  take_end.store(0, kRelaxed);
  take_generation.store(1, kRelaxed);
  take_rate.store(48000.0f, kRelaxed);
  take_tempo.store(120.0f, kRelaxed);
  capture_point.store(kCaptureAtInput, kRelaxed);
  eq_ring_pos.store(0, kRelaxed);
  out_ring_pos.store(0, kRelaxed);
  sidechain_ring_pos.store(0, kRelaxed);
  frames_written.store(0, kRelaxed);
  tap_slot.store(-1, kRelaxed);
  tap_ring_pos.store(0, kRelaxed);
  analysis_requests.store(0, kRelaxed);
  analysis_count.store(0, kRelaxed);
  fill(pocket_masking, -60.0f);
  sample_rate.store(48000.0f, kRelaxed);
  playhead.store(0.0f, kRelaxed);
  monitor.store(1, kRelaxed);
  sidechain_present.store(0, kRelaxed);
  playing.store(0, kRelaxed);
  analysis_tap.store(0, kRelaxed);
  loudness_reset.store(0, kRelaxed);
}

SharedAnalysis::~SharedAnalysis() {
  // Pages are made with new[] and belong to this record; for a page never created the pointer is
  // null and delete[] does nothing.
  for (auto& p : take_pages) delete[] p.load(std::memory_order_acquire);
}

CopyHistory::CopyHistory() {
  // The rings start at zero when built, as every atomic does.
  fill(history, kNaN);
  frames_written.store(0, kRelaxed);
  eq_ring_pos.store(0, kRelaxed);
  active.store(0, kRelaxed);
}

std::shared_ptr<SharedAnalysis> new_shared_analysis() { return std::make_shared<SharedAnalysis>(); }

std::shared_ptr<CopyHistory> new_copy_history() { return std::make_shared<CopyHistory>(); }

CopyHistories new_copy_histories() {
  CopyHistories out;
  for (auto& c : out) c = new_copy_history();
  return out;
}

LiveAnalysis read_analysis_snapshot(const SharedAnalysis& s) {
  // Pairs with the publisher's increment: a reader that saw the count move
  // sees the values written before it.
  (void)s.analysis_count.load(std::memory_order_acquire);
  std::array<float, kPublishedSlots> v{};
  for (std::size_t i = 0; i < kPublishedSlots; ++i) v[i] = s.values[i].load(kRelaxed);
  return profile_from_published(v);
}

AnalysisTicket request_analysis(SharedAnalysis& s) {
  // The count is read before the request goes out; read afterwards it could already include a
  // publication the request caused, and the ticket would wait for one too many.
  const AnalysisTicket t{s.analysis_count.load(std::memory_order_acquire)};
  s.analysis_requests.fetch_add(1, std::memory_order_release);
  return t;
}

AnalysisTicket set_analysis_tap(SharedAnalysis& s, AnalysisTap tap) {
  const AnalysisTicket t{s.analysis_count.load(std::memory_order_acquire)};
  s.analysis_tap.store(static_cast<std::uint8_t>(tap), std::memory_order_release);
  return t;
}

bool analysis_ready(const SharedAnalysis& s, AnalysisTicket t) {
  // A ticket taken at 7 is ready from 9 on. The difference is unsigned, so it stays right even if
  // the counter wraps.
  return s.analysis_count.load(std::memory_order_acquire) - t.count_at_request >= 2;
}

HistoryView main_history(const SharedAnalysis& s) { return {&s.history, &s.frames_written}; }

HistoryView copy_history(const CopyHistory& c) { return {&c.history, &c.frames_written}; }

HistoryView copy_history(const CopyHistories& copies, int k) {
  // Clamping happens while k is still signed, so -1 picks copy 0 instead of becoming a huge index,
  // and 9 picks copy 3.
  const auto i = static_cast<std::size_t>(std::clamp(k, 0, static_cast<int>(kCopyEngines) - 1));
  return copies[i] ? copy_history(*copies[i]) : HistoryView{};
}

namespace {

// Frames readable for a count of frames written.
std::uint64_t readable(std::uint64_t written) { return std::min<std::uint64_t>(written, kHistoryFrames); }

float value_at(const AtomicArray<float, kHistoryValues>& h, std::uint64_t written, std::size_t channel,
               std::uint64_t age) {
  // An age that passes is less than the frames written, so written - 1 - age below cannot wrap.
  if (channel >= kHistoryChannels || age >= readable(written)) return kNaN;
  // After 1030 frames the newest sits in slot 5 and the oldest still held, age 1023, in slot 6.
  const std::uint64_t slot = (written - 1 - age) % kHistoryFrames;
  return h[channel + kHistoryChannels * slot].load(kRelaxed);
}

}  // namespace

float history_view_value(HistoryView v, std::size_t channel, std::uint64_t age) {
  if (v.history == nullptr || v.frames_written == nullptr) return kNaN;
  return value_at(*v.history, v.frames_written->load(std::memory_order_acquire), channel, age);
}

float history_value(const SharedAnalysis& s, std::size_t channel, std::uint64_t age) {
  return history_view_value(main_history(s), channel, age);
}

float copy_history_value(const CopyHistory& c, std::size_t channel, std::uint64_t age) {
  return history_view_value(copy_history(c), channel, age);
}

void history_columns(HistoryView v, std::size_t channel, std::size_t columns, int reduction, std::size_t first,
                     std::span<float> out) {
  std::fill(out.begin(), out.end(), kNaN);
  if (v.history == nullptr || v.frames_written == nullptr || columns == 0) return;
  // One count for the whole call, so every column sees the same newest frame.
  const std::uint64_t written = v.frames_written->load(std::memory_order_acquire);
  const std::uint64_t c = columns;
  for (std::size_t k = 0; k < out.size(); ++k) {
    const std::uint64_t i = first + k;
    if (i < first || i >= c) break;  // past the last column (or wrapped)
    // Column i covers ages lo up to but not including hi. With 512 columns the last one takes ages
    // 0 and 1 and the first 1022 and 1023; with 2048 columns the max keeps one frame in each, so
    // neighbours share frames.
    const std::uint64_t lo = (c - 1 - i) * kHistoryFrames / c;
    const std::uint64_t hi = std::max(lo + 1, (c - i) * kHistoryFrames / c);
    if (reduction != static_cast<int>(ColumnReduction::largest) &&
        reduction != static_cast<int>(ColumnReduction::smallest)) {
      out[k] = value_at(*v.history, written, channel, lo);
      continue;
    }
    const bool largest = reduction == static_cast<int>(ColumnReduction::largest);
    float acc = kNaN;
    for (std::uint64_t age = lo; age < hi; ++age) {
      const float x = value_at(*v.history, written, channel, age);
      if (x != x) continue;
      // acc stays not-a-number until the first real value, which the acc != acc test lets in; an
      // ordinary comparison with it would be false.
      if (acc != acc || (largest ? x > acc : x < acc)) acc = x;
    }
    out[k] = acc;
  }
}

void request_loudness_reset(SharedAnalysis& s) noexcept { s.loudness_reset.store(1, std::memory_order_release); }

bool take_loudness_reset(SharedAnalysis& s) noexcept {
  // Reading and clearing in one exchange cannot lose a request that arrives between the two;
  // several requests made before a take count as one.
  return s.loudness_reset.exchange(0, std::memory_order_acq_rel) != 0;
}

// ---- Take storage ----

std::atomic<float>* take_page_made(SharedAnalysis& s, std::size_t page) noexcept {
  if (page >= kTakePages) return nullptr;
  const std::uint32_t gen = s.take_generation.load(kRelaxed);
  std::atomic<float>* data = s.take_pages[page].load(std::memory_order_acquire);
  if (data == nullptr) {
    // Value-initialised: a fresh page is silent.
    auto* fresh = new (std::nothrow) std::atomic<float>[2 * kTakePageFrames]();
    if (fresh == nullptr) return nullptr;
    // Stamped before the exchange, whose release makes the stamp visible along with the page.
    s.take_page_stamps[page].store(gen, kRelaxed);
    // Published whole: a reader sees no page or a zeroed, stamped one. Should
    // another writer have put a page here first, that one is kept.
    std::atomic<float>* expected = nullptr;
    if (s.take_pages[page].compare_exchange_strong(expected, fresh, std::memory_order_acq_rel,
                                                   std::memory_order_acquire)) {
      data = fresh;
    } else {
      delete[] fresh;
      data = expected;
    }
  }
  return data;
}

void take_store_frame(SharedAnalysis& s, std::uint64_t position, float left, float right) noexcept {
  if (position > kTakeLastPosition) return;
  const std::size_t page = position / kTakePageFrames;
  const std::uint32_t gen = s.take_generation.load(kRelaxed);
  std::atomic<float>* data = take_page_made(s, page);
  if (data == nullptr) return;
  // A page from an older take is zeroed in full before its new stamp is released. Stamping first
  // would let a reader see the old samples as part of this take.
  if (s.take_page_stamps[page].load(kRelaxed) != gen) {
    for (std::size_t i = 0; i < 2 * kTakePageFrames; ++i) data[i].store(0.0f, kRelaxed);
    s.take_page_stamps[page].store(gen, std::memory_order_release);
  }
  // Left and right are interleaved: position 65537 is page 1, offset 1, so its pair sits at
  // indices 2 and 3.
  const std::size_t at = 2 * (position % kTakePageFrames);
  data[at].store(left, kRelaxed);
  data[at + 1].store(right, kRelaxed);
  if (position < s.take_start.load(kRelaxed)) s.take_start.store(position, kRelaxed);
  if (position + 1 > s.take_end.load(kRelaxed)) s.take_end.store(position + 1, kRelaxed);
}

std::pair<float, float> take_read_frame(const SharedAnalysis& s, std::uint64_t position) noexcept {
  if (position > kTakeLastPosition) return {0.0f, 0.0f};
  const std::size_t page = position / kTakePageFrames;
  const std::atomic<float>* data = s.take_pages[page].load(std::memory_order_acquire);
  if (data == nullptr) return {0.0f, 0.0f};
  // Moving to a new generation silences the older pages at once, without touching their samples
  // until the next write there.
  if (s.take_page_stamps[page].load(std::memory_order_acquire) != s.take_generation.load(kRelaxed)) return {0.0f, 0.0f};
  const std::size_t at = 2 * (position % kTakePageFrames);
  return {data[at].load(kRelaxed), data[at + 1].load(kRelaxed)};
}

}  // namespace kavo::analysis
