// check: what real hosts exercise, run against every plug-in of a .clap file, with a
// PASS/FAIL line per check and a non-zero exit status when anything failed.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>

#include <fmt/core.h>

#include "tools/clap-host/commands.h"
#include "tools/clap-host/event_list.h"
#include "tools/clap-host/instance.h"
#include "tools/clap-host/library.h"
#include "tools/clap-host/tool_util.h"

namespace clihost {

namespace {

// The block limit promised at activation in check_rate, and the top of its random block sizes.
// Raising it also enlarges the longest blocks drawn there.
constexpr uint32_t kMaxBlock = 4096;

// Prints results as they come and keeps the two totals that decide the exit status. A check counts
// once however many problems it lists, and notes count towards neither total.
class Report {
 public:
  void pass(const std::string& name, const std::string& detail) {
    line("PASS", name, detail);
    ++passed;
  }
  void fail(const std::string& name, const std::string& detail) {
    line("FAIL", name, detail);
    ++failed;
  }
  void note(const std::string& name, const std::string& detail) { line("NOTE", name, detail); }
  // One line for a check that collected its problems in a list.
  void verdict(const std::string& name, const std::vector<std::string>& problems, const std::string& ok_detail) {
    if (problems.empty()) {
      pass(name, ok_detail);
      return;
    }
    fail(name, fmt::format("{} problem{}", problems.size(), problems.size() == 1 ? "" : "s"));
    // Twelve problems are printed at most: a list of 15 shows twelve lines and then "... and 3
    // more". The headline still gives the full number.
    for (std::size_t i = 0; i < problems.size() && i < 12; ++i) std::printf("       %s\n", problems[i].c_str());
    if (problems.size() > 12) std::printf("       ... and %zu more\n", problems.size() - 12);
  }
  int passed = 0;
  int failed = 0;

 private:
  static void line(const char* what, const std::string& name, const std::string& detail) {
    std::printf("%s %s%s%s\n", what, name.c_str(), detail.empty() ? "" : ": ", detail.c_str());
    // Flushed line by line, so that if a plug-in crashes the process, the results so far are
    // already out and show roughly where it happened.
    std::fflush(stdout);
  }
};

// What the outputs of a run looked like.
struct Scan {
  // Counts samples over all channels, not frames: a stereo port with a block of 512 adds 1024.
  uint64_t samples = 0;
  uint64_t non_finite = 0;
  uint64_t subnormal = 0;
  float peak = 0.0f;
  // Holds the earliest problem of either kind, with its place, and is never overwritten by a later
  // one.
  std::string first_problem;

  // Sorts each sample into one of three groups: non-finite, subnormal, or normal including zero.
  // Only the last group feeds the peak, so a NaN or infinity cannot spoil it. Just the first
  // `frames` samples are read, as the buffers may be longer than the block.
  void add(Instance& inst, uint32_t frames, const std::string& where) {
    auto& outs = inst.outputs();
    for (std::size_t p = 0; p < outs.size(); ++p)
      for (std::size_t c = 0; c < outs[p].size(); ++c)
        for (uint32_t i = 0; i < frames; ++i) {
          const float v = outs[p][c][i];
          ++samples;
          if (!std::isfinite(v)) {
            // The post-increment counts every hit but lets only the first one through to the
            // formatting, which keeps a stream full of NaN cheap to scan.
            if (!non_finite++ && first_problem.empty())
              first_problem = fmt::format("{} at output port {} channel {} frame {} {}", v, p, c, i, where);
          } else if (v != 0.0f && std::abs(v) < FLT_MIN) {
            if (!subnormal++ && first_problem.empty())
              first_problem = fmt::format("subnormal {:g} at output port {} channel {} frame {} {}", v, p, c, i, where);
          } else {
            peak = std::max(peak, std::abs(v));
          }
        }
  }
  bool ok() const { return non_finite == 0 && subnormal == 0; }
  std::string summary() const {
    if (!ok())
      return fmt::format("{} non-finite, {} subnormal of {} samples; first: {}", non_finite, subnormal, samples,
                         first_problem);
    // A peak of 0.5 prints as -6.0 dBFS. Silence has no logarithm, so it prints as -999.0.
    return fmt::format("{} samples finite, no subnormals, peak {:.1f} dBFS", samples,
                       peak > 0.0f ? 20.0 * std::log10(static_cast<double>(peak)) : -999.0);
  }
};

// Feeds blocks to one active instance and inspects what comes back. It keeps references to the
// instance and the generator, so both must outlive it. Parameters and note ports are read once at
// construction, so a driver should be made after a port configuration is selected, not before. The
// usual order is to fill the inputs, then call block().
class Driver {
 public:
  Driver(Instance& inst, std::mt19937& rng) : inst_(inst), rng_(rng), params_(inst.param_infos()) {
    notes_in_ = inst.notes(true);
  }

  // Fills every input channel with noise at a level picked per block (sometimes silence).
  void fill_noise() {
    static constexpr float levels[] = {1.0f, 0.5f, 0.1f, 0.01f, 0.0f};
    // The five levels are equally likely, so about one block in five is silent even in the noise
    // runs.
    const float level = levels[std::uniform_int_distribution<int>(0, 4)(rng_)];
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    // The whole buffer is filled, not just the frames of the coming block, so the fill does not
    // need to know the block size.
    for (auto& port : inst_.inputs())
      for (auto& ch : port)
        for (auto& v : ch) v = level * u(rng_);
  }
  void fill_silence() {
    for (auto& port : inst_.inputs())
      for (auto& ch : port) std::fill(ch.begin(), ch.end(), 0.0f);
  }

