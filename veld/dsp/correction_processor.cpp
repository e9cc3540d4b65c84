/*
 * Filters audio blocks in place through a cascade of second-order sections and applies a gain that
 * ramps across each block. At the start of a block, process compares the incoming settings with
 * the last ones asked for; a change is either designed on the spot or posted to a worker thread,
 * whose finished coefficients a later block copies in while the filters keep running. Requests and
 * results travel in separate buffers and a counter wakes the worker, so the two threads never work
 * on the same design record. A generation number, raised by prepare, ties each result to the
 * sample rate it was made for.
 */
#include "veld/dsp/correction_processor.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <system_error>

#include "kavo/dsp/lanes.h"

namespace veld {
namespace {

// Compares representations, not values: a NaN equals itself here, so a NaN setting is not seen as
// a change on every block. The price is that 0.0 and -0.0 count as different, which merely leads
// to one more design request.
bool same_bits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// Takes over a design made elsewhere without touching the filter state, so a
// redesign while audio runs does not reset the filters.
void adopt_design(CorrectionDesign& into, const CorrectionDesign& from) {
  // Copies all kMaxBands slots whatever the two band counts are, so no slot is left with
  // coefficients of the previous design.
  for (std::size_t i = 0; i < static_cast<std::size_t>(kMaxBands); ++i) {
    // Goes field by field because assigning a whole Section would also overwrite z1 and z2 with
    // the source record's values, and the running filters would lose their history.
    for (auto [dst, src] : {std::pair{&into.bank0[i], &from.bank0[i]}, std::pair{&into.bank1[i], &from.bank1[i]}}) {
      dst->b0 = src->b0;
      dst->b1 = src->b1;
      dst->b2 = src->b2;
      dst->a1 = src->a1;
      dst->a2 = src->a2;
    }
  }
  // The refined gains, the cached settings and the rate go along with the coefficients. If the
  // processor is later switched to inline design, design_correction works on this very record and
  // must find a cache that describes the coefficients next to it.
  into.band_gains = from.band_gains;
  into.cached_index = from.cached_index;
  into.cached_amount = from.cached_amount;
  into.cached_tilt = from.cached_tilt;
  into.band_count = from.band_count;
  into.sample_rate = from.sample_rate;
  into.preamp = from.preamp;
}

// Zeroes the delay values of all slots, including those beyond the current band count, and leaves
// the coefficients alone, so the cascade carries on with the same response from silence.
void clear_state(SectionBank& bank) {
  for (Section& s : bank) s.z1 = s.z2 = 0.0f;
}

}  // namespace

// Each value is checked on its own, so one unusable number falls back to its default without
// discarding the other four.
CorrectionSettings correction_settings_from(double on, double headphones, double amount_percent, double tilt,
                                            double output_db) {
  const CorrectionSettings defaults;
  CorrectionSettings s;
  s.on = std::isfinite(on) ? on >= 0.5 : defaults.on;
  // Rounding and clamping happen before the cast, because converting a double outside the
  // integer's range is undefined. 12.6 becomes 13, -3 becomes 0 and 5000 becomes 4095. The finite
  // check has to come first: a NaN compares false against both limits and would pass through the
  // clamp.
  s.headphones = std::isfinite(headphones) ? static_cast<std::int64_t>(std::clamp(std::round(headphones), 0.0, 4095.0))
                                           : defaults.headphones;
  // Stays in percent here; process and prepare divide by 100 to get the 0..1 amount that the
  // design functions take.
  s.amount_percent = std::isfinite(amount_percent) ? static_cast<float>(std::clamp(amount_percent, 0.0, 100.0))
                                                   : defaults.amount_percent;
  s.tilt = std::isfinite(tilt) ? static_cast<float>(std::clamp(tilt, -1.5, 1.5)) : defaults.tilt;
  s.output_db = std::isfinite(output_db) ? static_cast<float>(std::clamp(output_db, -12.0, 12.0)) : defaults.output_db;
  return s;
}

// Turns decibels into a linear factor. With output 0 dB and a preamp of -6 dB an active correction
// gives 10^(-6/20), about 0.501; inactive, the preamp is left out and the same output gives
// exactly 1.
float correction_target_gain(bool active, float output_db, float preamp_db) {
  const float db = output_db + (active ? preamp_db : 0.0f);
  return std::pow(10.0f, db / 20.0f);
}

// Gives design_ a defined state at the default 48000 Hz. No thread is started here, so a process
// call made before the first prepare takes the inline branch.
CorrectionProcessor::CorrectionProcessor() { reset_correction_design(design_, sample_rate_); }

// The worker reads and writes members of this object, so it must have ended before they are
// destroyed. Destroying a std::thread that is still joinable would also terminate the program.
CorrectionProcessor::~CorrectionProcessor() { stop_worker(); }

void CorrectionProcessor::set_design_thread(DesignThread mode) {
  mode_ = mode;
  // Only stopping is done here. Joining waits for a design in progress, so the call may take as
  // long as that design does.
  if (mode_ == DesignThread::audio) stop_worker();
}

void CorrectionProcessor::start_worker() {
  // Lets prepare be called repeatedly while one thread keeps running. Assigning a new std::thread
  // over a joinable one would terminate the program.
  if (worker_running_) return;
  // Relaxed is enough: no worker exists at this point, and starting a thread makes everything
  // written before it visible to that thread.
  stop_.store(false, std::memory_order_relaxed);
  // A failed start also changes mode_, so later prepares do not try again until set_design_thread
  // asks for the worker once more.
  try {
    worker_ = std::thread([this] { worker_loop(); });
    worker_running_ = true;
  } catch (const std::system_error&) {
    mode_ = DesignThread::audio;  // no thread to be had: design inline rather than not at all
  }
}

void CorrectionProcessor::stop_worker() {
  if (!worker_running_) return;
  // The flag is set before the counter moves, so a worker that sees the new count also sees the
  // flag. Notifying alone would not do: wait checks the value again and goes back to sleep while
  // it is unchanged, and the join below would hang.
  stop_.store(true, std::memory_order_release);
  wake_.fetch_add(1, std::memory_order_release);
  wake_.notify_one();
  worker_.join();
  // Cleared only after the join, so start_worker can never run while the old thread is still
  // alive.
  worker_running_ = false;
}

void CorrectionProcessor::prepare(double sample_rate, const CorrectionSettings* initial) {
  // A rate that is NaN, infinite, zero or negative is replaced by 48000, so designs are never
  // asked for at a meaningless rate.
  sample_rate_ = std::isfinite(sample_rate) && sample_rate > 0.0 ? static_cast<float>(sample_rate) : 48000.0f;
  reset_correction_design(design_, sample_rate_);
  ++generation_;
  // Makes the next block ask for a design even when its settings equal those used before, since
  // the old design belonged to the previous preparation.
  requested_any_ = false;
  // Throws away results that were already handed over. One the worker is still computing can
  // arrive after this loop; the generation check in take_worker_result drops it.
  while (results_.take()) {}
  if (mode_ == DesignThread::worker) start_worker();
  if (initial != nullptr) {
    // The values are derived exactly as in process: negative index to 0, percent divided by 100,
    // so 75 becomes 0.75. If the first block brings the same settings, the bitwise comparison
    // finds no change and nothing is posted to the worker.
    requested_index_ = std::max<std::int64_t>(initial->headphones, 0);
    requested_amount_ = initial->amount_percent / 100.0f;
    requested_tilt_ = initial->tilt;
    requested_any_ = true;
    // Runs on the calling thread and writes design_ directly, which is possible because audio is
    // stopped. The worker uses its own record and is not involved.
    design_correction(design_, requested_index_, requested_amount_, requested_tilt_);
  }
  // Lets an editor read the right preamp before the first block has been processed.
  published_->preamp_db.store(design_.preamp, std::memory_order_relaxed);
}

void CorrectionProcessor::request_design(std::int64_t index, float amount, float tilt) noexcept {
  // Remembers what was asked for before the answer exists; process compares later blocks with
  // these values and so posts each change once.
  requested_any_ = true;
  requested_index_ = index;
  requested_amount_ = amount;
  requested_tilt_ = tilt;
  // Unsigned, so it wraps to 0 after the largest value. That does no harm, as serials are only
  // compared for equality.
  const std::uint32_t serial = ++next_serial_;
  // The rate and the generation go in by value, so the worker never has to read sample_rate_ or
  // generation_, which belong to the other side.
  requests_.write_slot() = Request{index, amount, tilt, sample_rate_, generation_, serial};
  requests_.publish();
  posted_serial_.store(serial, std::memory_order_release);
  // Raised only after the request is published: a worker that sees the new count will also find
  // the request. The increment is what ends its wait; the notify only prompts it to look.
  wake_.fetch_add(1, std::memory_order_release);
  wake_.notify_one();
}

void CorrectionProcessor::take_worker_result() noexcept {
  // With nothing new, the coefficients in use simply stay.
  if (!results_.take()) return;
  const Result& r = results_.read_slot();
  if (r.generation != generation_) return;  // made before the last prepare
  adopt_design(design_, r.design);
}

void CorrectionProcessor::worker_loop() {
  std::uint32_t generation = 0;
  bool have_generation = false;
  // Read before looking for a request. A post that lands between an unsuccessful take and the wait
  // changes the counter, so the wait returns at once instead of sleeping through that post.
  std::uint32_t seen = wake_.load(std::memory_order_acquire);
  while (!stop_.load(std::memory_order_acquire)) {
    if (!requests_.take()) {
      wake_.wait(seen, std::memory_order_acquire);
      // Refreshed before going round to take again, which keeps the same order: first the count,
      // then the search. Waking without a request is harmless and leads to another wait.
      seen = wake_.load(std::memory_order_acquire);
      continue;
    }
    const Request request = requests_.read_slot();
    // The separate flag tells "no request seen yet" from generation 0. It is local to the loop, so
    // a restarted worker also begins with a reset record rather than with what an earlier thread
    // left there.
    if (!have_generation || request.generation != generation) {
      // Re-prepared: start from a fresh record at the new rate, as the
      // audio side did.
      reset_correction_design(worker_design_, request.sample_rate);
      generation = request.generation;
      have_generation = true;
    }
    // The same record serves all requests of a generation, so design_correction can use its cache,
    // for example to skip the refinement when only the amount changed.
    design_correction(worker_design_, request.index, request.amount, request.tilt);
    Result& out = results_.write_slot();
    out.generation = request.generation;
    // Hands over a full copy. The worker's record stays private and can be changed by the next
    // design while the audio thread reads this one.
    out.design = worker_design_;
    results_.publish();
    // Stored after the result is published, so when wait_for_designs sees the serials match, the
    // result is already there for the next process call.
    finished_serial_.store(request.serial, std::memory_order_release);
  }
}

bool CorrectionProcessor::wait_for_designs(std::chrono::milliseconds timeout) const {
  // A steady clock keeps the limit right even if the system time is changed while waiting.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // Without a running worker there is nothing to wait for and the answer is true straight away.
  // The serials are tested before the deadline, so a timeout of zero still reports true when all
  // designs are finished.
  while (worker_running_ &&
         finished_serial_.load(std::memory_order_acquire) != posted_serial_.load(std::memory_order_acquire)) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    // Polls at intervals of about a millisecond, so the worker does not need to signal completion
    // to anyone.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Works in a fixed order: pick up or make the design, publish its preamp, derive the gain to
// reach, then filter. The target therefore belongs to the coefficients used in the same block.
void CorrectionProcessor::process(float* const* channels, std::uint32_t channel_count, std::uint32_t frame_count,
                                  const CorrectionSettings& settings, bool playing) noexcept {
  published_->playing.store(playing, std::memory_order_relaxed);

  // Settings may be filled in without correction_settings_from, and design_correction requires an
  // index of at least 0.
  const std::int64_t index = std::max<std::int64_t>(settings.headphones, 0);
  const float amount = settings.amount_percent / 100.0f;
  const float tilt = settings.tilt;
  // The second condition covers calls made before any prepare has started the thread; those design
  // inline.
  if (mode_ == DesignThread::worker && worker_running_) {
    // Replaces the coefficients and the preamp together, before the target gain is computed from
    // the latter.
    take_worker_result();
    // Compares with the last request, not with the design being played. The design lags until the
    // worker has finished, and comparing with it would post the same request again on each block
    // in between.
    if (!requested_any_ || index != requested_index_ || !same_bits(amount, requested_amount_) ||
        !same_bits(tilt, requested_tilt_))
      request_design(index, amount, tilt);
  } else {
    requested_any_ = true;
    requested_index_ = index;
    requested_amount_ = amount;
    requested_tilt_ = tilt;
    // Called on each block without a check of its own; the record's cache makes the call cheap
    // while the settings stay the same.
    design_correction(design_, index, amount, tilt);
  }
  // Shows the preamp of the design now in use, which can still be the previous one while the
  // worker is busy. Relaxed is enough because readers do not rely on it to order other data.
  published_->preamp_db.store(design_.preamp, std::memory_order_relaxed);

  // A design without bands has nothing to filter, so it counts as inactive and its preamp is left
  // out of the gain as well.
  const bool active = settings.on && design_.band_count > 0;
  float output_db = settings.output_db;
  // A non-finite level would make the target non-finite and then be kept in current_gain_. Each
  // later ramp starts from that value, so the output would be zeroed from then on.
  if (!std::isfinite(output_db)) output_db = 0.0f;
  const float target = correction_target_gain(active, output_db, design_.preamp);
  // With no samples to ramp over, the gain jumps to the target, and the division by frame_count
  // below is never reached with 0.
  if (frame_count == 0 || channel_count == 0 || channels == nullptr) {
    current_gain_ = target;
    return;
  }
  // Going from 1.0 to 0.5 in 100 frames gives a step of -0.005. The run functions add the step
  // before using the gain, so the first sample gets 0.995 and the last one 0.5, apart from
  // rounding.
  const float step = (target - current_gain_) / static_cast<float>(frame_count);
  // Filter tails decaying into subnormal numbers would cost far more than the
  // filtering itself.
  kavo::dsp::lanes::FlushDenormals flush;
  std::uint32_t first = 0;
  // The joint path needs both pointers. If one is null, first stays 0 and the loop below handles
  // the other channel alone with its own bank.
  if (active && channel_count >= 2 && channels[0] != nullptr && channels[1] != nullptr) {
    run_pair(channels[0], channels[1], frame_count, step);
    first = 2;
  }
  for (std::uint32_t c = first; c < channel_count; ++c) {
    if (channels[c] == nullptr) continue;
    // The bank follows the channel number, so channel 1 keeps its own filter history even when
    // channel 0 is null. Channels from 2 on, and all channels while inactive, get no bank and only
    // the gain.
    SectionBank* bank = !active ? nullptr : c == 0 ? &design_.bank0 : c == 1 ? &design_.bank1 : nullptr;
    run_channel(channels[c], frame_count, bank, step);
  }
  // Set after the last channel, because each run function reads current_gain_ as the start of its
  // ramp; changing it earlier would give the channels different ramps. Storing the target itself
  // also keeps rounding errors of the steps from adding up over blocks.
  current_gain_ = target;
}

namespace {

// Sends one sample through the first n sections, each output being the next input, and keeps the
// history in the bank for the following sample. With n = 0 the sample comes back unchanged.
inline float run_cascade(SectionBank& bank, int n, float x) {
  for (int i = 0; i < n; ++i) {
    Section& q = bank[static_cast<std::size_t>(i)];
    const float y = q.b0 * x + q.z1;
    // The order matters: y needs the old z1, and the new z1 needs the old z2, so z2 is written
    // last.
    q.z1 = q.b1 * x - q.a1 * y + q.z2;
    q.z2 = q.b2 * x - q.a2 * y;
    x = y;
  }
  // A NaN or infinity reaching the state would otherwise stay there and keep
  // the channel silent until the next initialisation.
  if (!std::isfinite(x)) clear_state(bank);
  return x;
}

// Applied after the gain, so it also catches a finite sample whose product with the gain
// overflows.
inline float finite_or_zero(float v) { return std::isfinite(v) ? v : 0.0f; }

}  // namespace

// Both channels advance together: their cascades are independent chains, so
// interleaving them lets the processor overlap the two.
void CorrectionProcessor::run_pair(float* left, float* right, std::uint32_t frame_count, float step) noexcept {
  // A local copy: the member must still hold the block's starting gain when further channels are
  // run.
  float gain = current_gain_;
  // Keeps the index inside the fixed arrays whatever band count the design record carries.
  const int n = std::clamp(design_.band_count, 0, kMaxBands);
  for (std::uint32_t s = 0; s < frame_count; ++s) {
    gain += step;
    float l = left[s];
    float r = right[s];
    // Does the same arithmetic as run_cascade for both sides at once, with each bank holding the
    // history of its own side. A change to the filter form has to be made in both places.
    for (int i = 0; i < n; ++i) {
      Section& p = design_.bank0[static_cast<std::size_t>(i)];
      Section& q = design_.bank1[static_cast<std::size_t>(i)];
      const float yl = p.b0 * l + p.z1;
      const float yr = q.b0 * r + q.z1;
      p.z1 = p.b1 * l - p.a1 * yl + p.z2;
      q.z1 = q.b1 * r - q.a1 * yr + q.z2;
      p.z2 = p.b2 * l - p.a2 * yl;
      q.z2 = q.b2 * r - q.a2 * yr;
      l = yl;
      r = yr;
    }
    // Each side is tested separately, so a bad sample on the left leaves the right filter's
    // history intact. The bad sample itself goes out as 0.
    if (!std::isfinite(l)) clear_state(design_.bank0);
    if (!std::isfinite(r)) clear_state(design_.bank1);
    left[s] = finite_or_zero(l * gain);
    right[s] = finite_or_zero(r * gain);
  }
}

// Runs one channel over the same ramp as the others, starting from current_gain_. A null bank
// means that only the gain is applied.
void CorrectionProcessor::run_channel(float* samples, std::uint32_t frame_count, SectionBank* bank,
                                      float step) noexcept {
  float gain = current_gain_;
  const int n = std::clamp(design_.band_count, 0, kMaxBands);
  for (std::uint32_t s = 0; s < frame_count; ++s) {
    gain += step;
    float x = samples[s];
    if (bank != nullptr) x = run_cascade(*bank, n, x);
    // Also covers channels without a bank, where a non-finite input sample arrives here
    // unfiltered.
    samples[s] = finite_or_zero(x * gain);
  }
}

}  // namespace veld
