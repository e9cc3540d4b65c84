/*
 * Drives a plug-in in real time without a sound card. start() activates it if needed and launches
 * a thread that, block by block, fills the inputs, gathers due MIDI, calls process and sleeps
 * until the block's deadline. The main thread is expected to call service() regularly, which
 * handles restart requests by joining the thread, cycling activation and starting again. The
 * position and the MIDI schedule live in the object, so play resumes where it stopped and no
 * message is repeated.
 */
#include "tools/clap-host/player.h"

#include <chrono>
#include <cmath>

namespace clihost {

// Positions are derived afresh from sample_pos, so no rounding error builds up from block to
// block. Sample 144000 at 48 kHz is 3 s or beat 6, which lies in bar 1, starting at beat 4. A rate
// of zero gives position zero.
clap_event_transport_t make_transport(int64_t sample_pos, double rate) {
  clap_event_transport_t t{};
  t.header.size = sizeof(t);
  t.header.type = CLAP_EVENT_TRANSPORT;
  t.header.space_id = CLAP_CORE_EVENT_SPACE_ID;
  t.flags = CLAP_TRANSPORT_HAS_TEMPO | CLAP_TRANSPORT_HAS_BEATS_TIMELINE | CLAP_TRANSPORT_HAS_SECONDS_TIMELINE |
            CLAP_TRANSPORT_HAS_TIME_SIGNATURE | CLAP_TRANSPORT_IS_PLAYING;
  const double seconds = rate > 0 ? static_cast<double>(sample_pos) / rate : 0.0;
  t.tempo = 120.0;
  const double beats = seconds * t.tempo / 60.0;
  t.song_pos_beats = static_cast<clap_beattime>(std::llround(beats * static_cast<double>(CLAP_BEATTIME_FACTOR)));
  t.song_pos_seconds = static_cast<clap_sectime>(std::llround(seconds * static_cast<double>(CLAP_SECTIME_FACTOR)));
  t.bar_start = static_cast<clap_beattime>(std::floor(beats / 4.0) * 4.0 * static_cast<double>(CLAP_BEATTIME_FACTOR));
  t.bar_number = static_cast<int32_t>(std::floor(beats / 4.0));
  t.tsig_num = 4;
  t.tsig_denom = 4;
  return t;
}

Player::Player(Instance& inst, const Audio& audio, MidiSchedule midi)
    : inst_(inst), audio_(audio), midi_(std::move(midi)) {}

Player::~Player() { stop(); }

std::expected<void, std::string> Player::start() {
  if (audio_.frames() == 0 || audio_.channels.empty()) return std::unexpected("nothing to play");
  if (!inst_.active())
    if (auto r = inst_.activate(audio_.rate, 1, kBlock); !r) return r;
  // run() uses this value as an index, so a negative one must be stopped here.
  if (inst_.main_output() < 0) return std::unexpected("the plug-in has no audio output");
  // Clears the flag left by an earlier join(); otherwise the new thread would leave its loop at
  // once. It has to happen before the thread exists.
  stop_.store(false, std::memory_order_relaxed);
  thread_ = std::thread([this] { run(); });
  return {};
}

// Does no harm when no thread runs, which lets stop() and the destructor both come through here.
void Player::join() {
  stop_.store(true, std::memory_order_release);
  if (thread_.joinable()) thread_.join();
}

std::expected<void, std::string> Player::service() {
  // The exchange reads and clears the request in one step, so one request causes one restart.
  if (!inst_.host().restart_requested.exchange(false) || !inst_.active()) return {};
  join();
  inst_.deactivate();
  // After a processing error the plug-in stays deactivated and play is not resumed.
  if (failed()) return {};
  return start();
}

void Player::stop() {
  join();
  inst_.deactivate();
}

void Player::fill_input(uint64_t pos, uint32_t n) noexcept {
  const int main_in = inst_.main_input();
  const std::size_t file_frames = audio_.frames();
  const std::size_t file_ch = audio_.channels.size();
  auto& ports = inst_.inputs();
  for (std::size_t p = 0; p < ports.size(); ++p)
    for (std::size_t c = 0; c < ports[p].size(); ++c) {
      float* buf = ports[p][c].data();
      for (uint32_t i = 0; i < n; ++i) {
        float v = 0.0f;
        if (static_cast<int>(p) == main_in) {
          // The file loops inside a block as well: with 1000 frames and pos 512, i = 488 reads
          // frame 0. start() has ruled out an empty file, so the modulus is not zero.
          const std::size_t k = static_cast<std::size_t>((pos + i) % file_frames);
          if (ports[p].size() == 1 && file_ch > 1) {
            // Several file channels into a mono port: their mean.
            for (const auto& fc : audio_.channels) v += fc[k];
            v /= static_cast<float>(file_ch);
          } else {
            // When the port has more channels than the file, the last file channel is repeated, so
            // a mono file feeds both sides of a stereo port.
            v = audio_.channels[std::min(c, file_ch - 1)][k];
          }
        }
        // Ports other than the main input are written too, with silence, on each block.
        buf[i] = v;
      }
    }
}

void Player::run() noexcept {
  using clock = std::chrono::steady_clock;
  const double rate = inst_.sample_rate();
  const int main_out = inst_.main_output();
  uint64_t pos = frames_.load(std::memory_order_relaxed);
  // Deadlines count from the start of this run, so a restart does not look like a late block.
  auto begin = clock::now();
  // Deadlines are computed from begin and the frames since first, not by adding up sleeps, so
  // oversleeping does not accumulate. At 48 kHz the first 512 frames are due 10.67 ms after begin.
  uint64_t first = pos;
  if (!inst_.start_processing()) {
    failed_.store(true, std::memory_order_release);
    return;
  }
  while (!stop_.load(std::memory_order_acquire)) {
    const uint32_t n = kBlock;
    fill_input(pos, n);
    events_.clear();
    midi_.add_block(events_, pos, n);
    const auto transport = make_transport(static_cast<int64_t>(pos), rate);
    const auto status = inst_.process(n, events_, out_events_, &transport);
    if (status == CLAP_PROCESS_ERROR) {
      failed_.store(true, std::memory_order_release);
      // Leaves by break rather than return so that stop_processing() below still pairs with the
      // successful start.
      break;
    }
    uint64_t bad = 0;
    for (const auto& ch : inst_.outputs()[static_cast<std::size_t>(main_out)])
      for (uint32_t i = 0; i < n; ++i) bad += std::isfinite(ch[i]) ? 0 : 1;
    if (bad != 0) non_finite_.fetch_add(bad, std::memory_order_relaxed);
    midi_sent_.store(midi_.sent(), std::memory_order_relaxed);
    pos += n;
    frames_.store(pos, std::memory_order_release);
    // The block is due to have been heard when the sound card would have played it.
    const auto due = begin + std::chrono::duration_cast<clock::duration>(
                                 std::chrono::duration<double>(static_cast<double>(pos - first) / rate));
    const auto now = clock::now();
    if (now > due) {
      late_.fetch_add(1, std::memory_order_relaxed);
      // Far behind (a stalled machine): carry on from now rather than rush to catch up.
      if (now - due > std::chrono::milliseconds(100)) {
        begin = now;
        first = pos;
      }
    } else {
      std::this_thread::sleep_until(due);
    }
  }
  inst_.stop_processing();
}

}  // namespace clihost