  // Random parameter moves and notes inside a block of `frames`.
  void random_events(uint32_t frames) {
    events_.clear();
    // Needs at least one frame: with 0, the unsigned subtraction would wrap round to a huge upper
    // bound.
    std::uniform_int_distribution<uint32_t> at(0, frames - 1);
    // About three blocks in ten move parameters, with one to three draws. The same parameter may
    // be drawn twice, and a draw that hits a read-only one is simply lost.
    if (!params_.empty() && std::bernoulli_distribution(0.3)(rng_)) {
      const int n = std::uniform_int_distribution<int>(1, 3)(rng_);
      for (int k = 0; k < n; ++k) {
        const auto& p = params_[std::uniform_int_distribution<std::size_t>(0, params_.size() - 1)(rng_)];
        // Written as a negated comparison so that a NaN bound is skipped too, which p.max < p.min
        // would let through.
        if (p.flags & CLAP_PARAM_IS_READONLY || !(p.max >= p.min)) continue;
        double v = std::uniform_real_distribution<double>(p.min, p.max)(rng_);
        // Rounding can step outside a range with fractional ends: with a maximum of 2.5, a draw of
        // 2.5 rounds to 3 and is clamped back to 2.5.
        if (p.flags & CLAP_PARAM_IS_STEPPED) v = std::clamp(std::round(v), p.min, p.max);
        events_.param_value(at(rng_), p.id, v, p.cookie);
      }
    }
    if (!notes_in_.empty() && std::bernoulli_distribution(0.2)(rng_)) {
      const auto& port = notes_in_.front();
      const int16_t key = static_cast<int16_t>(std::uniform_int_distribution<int>(36, 84)(rng_));
      // A port that declares no dialect at all is treated as speaking CLAP notes.
      const bool clap_dialect = port.supported_dialects & CLAP_NOTE_DIALECT_CLAP || port.supported_dialects == 0;
      const uint32_t t_on = at(rng_);
      // The note ends in the block it starts in, and never before its start. With 64 frames, a
      // start at 50 and a second draw of 30, the end is held at frame 63.
      const uint32_t t_off = std::min(frames - 1, t_on + at(rng_));
      if (clap_dialect) {
        events_.note(CLAP_EVENT_NOTE_ON, t_on, key, 0.8, 0);
        events_.note(CLAP_EVENT_NOTE_OFF, t_off, key, 0.0, 0);
      } else if (port.supported_dialects & CLAP_NOTE_DIALECT_MIDI) {
        // Raw MIDI on the first channel: 0x90 is note on, here with velocity 100, and 0x80 is note
        // off.
        for (const auto& [t, status, vel] : {std::tuple{t_on, 0x90, 100}, std::tuple{t_off, 0x80, 0}}) {
          clap_event_midi_t m{};
          m.header.size = sizeof(m);
          m.header.time = t;
          m.header.space_id = CLAP_CORE_EVENT_SPACE_ID;
          m.header.type = CLAP_EVENT_MIDI;
          m.port_index = 0;
          m.data[0] = static_cast<uint8_t>(status);
          m.data[1] = static_cast<uint8_t>(key);
          m.data[2] = static_cast<uint8_t>(vel);
          events_.push(&m.header);
        }
      }
    }
  }

  // One block; problems with the call itself go to `problems`.
  bool block(uint32_t frames, Scan& scan, std::vector<std::string>& problems, const std::string& where,
             bool with_events) {
    if (with_events) {
      random_events(frames);
    } else {
      events_.clear();
    }
    // Hosts without a transport (or stopped offline ones) hand none.
    const auto transport = make_transport(inst_.steady_time(), inst_.sample_rate());
    // Blocks 5, 10, 15 and so on of this driver get a null transport, so one run covers both
    // cases.
    const bool no_transport = ++blocks_ % 5 == 0;
    const auto status = inst_.process(frames, events_, out_events_, no_transport ? nullptr : &transport);
    // On an error the outputs are not scanned, as they need not hold anything meaningful. The
    // false result tells the caller to stop this run.
    if (status == CLAP_PROCESS_ERROR) {
      problems.push_back(fmt::format("process returned an error {} ({} frames)", where, frames));
      return false;
    }
    for (uint32_t i = 0; i < out_events_.size(); ++i) {
      const auto* e = out_events_.at(i);
      // Valid times run from 0 to frames - 1. Only the first bad event of a block is reported,
      // since the rest would mostly repeat it.
      if (e->time >= frames) {
        problems.push_back(fmt::format("output event of type {} at time {} in a block of {} frames {}", e->type,
                                       e->time, frames, where));
        break;
      }
      // CLAP wants a block's output events in time order.
      if (i > 0 && e->time < out_events_.at(i - 1)->time) {
        problems.push_back(fmt::format("output event of type {} at time {} pushed after one at time {} {}", e->type,
                                       e->time, out_events_.at(i - 1)->time, where));
        break;
      }
    }
    // Reached even when an output event was wrong, so a fault in the events does not hide one in
    // the audio.
    scan.add(inst_, frames, where);
    // Requests the plug-in made during the block are served between blocks. A restart can
    // re-activate the instance, and if that fails there is nothing left to process with.
    if (auto r = inst_.handle_requests(); !r) {
      problems.push_back(fmt::format("re-activation after a restart request failed: {}", r.error()));
      return false;
    }
    return true;
  }

  const std::vector<ParamInfo>& params() const { return params_; }

