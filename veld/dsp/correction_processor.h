#pragma once
// CT VELD's audio processing: the correction cascade per channel, the output
// level with the preamp headroom ramped over each block, and the two values
// the editor shows (preamp, transport playing).
//
// A full filter design costs a few milliseconds, far more than one block may
// spend, so by default designs run on a worker thread owned by the processor:
// the audio thread posts the wanted settings, keeps playing the coefficients
// it has, and swaps in the new ones (with their preamp) at the start of the
// first block after the worker hands them over. Both hand-overs are
// wait-free. For offline rendering, where the result must not depend on
// timing, designs can run inline at the start of the block instead.

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

#include "veld/dsp/correction_design.h"
#include "veld/dsp/triple_buffer.h"

namespace veld {

// Parameter values as the audio side reads them at the start of a block.
struct CorrectionSettings {
  bool on = true;
  std::int64_t headphones = 0;
  float amount_percent = 100.0f;
  float tilt = 0.0f;  // dB per octave
  float output_db = 0.0f;
};

// Builds settings from raw host values; anything non-finite falls back to the
// parameter's default and the Headphones value is rounded to its index.
CorrectionSettings correction_settings_from(double on, double headphones, double amount_percent, double tilt,
                                            double output_db);

// Gain the block ramps to: Output plus, while the correction is active, the
// (non-positive) preamp.
float correction_target_gain(bool active, float output_db, float preamp_db);

// Written by the audio thread every block, read by editors without locks.
struct CorrectionPublished {
  std::atomic<float> preamp_db{0.0f};
  std::atomic<bool> playing{false};
};

enum class DesignThread : std::uint8_t {
  worker,  // off the audio thread; coefficients are swapped in when ready
  audio    // inline, at the start of the block that needs it (offline rendering)
};

class CorrectionProcessor {
 public:
  CorrectionProcessor();
  ~CorrectionProcessor();
  CorrectionProcessor(const CorrectionProcessor&) = delete;
  CorrectionProcessor& operator=(const CorrectionProcessor&) = delete;

  // Main thread, audio stopped. Clears every filter and forgets the design.
  // With settings given, their design is made here, so the first block
  // already plays corrected.
  void prepare(double sample_rate, const CorrectionSettings* initial = nullptr);

  // Main thread, audio stopped. The worker starts with the next prepare;
  // designs run inline when no worker thread can be started.
  void set_design_thread(DesignThread mode);
  DesignThread design_thread() const { return mode_; }

  // Audio thread. Processes frame_count samples of each channel in place;
  // channel 0 uses the first filter bank, channel 1 the second, further
  // channels only get the gain. Null channel pointers are skipped.
  void process(float* const* channels, std::uint32_t channel_count, std::uint32_t frame_count,
               const CorrectionSettings& settings, bool playing) noexcept;

  std::shared_ptr<CorrectionPublished> published() const { return published_; }

  // The design the audio thread plays now (audio thread, or tests between blocks).
  const CorrectionDesign& design() const { return design_; }
  float current_gain() const { return current_gain_; }

  // Tests and offline tools: blocks until the worker has finished every
  // design posted so far (true) or the time ran out (false). The next
  // process call then swaps the result in.
  bool wait_for_designs(std::chrono::milliseconds timeout) const;

 private:
  struct Request {
    std::int64_t index = 0;
    float amount = 0.0f;
    float tilt = 0.0f;
    float sample_rate = 48000.0f;
    std::uint32_t generation = 0;
    std::uint32_t serial = 0;
  };
  struct Result {
    std::uint32_t generation = 0;
    CorrectionDesign design;
  };

  void start_worker();
  void stop_worker();
  void worker_loop();
  void request_design(std::int64_t index, float amount, float tilt) noexcept;
  void take_worker_result() noexcept;
  void run_channel(float* samples, std::uint32_t frame_count, SectionBank* bank, float step) noexcept;
  void run_pair(float* left, float* right, std::uint32_t frame_count, float step) noexcept;

  std::shared_ptr<CorrectionPublished> published_ = std::make_shared<CorrectionPublished>();
  CorrectionDesign design_;
  float sample_rate_ = 48000.0f;
  float current_gain_ = 1.0f;
  DesignThread mode_ = DesignThread::worker;

  // What the audio thread last asked for, compared bit for bit.
  bool requested_any_ = false;
  std::int64_t requested_index_ = 0;
  float requested_amount_ = 0.0f;
  float requested_tilt_ = 0.0f;

  // Worker hand-over. The generation moves on with every prepare so that
  // designs made for an earlier sample rate are dropped.
  std::uint32_t generation_ = 0;
  std::uint32_t next_serial_ = 0;
  TripleBuffer<Request> requests_;
  TripleBuffer<Result> results_;
  std::atomic<std::uint32_t> wake_{0};
  std::atomic<std::uint32_t> posted_serial_{0};
  std::atomic<std::uint32_t> finished_serial_{0};
  std::atomic<bool> stop_{false};
  std::thread worker_;
  bool worker_running_ = false;
  CorrectionDesign worker_design_;  // the worker's own record, with its cache
};

}  // namespace veld
