// Playback for "gui --play": an audio thread of its own runs the plug-in's process at the
// pace of a sound card, looping a file into the main input, with a playing 120 BPM transport
// and the scheduled MIDI messages. The calling thread stays the plug-in's main thread.
//
// Threads: start_processing, process and stop_processing happen on the audio thread only;
// activation, deactivation and a requested restart on the main thread while the audio thread
// is stopped. The schedule and the buffers belong to the audio thread while it runs; the
// main thread reads progress through atomics only.
#pragma once

#include <atomic>
#include <cstdint>
#include <expected>
#include <string>
#include <thread>

#include "tools/clap-host/event_list.h"
#include "tools/clap-host/instance.h"
#include "tools/clap-host/timed_midi.h"
#include "tools/clap-host/wav.h"

namespace clihost {

// A playing 4/4 transport at 120 BPM, positioned at `sample_pos`.
clap_event_transport_t make_transport(int64_t sample_pos, double rate);

class Player {
 public:
  static constexpr uint32_t kBlock = 512;

  // `audio` must outlive the player; `inst` may be active already (at the file's rate, blocks of
  // at most kBlock) or is activated by start().
  Player(Instance& inst, const Audio& audio, MidiSchedule midi);
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // Activates the plug-in at the file's rate unless it is active, and starts the audio thread.
  std::expected<void, std::string> start();
  // Main-thread duties while playing: a restart the plug-in asked for (the audio thread is
  // stopped, the plug-in deactivated and activated again, and play goes on where it was).
  std::expected<void, std::string> service();
  // Stops the audio thread (after its stop_processing) and deactivates the plug-in.
  void stop();

  uint64_t frames() const { return frames_.load(std::memory_order_acquire); }
  uint64_t late_blocks() const { return late_.load(std::memory_order_relaxed); }
  uint64_t non_finite() const { return non_finite_.load(std::memory_order_relaxed); }
  std::size_t midi_sent() const { return midi_sent_.load(std::memory_order_relaxed); }
  std::size_t midi_total() const { return midi_.size(); }
  // Set when the plug-in reported a processing error; the audio thread has then stopped.
  bool failed() const { return failed_.load(std::memory_order_acquire); }

 private:
  void run() noexcept;  // the audio thread
  void fill_input(uint64_t pos, uint32_t n) noexcept;
  void join();

  Instance& inst_;
  const Audio& audio_;
  MidiSchedule midi_;
  EventList events_;
  EventList out_events_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> failed_{false};
  std::atomic<uint64_t> frames_{0};
  std::atomic<uint64_t> late_{0};
  std::atomic<uint64_t> non_finite_{0};
  std::atomic<std::size_t> midi_sent_{0};
};

}  // namespace clihost