 private:
  Instance& inst_;
  std::mt19937& rng_;
  std::vector<ParamInfo> params_;
  std::vector<NotePortInfo> notes_in_;
  // Both lists are kept as members and used again for block after block.
  EventList events_;
  EventList out_events_;
  uint64_t blocks_ = 0;
};

// Returns 24 fixed sizes, among them powers of two with their neighbours, followed by random ones:
// 48 sizes in a quick run and 120 in a full one.
std::vector<uint32_t> block_sizes(std::mt19937& rng, bool quick) {
  std::vector<uint32_t> sizes = {1,   2,   3,   5,   7,   13,   16,   31,   64,   100,  127,  128,
                                 255, 256, 441, 480, 512, 1000, 1023, 1024, 2047, 2048, 4095, 4096};
  const int random_count = quick ? 24 : 96;
  std::uniform_int_distribution<uint32_t> any(1, kMaxBlock);
  std::uniform_int_distribution<uint32_t> small(1, 64);
  // Each third size is drawn from 1 to 64, because an even draw up to 4096 would hardly ever give
  // a very short block.
  for (int i = 0; i < random_count; ++i) sizes.push_back(i % 3 == 0 ? small(rng) : any(rng));
  return sizes;
}

// Random audio, then silence, reset and re-activation at one sample rate. Returns false
// when the plug-in refused the rate.
bool check_rate(Instance& inst, double rate, std::mt19937& rng, bool quick, Report& report) {
  const std::string name = fmt::format("audio {} Hz", rate);
  // A refused rate is a note, not a failure. The caller counts the accepted rates and fails the
  // plug-in only when there are none.
  if (auto r = inst.activate(rate, 1, kMaxBlock); !r) {
    report.note(name, fmt::format("activation refused ({})", r.error()));
    return false;
  }
  Driver d(inst, rng);
  std::vector<std::string> problems;
  Scan scan;
  const uint32_t latency = inst.latency();
  const uint32_t tail = inst.tail();
  // More than ten seconds of latency, 480000 samples at 48 kHz, is taken for a wrong value rather
  // than a real delay.
  if (latency > 10.0 * rate) problems.push_back(fmt::format("a latency of {} samples", latency));
  const auto sizes = block_sizes(rng, quick);
  for (uint32_t n : sizes) {
    d.fill_noise();
    // Stops only when the block could not be processed. Event problems are collected while the
    // remaining sizes still run.
    if (!d.block(n, scan, problems, "with random audio", true)) break;
  }
  if (!scan.ok()) problems.push_back(scan.summary());
  report.verdict(name + ", random audio and block sizes", problems,
                 fmt::format("{} blocks of 1..{} frames, latency {}, tail {}, {}", sizes.size(), kMaxBlock, latency,
                             tail == UINT32_MAX ? std::string("endless") : std::to_string(tail), scan.summary()));

  // Decaying tails are where denormals appear.
  problems.clear();
  // Each phase has a scan of its own, so its counts and its first problem belong to that phase
  // alone.
  Scan quiet;
  d.fill_silence();
  // Half a second in a quick run, otherwise two. The loop rounds up to whole blocks of 512: 24000
  // samples at 48 kHz take 47 blocks. No events are sent, as a new note would break the silence.
  const uint32_t silence = static_cast<uint32_t>(rate * (quick ? 0.5 : 2.0));
  for (uint32_t done = 0; done < silence && problems.empty(); done += 512)
    d.block(512, quiet, problems, "in silence after noise", false);
  if (!quiet.ok()) problems.push_back(quiet.summary());
  report.verdict(name + ", silence after noise", problems, quiet.summary());

  problems.clear();
  Scan after_reset;
  // Reset comes while the instance is still active and straight after the silence, so the next
  // blocks start from cleared processing state without a new activation.
  inst.reset();
  for (int i = 0; i < 16 && problems.empty(); ++i) {
    d.fill_noise();
    d.block(std::uniform_int_distribution<uint32_t>(1, kMaxBlock)(rng), after_reset, problems, "after reset", true);
  }
  if (!after_reset.ok()) problems.push_back(after_reset.summary());
  report.verdict(name + ", after reset", problems, after_reset.summary());

  problems.clear();
  Scan again;
  inst.deactivate();
  // CLAP requires an inactive plug-in here, hence the deactivation just before. The same rate and
  // block limits are used, so a refusal can't be blamed on new settings.
  if (auto r = inst.activate(rate, 1, kMaxBlock); !r) {
    problems.push_back(fmt::format("second activation refused: {}", r.error()));
  } else {
    for (int i = 0; i < 16 && problems.empty(); ++i) {
      d.fill_noise();
      d.block(std::uniform_int_distribution<uint32_t>(1, kMaxBlock)(rng), again, problems, "after re-activation", true);
    }
    if (!again.ok()) problems.push_back(again.summary());
  }
  report.verdict(name + ", after re-activation", problems, again.summary());
  inst.deactivate();
  return true;
}

// Compares the count each port extension declares with the number of ports that could really be
// read, for both directions. An extension the plug-in lacks is passed over without a complaint.
void check_ports(Instance& inst, Report& report) {
  std::vector<std::string> problems;
  for (const bool input : {true, false}) {
    const char* dir = input ? "input" : "output";
    if (inst.audio_ports) {
      const uint32_t declared = inst.audio_ports->count(inst.plugin(), input);
      const auto got = inst.ports(input);
      if (declared != got.size())
        problems.push_back(fmt::format("audio {} count says {} but {} could be read", dir, declared, got.size()));
      for (const auto& p : got)
        if (p.channels == 0) problems.push_back(fmt::format("audio {} \"{}\" has no channels", dir, p.name));
    }
    if (inst.note_ports) {
      const uint32_t declared = inst.note_ports->count(inst.plugin(), input);
      const auto got = inst.notes(input);
      if (declared != got.size())
        problems.push_back(fmt::format("note {} count says {} but {} could be read", dir, declared, got.size()));
    }
  }
  report.verdict("ports", problems,
                 fmt::format("{} audio in, {} audio out, {} note in, {} note out", inst.ports(true).size(),
                             inst.ports(false).size(), inst.notes(true).size(), inst.notes(false).size()));
}

// Checks what the plug-in declares about its parameters and that the current values fit. Later
// checks skip parameters with a broken range without a word, so this is where such a range gets
// reported.
void check_param_infos(Instance& inst, Report& report) {
  const auto params = inst.param_infos();
  std::vector<std::string> problems;
  if (inst.params) {
    const uint32_t declared = inst.params->count(inst.plugin());
    if (declared != params.size())
      problems.push_back(fmt::format("count says {} but only {} infos could be read", declared, params.size()));
  }
  std::vector<clap_id> ids;
  for (const auto& p : params) {
    const std::string who = fmt::format("\"{}\" (id {})", p.name, p.id);
    ids.push_back(p.id);
    if (p.id == CLAP_INVALID_ID) problems.push_back(who + ": the invalid id");
    if (p.name.empty()) problems.push_back(fmt::format("parameter id {} has no name", p.id));
    // The finite test has to come first: comparisons with NaN are false, so a NaN bound would pass
    // both tests below it.
    if (!std::isfinite(p.min) || !std::isfinite(p.max) || !std::isfinite(p.def))
      problems.push_back(who + ": non-finite range or default");
    else if (p.min > p.max)
      problems.push_back(fmt::format("{}: min {} above max {}", who, p.min, p.max));
    else if (p.def < p.min || p.def > p.max)
      problems.push_back(fmt::format("{}: default {} outside {} .. {}", who, p.def, p.min, p.max));
    // Asked even when the range is bad. The tiny margin of 1e-9 in the test below allows for
    // rounding when the plug-in converts its own value to host units.
    const auto v = inst.param_value(p.id);
    if (!v)
      problems.push_back(who + ": get_value failed");
    else if (!std::isfinite(*v) || *v < p.min - 1e-9 || *v > p.max + 1e-9)
      problems.push_back(fmt::format("{}: value {} outside {} .. {}", who, *v, p.min, p.max));
  }
  // Sorting brings equal ids next to each other, which is what adjacent_find needs. Only the first
  // repeated id is named.
  std::sort(ids.begin(), ids.end());
  if (const auto dup = std::adjacent_find(ids.begin(), ids.end()); dup != ids.end())
    problems.push_back(fmt::format("id {} is used twice", *dup));
  report.verdict("parameter infos", problems,
                 fmt::format("{} parameters, ids unique, ranges and values sane", params.size()));
}

// Plug-in texts in problem lines, cut so one broken formatter cannot flood the report.
std::string shorten(const std::string& t) { return t.size() <= 60 ? t : t.substr(0, 57) + "..."; }

// Picks the default, both ends and some places between. A stepped parameter with up to 16 steps
// gets each one, so every choice of a short list is tried. Beyond that, seven inner points at
// eighths of the range are used, rounded when stepped: for 0 to 4095 the first is 511.875, which
// becomes 512.
std::vector<double> probe_values(const ParamInfo& p) {
  std::vector<double> vs{p.def, p.min, p.max};
  const double span = p.max - p.min;
  if (p.flags & CLAP_PARAM_IS_STEPPED) {
    const double steps = std::round(span);
    if (steps <= 16) {
      for (double s = 0; s <= steps; ++s) vs.push_back(p.min + s);
    } else {
      for (int k = 1; k < 8; ++k) vs.push_back(std::round(p.min + span * k / 8.0));
    }
  } else {
    for (int k = 1; k < 8; ++k) vs.push_back(p.min + span * k / 8.0);
  }
  return vs;
}

// `strict`: every text the plug-in shows must be taken back, since hosts offer typed entry
// of exactly the texts they display.
void check_value_text(Instance& inst, bool strict, Report& report) {
  const auto params = inst.param_infos();
  if (!inst.params || !inst.params->value_to_text) {
    report.note("value/text round trip", "the plug-in offers no value_to_text");
    return;
  }
  // Without text_to_value the check still makes sure that each probed value has a text, but goes
  // no further.
  const bool can_parse = inst.params->text_to_value != nullptr;
  std::vector<std::string> problems;
  std::vector<std::string> refused;
  std::size_t probes = 0;
  std::size_t refusals = 0;
  std::size_t accepted = 0;
  for (const auto& p : params) {
    // A broken range gives no sensible probes, and it is already reported with the parameter
    // infos.
    if (!std::isfinite(p.min) || !std::isfinite(p.max) || p.min > p.max) continue;
    for (double v : probe_values(p)) {
      ++probes;
      const std::string who = fmt::format("\"{}\" (id {}) at {}", p.name, p.id, v);
      const auto t1 = inst.value_to_text(p.id, v);
      if (!t1) {
        problems.push_back(who + ": no text");
        continue;
      }
      if (!can_parse) continue;
      const auto v2 = inst.text_to_value(p.id, *t1);
      if (!v2) {
        // A plug-in may show texts it does not take back (a choice typed by its index,
        // "1.2k Hz" typed as 1200): CLAP lets text_to_value refuse. Only a plug-in that
        // refuses every one of its own texts is broken, unless the check is strict.
        if (strict) problems.push_back(fmt::format("{}: \"{}\" is refused by text_to_value", who, shorten(*t1)));
        // Up to three refused texts are kept as examples; the counters carry the full numbers.
        if (refused.size() < 3) refused.push_back(fmt::format("{}: \"{}\"", who, shorten(*t1)));
        ++refusals;
        continue;
      }
      ++accepted;
      // Texts are rounded, so a value at the range's end may read back a hair outside it;
      // a host clamps that, anything more is a fault.
      const double slack = 1e-6 * std::max(1.0, p.max - p.min);
      if (!std::isfinite(*v2) || *v2 < p.min - slack || *v2 > p.max + slack) {
        problems.push_back(fmt::format("{}: \"{}\" reads back as {} (outside the range)", who, shorten(*t1), *v2));
        continue;
      }
      // Texts are compared, not values, because a text is rounded. A value of 0.1234 shown as "12
      // %" may read back as 0.12, which is fine as long as that shows "12 %" again.
      const auto t2 = inst.value_to_text(p.id, std::clamp(*v2, p.min, p.max));
      if (!t2 || *t2 != *t1)
        problems.push_back(fmt::format("{}: \"{}\" reads back as {}, shown as \"{}\"", who, shorten(*t1), *v2,
                                       t2 ? shorten(*t2) : "(none)"));
    }
  }
  // Three outcomes: strict has listed each refusal as a problem, a plug-in that refused every text
  // fails, and one that refused just some gets a note with an example.
  if (strict) {
    // Each refusal is already listed.
  } else if (refusals > 0 && accepted == 0) {
    for (const auto& r : refused) problems.push_back(r + " is refused by text_to_value");
    problems.push_back("every one of the plug-in's own texts is refused by text_to_value");
  } else if (refusals > 0) {
    report.note("value/text round trip", fmt::format("{} of {} shown texts are not taken back as typed input, e.g. {}",
                                                     refusals, probes, refused.front()));
  }
  report.verdict("value/text round trip", problems,
                 fmt::format("{} values over {} parameters{}", probes, params.size(),
                             can_parse ? ", value -> text -> value -> same text" : " (no text_to_value: texts only)"));
}

// A fresh instance of the same plug-in, for the state checks.
std::unique_ptr<Instance> fresh(const Library& lib, const std::string& id, std::vector<std::string>& problems) {
  // Failure is written to the caller's list and gives null, so callers need only stop or skip.
  auto inst = Instance::create(lib, id);
  if (!inst) {
    problems.push_back("cannot create another instance: " + inst.error());
    return nullptr;
  }
  return std::move(*inst);
}

// Short processing run used to show an instance still works; empty string when it does.
std::string still_works(Instance& inst, std::mt19937& rng) {
  // Expects an inactive instance and leaves it inactive again, so it can be called after each bad
  // block.
  if (auto r = inst.activate(48000.0, 1, 1024); !r) return "cannot be activated any more: " + r.error();
  Driver d(inst, rng);
  std::vector<std::string> problems;
  Scan scan;
  for (int i = 0; i < 8 && problems.empty(); ++i) {
    d.fill_noise();
    // No events are sent here: random parameter moves would change the state that the next bad
    // block is compared against.
    d.block(std::uniform_int_distribution<uint32_t>(1, 1024)(rng), scan, problems, "after the refused state", false);
  }
  inst.deactivate();
  if (!problems.empty()) return problems.front();
  if (!scan.ok()) return scan.summary();
  return {};
}

void check_state(const Library& lib, const std::string& id, std::mt19937& rng, Report& report) {
  std::vector<std::string> problems;
  auto a = fresh(lib, id, problems);
  if (!a) {
    // The list already holds the reason from fresh(), so this verdict is a failure despite its
    // empty detail.
    report.verdict("state round trip", problems, "");
    return;
  }
  if (!a->state) {
    report.note("state", "the plug-in has no state extension");
    return;
  }
  // Move every writable parameter off its default, so the block carries real values.
  const auto params = a->param_infos();
  std::vector<ParamChange> changes;
  for (const auto& p : params) {
    // Parameters with a single possible value are left out as well, since they can't be moved off
    // their default.
    if (p.flags & CLAP_PARAM_IS_READONLY || !(p.max > p.min)) continue;
    double v = std::uniform_real_distribution<double>(p.min, p.max)(rng);
    if (p.flags & CLAP_PARAM_IS_STEPPED) v = std::clamp(std::round(v), p.min, p.max);
    changes.push_back({p.id, v});
  }
  a->flush(changes);
  auto saved = a->save_state();
  if (!saved) {
    report.fail("state round trip", saved.error());
    return;
  }
  // All the byte comparisons below rest on this: if saving were not repeatable, a difference after
  // loading would prove nothing.
  if (auto again = a->save_state(); !again || *again != *saved)
    problems.push_back("saving twice without a change gives different blocks");

  // The first pass puts no limit on a read; the others hand out at most 1 or 7 bytes per call, as
  // a host's stream may. A loader has to keep reading until it has what it needs.
  for (const std::size_t chunk : {SIZE_MAX, std::size_t{1}, std::size_t{7}}) {
    auto b = fresh(lib, id, problems);
    if (!b) break;
    const std::string how = chunk == SIZE_MAX ? "" : fmt::format(" (reads of at most {} bytes)", chunk);
    if (auto r = b->load_state(*saved, chunk); !r) {
      problems.push_back(fmt::format("a fresh instance refused the saved block{}: {}", how, r.error()));
      continue;
    }
    auto resaved = b->save_state();
    if (!resaved) {
      problems.push_back(fmt::format("saving after a load failed{}: {}", how, resaved.error()));
      continue;
    }
    if (*resaved != *saved) {
      const auto& x = *saved;
      const auto& y = *resaved;
      // Finds the first differing byte. If one block is merely a longer version of the other, this
      // ends up as the length of the shorter one.
      std::size_t at = 0;
      while (at < x.size() && at < y.size() && x[at] == y[at]) ++at;
      problems.push_back(
          fmt::format("load then save{} is not byte-identical: {} vs {} bytes, first difference at byte {}", how,
                      x.size(), y.size(), at));
    }
    // Compares through the parameters too, as a loader could keep the bytes without applying them.
    // Instance a has not been touched since the save, so it still holds the saved values.
    for (const auto& p : params) {
      const auto va = a->param_value(p.id);
      const auto vb = b->param_value(p.id);
      // The tolerance is relative for large values and absolute for small ones: about 0.004 at
      // 4095, and 1e-6 at 0.5.
      if (va && vb && std::abs(*va - *vb) > 1e-6 * std::max(1.0, std::abs(*va))) {
        problems.push_back(fmt::format("\"{}\" was {} when saved and is {} after loading{}", p.name, *va, *vb, how));
        break;
      }
    }
  }
  // Hosts load presets and undo steps into running instances.
  if (auto b = fresh(lib, id, problems)) {
    Scan scan;
    std::vector<std::string> run_problems;
    if (auto r = b->activate(48000.0, 1, 1024); !r) {
      problems.push_back("activation refused: " + r.error());
    } else {
      Driver d(*b, rng);
      // A few blocks run first, so the load meets an instance that is already processing rather
      // than one just activated.
      for (int i = 0; i < 4; ++i) {
        d.fill_noise();
        d.block(256, scan, run_problems, "before a load while active", false);
      }
      if (auto r2 = b->load_state(*saved); !r2) problems.push_back("loading while active failed: " + r2.error());
      // Processing blocks can lead to a re-activation, and if that fails the instance is no longer
      // active, so the loop checks before each block.
      for (int i = 0; i < 8 && b->active(); ++i) {
        d.fill_noise();
        d.block(256, scan, run_problems, "after a load while active", false);
      }
      b->deactivate();
      // Saved after deactivation, and after eight more blocks, so this also shows that processing
      // does not alter the loaded state.
      if (auto resaved = b->save_state(); !resaved || *resaved != *saved)
        problems.push_back("a block loaded while active does not save back byte-identical");
    }
    if (!scan.ok()) problems.push_back(scan.summary());
    problems.insert(problems.end(), run_problems.begin(), run_problems.end());
  }
  report.verdict("state round trip", problems,
                 fmt::format("{} bytes; load into fresh instances (also with short reads and while active), save "
                             "again: byte-identical",
                             saved->size()));

  // Bad blocks: refused, nothing changed, the instance still works.
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> bad;
  // Blocks that must be refused: an empty one, then random bytes in three lengths, drawn from the
  // seeded generator so that a failure can be repeated.
  bad.emplace_back("an empty block", std::vector<std::uint8_t>{});
  for (const std::size_t n : {std::size_t{1}, std::size_t{16}, std::size_t{1000}}) {
    std::vector<std::uint8_t> r(n);
    for (auto& byte : r) byte = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 255)(rng));
    bad.emplace_back(fmt::format("{} random bytes", n), std::move(r));
  }
  problems.clear();
  std::vector<std::string> notes;
  auto victim = fresh(lib, id, problems);
  if (victim) {
    // Moved off the defaults on purpose: a load that fails but resets the parameters would
    // otherwise look unchanged.
    victim->flush(changes);
    const auto before = victim->save_state();
    // Tries one bad block on the shared victim. If it is accepted, that is a problem or a note
    // depending on must_refuse. If it is refused, the state must be byte-identical to the one
    // before, and the instance must still process audio.
    auto try_block = [&](const std::string& what, const std::vector<std::uint8_t>& block, bool must_refuse) {
      const auto r = victim->load_state(block);
      if (r) {
        if (must_refuse)
          problems.push_back(what + " was accepted");
        else
          notes.push_back(what + " was accepted");
        // Put the instance back the way it was for the next probe.
        if (before) (void)victim->load_state(*before);
        return;
      }
      if (const auto after = victim->save_state(); before && (!after || *after != *before))
        problems.push_back(fmt::format("refusing {} changed the instance's state", what));
      if (const auto err = still_works(*victim, rng); !err.empty())
        problems.push_back(fmt::format("after {}: {}", what, err));
    };
    for (const auto& [what, block] : bad) try_block(what, block, true);
    // Needs at least 3 bytes, so that the half is neither empty nor nearly the whole block: 3
    // bytes give a half of 1.
    if (saved->size() > 2) {
      const std::vector<std::uint8_t> half(saved->begin(),
                                           saved->begin() + static_cast<std::ptrdiff_t>(saved->size() / 2));
      // Accepting half a block is just noted, since a format may be able to use the part it got.
      try_block("the saved block cut in half", half, false);
    }
  }
  report.verdict("bad state blocks", problems,
                 "empty and random blocks refused, state unchanged, the instance still processes");
  // Held back until the verdict is printed, so that the notes follow it in the report.
  for (const auto& n : notes) report.note("bad state blocks", n);
}

// `strict`: each configuration has a name, since hosts list them by name in a menu.
void check_port_configs(Instance& inst, std::mt19937& rng, bool strict, Report& report) {
  if (!inst.ports_config) return;
  const auto configs = inst.port_configs();
  if (configs.empty()) {
    report.note("port configurations", "the extension is there but lists none");
    return;
  }
  for (std::size_t i = 0; i < configs.size(); ++i) {
    const auto& c = configs[i];
    const std::string name = fmt::format("port configuration {} \"{}\"", i + 1, c.name);
    std::vector<std::string> problems;
    if (strict && c.name.empty()) problems.push_back("no name for a host's menu");
    // Selecting is allowed only while inactive, so each pass of the loop has to end with the
    // instance deactivated.
    if (!inst.ports_config->select(inst.plugin(), c.id)) {
      report.fail(name, "select refused while inactive");
      continue;
    }
    const auto ins = inst.ports(true);
    const auto outs = inst.ports(false);
    if (ins.size() != c.input_port_count || outs.size() != c.output_port_count)
      problems.push_back(fmt::format("declares {} in / {} out but the audio ports show {} / {}", c.input_port_count,
                                     c.output_port_count, ins.size(), outs.size()));
    // What the info extension said about this configuration must be what selecting it shows.
    if (inst.ports_config_info && c.ports_known) {
      // Name, channel count and flags must agree port by port, in the same order.
      auto same = [](const std::vector<PortInfo>& a, const std::vector<PortInfo>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t k = 0; k < a.size(); ++k)
          if (a[k].name != b[k].name || a[k].channels != b[k].channels || a[k].flags != b[k].flags) return false;
        return true;
      };
      if (!same(c.inputs, ins) || !same(c.outputs, outs))
        problems.push_back("the config-info ports differ from the audio ports once selected");
    }
    // Gives the channel count of the first port flagged as main, or nothing if there is none.
    auto main_channels = [](const std::vector<PortInfo>& ps) -> std::optional<uint32_t> {
      for (const auto& p : ps)
        if (p.flags & CLAP_AUDIO_PORT_IS_MAIN) return p.channels;
      return std::nullopt;
    };
    const auto mi = main_channels(ins);
    const auto mo = main_channels(outs);
    // Both sides must agree on whether a main port exists, and the channel counts are compared
    // only when it does. The output test below follows the same rule.
    if (c.has_main_input != mi.has_value() || (mi && *mi != c.main_input_channels))
      problems.push_back("the main input does not match the configuration");
    if (c.has_main_output != mo.has_value() || (mo && *mo != c.main_output_channels))
      problems.push_back("the main output does not match the configuration");
    Scan scan;
    if (auto r = inst.activate(48000.0, 1, 1024); !r) {
      problems.push_back("activation refused: " + r.error());
    } else {
      // Made inside the loop because the note ports it reads at construction belong to the
      // configuration just selected.
      Driver d(inst, rng);
      for (int k = 0; k < 24 && problems.empty(); ++k) {
        d.fill_noise();
        d.block(std::uniform_int_distribution<uint32_t>(1, 1024)(rng), scan, problems, "", true);
      }
      if (!scan.ok()) problems.push_back(scan.summary());
      inst.deactivate();
    }
    report.verdict(name, problems,
                   fmt::format("{} in / {} out ports as declared, {}", ins.size(), outs.size(), scan.summary()));
  }
  // Goes back to the first configuration, because the checks that follow share this instance.
  inst.ports_config->select(inst.plugin(), configs.front().id);
}

// Only the main ports connected (or none at all), in every configuration: a plug-in must
// treat what is missing as silence, not read through the buffers it did not get.
void check_fewer_ports(Instance& inst, std::mt19937& rng, Report& report) {
  std::vector<PortConfig> configs = inst.port_configs();
  // A default entry lets the loop run once for a plug-in without configurations. Its id is not
  // used then, as no selection takes place.
  if (configs.empty()) configs.push_back({});  // the plug-in's one layout
  for (std::size_t i = 0; i < configs.size(); ++i) {
    // A refused selection is skipped quietly, since check_port_configs reports it as a failure.
    if (inst.ports_config && !inst.ports_config->select(inst.plugin(), configs[i].id)) continue;
    std::vector<std::string> problems;
    Scan scan;
    if (auto r = inst.activate(48000.0, 1, 1024); !r) {
      problems.push_back("activation refused: " + r.error());
    } else {
      Driver d(inst, rng);
      // Connected inputs and outputs, in turn: one of each, output only, input only, none. Six
      // blocks each make 24 for a configuration without problems.
      for (const auto& [ins, outs] : {std::pair<std::size_t, std::size_t>{1, 1}, {0, 1}, {1, 0}, {0, 0}}) {
        inst.connect_ports(ins, outs);
        for (int k = 0; k < 6 && problems.empty(); ++k) {
          d.fill_noise();
          d.block(std::uniform_int_distribution<uint32_t>(1, 1024)(rng), scan, problems,
                  fmt::format("with {} input and {} output ports connected", ins, outs), true);
        }
      }
      // Connects every port again before the instance goes back to the other checks.
      inst.connect_ports(SIZE_MAX, SIZE_MAX);
      if (!scan.ok()) problems.push_back(scan.summary());
      inst.deactivate();
    }
    const std::string name = inst.ports_config ? fmt::format("fewer ports connected, configuration {}", i + 1)
                                               : std::string("fewer ports connected");
    report.verdict(name, problems, "main ports only, or none: " + scan.summary());
  }
  if (inst.ports_config && !configs.empty()) inst.ports_config->select(inst.plugin(), configs.front().id);
}

// The factory should answer only the exact id: no prefix, no id with trailing text.
// Single-plug-in factories often ignore the id, which hosts tolerate; under --strict it
// is a failure.
void check_factory(const Library& lib, const std::string& id, bool strict, Report& report) {
  std::vector<std::string> problems;
  // Declared ahead of the plug-ins made in the loop, so the host structure they are given outlives
  // them.
  Host host;
  const auto* f = lib.factory();
  // Near misses of the real id: one character too many, a trailing space, one too few, nothing at
  // all, and an added suffix. Together they catch comparisons that look at just part of the
  // string.
  for (const std::string& wrong : {id + "x", id + " ", id.substr(0, id.size() - 1), std::string(), id + ".2"}) {
    const clap_plugin_t* p = f->create_plugin(f, host.clap(), wrong.c_str());
    if (p) {
      problems.push_back(fmt::format("create_plugin(\"{}\") gave a plug-in", wrong));
      // A plug-in made by mistake is still ours to destroy. It was never initialised, so nothing
      // else is called on it.
      if (p->destroy) p->destroy(p);
    }
  }
  if (!strict && !problems.empty()) {
    report.note("factory", fmt::format("lenient: {}", problems.front()));
    return;
  }
  report.verdict("factory", problems, "only the exact id creates a plug-in");
}

// `strict` adds what hosts tolerate but our plug-ins promise: an exact factory, coping with
// unconnected ports, named port configurations, every shown text taken back as typed
// input, and written values read back within 1 % of the range.
// What a host writes must be what it reads back, by flush while inactive and by events
// in process while active, except where the plug-in changed a value itself and told the
// host so with an output event (macros, scene recalls and the like). Values are compared
// as the plug-in shows them, since a plug-in may hold a value to its own grid; `strict`
// wants them back within 1 % of the range instead (a grid coarser than that must be
// declared stepped, so the host draws it), at more places along the range.
void check_param_changes(const Library& lib, const std::string& id, bool strict, Report& report) {
  std::vector<std::string> problems;
  auto made = Instance::create(lib, id);
  if (!made) return;
  Instance& inst = **made;
  if (!inst.params || !inst.params->flush) {
    report.note("parameter changes", "the plug-in offers no flush");
    return;
  }
  std::vector<ParamInfo> params;
  for (const auto& p : inst.param_infos())
    if (!(p.flags & CLAP_PARAM_IS_READONLY) && p.max > p.min && std::isfinite(p.min) && std::isfinite(p.max))
      params.push_back(p);
  // Turns a fraction of the range into a host value, on a whole step where needed: 0.1234 of -15
  // to 15 is -11.298, which becomes -11.
  auto target = [](const ParamInfo& p, double fraction) {
    const double v = p.min + fraction * (p.max - p.min);
    return p.flags & CLAP_PARAM_IS_STEPPED ? std::round(v) : v;
  };
  // Tight equality is tried first and is enough in both modes. For a range of -15 to 15, strict
  // then allows 0.3 either way. The lenient mode asks whether both values show the same text, and
  // a missing text counts as different.
  auto same = [&](const ParamInfo& p, double want, double got) {
    if (std::abs(want - got) <= 1e-6 * (p.max - p.min)) return true;
    if (strict) return std::abs(want - got) <= (0.01 + 1e-6) * (p.max - p.min);
    const auto a = inst.value_to_text(p.id, want);
    const auto b = inst.value_to_text(p.id, got);
    return a && b && *a == *b;
  };
  std::map<clap_id, double> belief;  // what a host would now show for each parameter
  std::size_t told = 0;
  // Takes over the values the plug-in reported. Type and size are checked before the cast, as the
  // list may hold events of other kinds. When a parameter is reported more than once, the last
  // value stands.
  auto learn = [&](const EventList& out) {
    for (uint32_t i = 0; i < out.size(); ++i) {
      const auto* e = out.at(i);
      if (e->space_id != CLAP_CORE_EVENT_SPACE_ID || e->type != CLAP_EVENT_PARAM_VALUE ||
          e->size < sizeof(clap_event_param_value_t))
        continue;
      const auto* pv = reinterpret_cast<const clap_event_param_value_t*>(e);
      belief[pv->param_id] = pv->value;
      ++told;
    }
  };
  auto verify = [&](const char* how) {
    for (const auto& p : params) {
      const double want = belief[p.id];
      const auto got = inst.param_value(p.id);
      if (!got || !same(p, want, *got)) {
        problems.push_back(fmt::format("\"{}\" set to {} {} reads back as {}", p.name, want, how,
                                       got ? fmt::format("{}", *got) : std::string("nothing")));
        // Keeps a thoroughly broken plug-in from filling the list. Once more than 20 problems are
        // collected, a later call adds one at most.
        if (problems.size() > 20) return;
      }
    }
  };
  EventList out;
  const std::vector<double> fractions =
      strict ? std::vector<double>{0.1234, 0.5233, 0.8765, 0.3} : std::vector<double>{0.3};
  for (const double fraction : fractions) {
    std::vector<ParamChange> changes;
    for (const auto& p : params) {
      changes.push_back({p.id, target(p, fraction)});
      // The written value is the first belief. learn() has to run between this and verify(), so
      // that a change the plug-in announced replaces it.
      belief[p.id] = target(p, fraction);
    }
    out.clear();
    inst.flush(changes, &out);
    learn(out);
    verify("by flush while inactive");
  }
  // The second route: the same parameters are now set by events at the start of a block while
  // active, with no flush involved.
  if (auto r = inst.activate(48000.0, 1, 512); r) {
    EventList in;
    for (const auto& p : params) {
      in.param_value(0, p.id, target(p, 0.7), p.cookie);
      // Both modes end the flush rounds at 0.3, so 0.7 is a real move. A plug-in that ignores
      // events in process would still read back the old value and be caught.
      belief[p.id] = target(p, 0.7);
    }
    inst.process(256, in, out);
    learn(out);
    verify("by an event in process");
    inst.deactivate();
  }
  report.verdict("parameter changes", problems,
                 fmt::format("{} writable parameters follow flush and process events{}", params.size(),
                             told ? fmt::format(" ({} changes the plug-in reported itself)", told) : ""));
}

void check_render_mode(Instance& inst, std::mt19937& rng, Report& report) {
  if (!inst.render) return;
  std::vector<std::string> problems;
  // Such a plug-in can't be rendered faster or slower than real time, so offline mode is not
  // demanded of it.
  if (inst.render->has_hard_realtime_requirement && inst.render->has_hard_realtime_requirement(inst.plugin())) {
    report.note("offline render mode", "the plug-in has a hard real-time requirement");
    return;
  }
  // Set before activation. A refusal is recorded, but the audio run still goes ahead.
  if (!inst.set_offline(true)) problems.push_back("the plug-in refused offline mode");
  Scan scan;
  if (auto r = inst.activate(48000.0, 1, 1024); !r) {
    problems.push_back("activation in offline mode refused: " + r.error());
  } else {
    Driver d(inst, rng);
    for (int k = 0; k < 16 && problems.empty(); ++k) {
      d.fill_noise();
      d.block(std::uniform_int_distribution<uint32_t>(1, 1024)(rng), scan, problems, "in offline mode", true);
    }
    if (!scan.ok()) problems.push_back(scan.summary());
    inst.deactivate();
  }
  // Offline mode would otherwise stay on for the later checks that use this instance.
  if (!inst.set_offline(false)) problems.push_back("the plug-in refused going back to real-time mode");
  report.verdict("offline render mode", problems, scan.summary());
}

void check_plugin(const Library& lib, const std::string& id, uint32_t seed, bool quick, bool strict, Report& report) {
  std::printf("== %s in %s\n", id.c_str(), lib.path().c_str());
  // One generator runs through the checks in order, so the same seed and options repeat a run
  // exactly. Adding or removing a draw in one check changes the random input of those after it.
  std::mt19937 rng(seed);
  auto made = Instance::create(lib, id);
  if (!made) {
    report.fail("create", made.error());
    return;
  }
  // Shared by most of the checks below, each of which has to leave it inactive. The parameter
  // change and state checks create instances of their own.
  Instance& inst = **made;
  check_factory(lib, id, strict, report);
  // A plug-in must answer null to an id it does not know; otherwise a host would use the pointer
  // as an interface it is not.
  if (inst.plugin()->get_extension(inst.plugin(), "com.example.no-such-extension") != nullptr)
    report.fail("extensions", "an unknown extension id gets an answer");
  const auto* d = inst.descriptor();
  {
    std::vector<std::string> problems;
    if (!d) {
      problems.push_back("no descriptor");
    } else {
      // Only the id and the name are mandatory; hosts cope without the rest.
      if (!d->id || id != d->id) problems.push_back("the instance's descriptor id differs from the factory's");
      if (!d->name || !*d->name) problems.push_back("no name");
      if (!d->version || !*d->version) report.note("descriptor", "no version");
      if (!d->features || !d->features[0]) report.note("descriptor", "no features");
    }
    report.verdict("descriptor", problems,
                   d && d->name ? fmt::format("\"{}\" version {}", d->name, d->version ? d->version : "") : "");
  }
  check_ports(inst, report);
  check_param_infos(inst, report);
  check_value_text(inst, strict, report);
  // Refusing single rates is allowed, so only the case where none was accepted is a failure.
  int accepted = 0;
  const std::vector<double> rates =
      quick ? std::vector<double>{48000.0} : std::vector<double>{44100.0, 48000.0, 96000.0};
  for (double rate : rates) accepted += check_rate(inst, rate, rng, quick, report) ? 1 : 0;
  if (accepted == 0) report.fail("sample rates", "the plug-in refused every sample rate tried");
  check_port_configs(inst, rng, strict, report);
  check_render_mode(inst, rng, report);
  check_param_changes(lib, id, strict, report);
  if (strict) check_fewer_ports(inst, rng, report);
  check_state(lib, id, rng, report);
  // Read last, so that it covers what the checks above provoked on this instance.
  if (const int n = inst.host().misbehaviour_reports())
    report.note("host behaviour",
                fmt::format("the plug-in logged {} host-misbehaving message{}", n, n == 1 ? "" : "s"));
}

}  // namespace

// Bad arguments return 2, and a finished run returns 1 if any check failed and 0 if not, which
// lets scripts tell a wrong call from a failing plug-in.
int run_check(int argc, char** argv) {
  const Args a = Args::parse(argc, argv, 2, {"quick", "strict"});
  if (!check_args(a, {"id", "plugin", "quick", "seed", "strict"}, 1, 1, "check")) return 2;
  // The seed is fixed unless given, so two plain runs use the same random input.
  uint32_t seed = 1;
  if (auto s = a.get("seed")) {
    const auto v = parse_count(*s);
    if (!v) return fail(fmt::format("check: bad --seed \"{}\"", *s));
    seed = *v;
  }
  auto lib = Library::open(a.positional[0]);
  if (!lib) return fail(lib.error());
  std::vector<std::string> ids;
  if (auto wanted = a.get_any({"id", "plugin"})) {
    auto id = (*lib)->resolve_id(*wanted);
    if (!id) return fail(id.error());
    ids.push_back(*id);
  } else {
    for (const auto* d : (*lib)->descriptors()) ids.emplace_back(d->id);
    // A file without plug-ins is an error; otherwise it would end with 0 failed and look like a
    // success.
    if (ids.empty()) return fail(a.positional[0] + " offers no plug-ins");
  }
  Report report;
  // Each plug-in starts from the same seed, so checking one by its id repeats the random input it
  // had in a run over the whole file.
  for (const auto& id : ids) check_plugin(**lib, id, seed, a.has("quick"), a.has("strict"), report);
  std::printf("check: %d passed, %d failed\n", report.passed, report.failed);
  return report.failed ? 1 : 0;
}

}  // namespace clihost
