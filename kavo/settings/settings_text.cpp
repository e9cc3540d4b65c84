#include "kavo/settings/settings_text.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>

namespace kavo::settings {

namespace {

class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  void open(const char* type) {
    out_ += type;
    out_ += " { ";
    first_ = true;
  }
  void close() {
    out_ += " }";
    first_ = false;
  }
  template <class T>
  void field(const char* name, const T& v) {
    if (!first_) out_ += ", ";
    first_ = true;
    out_ += name;
    out_ += ": ";
    value(v);
    first_ = false;
  }

  void value(bool v) { out_ += v ? "true" : "false"; }
  void value(float v) { number(v); }
  void value(double v) { number(v); }
  void value(std::uint8_t v) { fmt::format_to(std::back_inserter(out_), "{}", unsigned{v}); }
  void value(std::int8_t v) { fmt::format_to(std::back_inserter(out_), "{}", int{v}); }
  void value(std::int32_t v) { fmt::format_to(std::back_inserter(out_), "{}", v); }
  void value(std::uint32_t v) { fmt::format_to(std::back_inserter(out_), "{}", v); }
  void value(std::uint64_t v) { fmt::format_to(std::back_inserter(out_), "{}", v); }
  void value(const Bits128& v) {
    // The 128-bit number in decimal, by long division of its two halves.
    std::uint64_t hi = v.hi;
    std::uint64_t lo = v.lo;
    char digits[40];
    int n = 0;
    do {
      const std::uint64_t hq = hi / 10;
      const std::uint64_t hr = hi % 10;
      // (hr * 2^64 + lo) / 10, done in 32-bit pieces to stay within 64 bits.
      std::uint64_t rem = hr;
      std::uint64_t q = 0;
      for (int shift = 32; shift >= 0; shift -= 32) {
        const std::uint64_t part = (rem << 32) | ((lo >> shift) & 0xFFFFFFFFu);
        q = (q << 32) | (part / 10);
        rem = part % 10;
      }
      digits[n++] = static_cast<char>('0' + rem);
      hi = hq;
      lo = q;
    } while (hi != 0 || lo != 0);
    while (n > 0) out_ += digits[--n];
  }
  template <class T>
  void value(const std::optional<T>& v) {
    if (!v) {
      out_ += "None";
      return;
    }
    out_ += "Some(";
    value(*v);
    out_ += ')';
  }
  template <class T, std::size_t N>
  void value(const std::array<T, N>& a) {
    out_ += '[';
    for (std::size_t k = 0; k < N; ++k) {
      if (k != 0) out_ += ", ";
      value(a[k]);
    }
    out_ += ']';
  }
  void value(const Band& b);
  void value(const HarmVoice& v);
  void value(const TuneSettings& t);
  void value(const ArpStep& a);
  void value(const ArpSettings& a);
  void value(const DblVoice& v);
  void value(const Tap& t);
  void value(const RevLayer& l);
  void value(const SlotSettings& s);
  void value(const MbBand& b);
  void value(const SmoothSettings& s);
  void value(const RestoreSettings& r);
  void value(const PadFx& p);
  void value(const CopyOpt& o);
  void value(const Settings& s);

 private:
  template <class F>
  void number(F v) {
    // {fmt} writes the shortest text that reads back to the same value; NaN keeps its sign.
    if (std::isnan(v)) {
      out_ += std::signbit(v) ? "-NaN" : "NaN";
      return;
    }
    fmt::format_to(std::back_inserter(out_), "{}", v);
  }

  std::string& out_;
  bool first_ = true;
};

void Writer::value(const Band& b) {
  open("Band");
  field("on", b.on);
  field("kind", b.kind);
  field("freq", b.freq);
  field("gain", b.gain);
  field("q", b.q);
  field("dyn_on", b.dyn_on);
  field("dyn_thr", b.dyn_thr);
  field("dyn_range", b.dyn_range);
  close();
}

void Writer::value(const HarmVoice& v) {
  open("HarmVoice");
  field("on", v.on);
  field("interval", v.interval);
  field("formant", v.formant);
  field("level", v.level);
  field("scale", v.scale);
  close();
}

void Writer::value(const TuneSettings& t) {
  open("TuneSettings");
  field("enabled", t.enabled);
  field("harm_enabled", t.harm_enabled);
  field("mask", t.mask);
  field("speed", t.speed);
  field("amount", t.amount);
  field("humanize", t.humanize);
  field("shift", t.shift);
  field("formant", t.formant);
  field("oct_down", t.oct_down);
  field("oct_up", t.oct_up);
  field("oct_down_formant", t.oct_down_formant);
  field("oct_up_formant", t.oct_up_formant);
  field("key", t.key);
  field("harm", t.harm);
  field("harm_scale_mode", t.harm_scale_mode);
  field("harm_human", t.harm_human);
  field("held", t.held);
  field("midi_tune", t.midi_tune);
  field("harm_midi", t.harm_midi);
  field("vib_depth", t.vib_depth);
  field("vib_rate", t.vib_rate);
  field("vib_delay", t.vib_delay);
  field("transition", t.transition);
  field("arp_notes", t.arp_notes);
  field("force_voices", t.force_voices);
  close();
}

void Writer::value(const ArpStep& a) {
  open("ArpStep");
  field("on", a.on);
  field("vel", a.vel);
  field("oct", a.oct);
  field("semi", a.semi);
  field("tie", a.tie);
  field("glide", a.glide);
  close();
}

void Writer::value(const ArpSettings& a) {
  open("ArpSettings");
  field("on", a.on);
  field("source", a.source);
  field("root", a.root);
  field("chord", a.chord);
  field("octave", a.octave);
  field("auto_chord", a.auto_chord);
  field("dir", a.dir);
  field("rate", a.rate);
  field("gate", a.gate);
  field("swing", a.swing);
  field("range", a.range);
  field("voices", a.voices);
  field("spread", a.spread);
  field("glide_ms", a.glide_ms);
  field("mix", a.mix);
  field("formant", a.formant);
  field("n_steps", a.n_steps);
  field("steps", a.steps);
  field("held", a.held);
  field("played", a.played);
  field("played_n", a.played_n);
  field("key", a.key);
  field("mask", a.mask);
  field("free", a.free);
  field("sib_pass", a.sib_pass);
  field("map_style", a.map_style);
  field("guard", a.guard);
  field("atk_ms", a.atk_ms);
  field("dec_ms", a.dec_ms);
  field("sus", a.sus);
  field("rel_ms", a.rel_ms);
  field("tone_hz", a.tone_hz);
  field("engine", a.engine);
  field("hold", a.hold);
  field("bars", a.bars);
  close();
}

void Writer::value(const DblVoice& v) {
  open("DblVoice");
  field("on", v.on);
  field("gain_db", v.gain_db);
  field("pan", v.pan);
  field("delay_ms", v.delay_ms);
  field("detune_cents", v.detune_cents);
  field("depth", v.depth);
  field("rate", v.rate);
  field("octave", v.octave);
  field("character", v.character);
  field("behind", v.behind);
  field("front", v.front);
  field("z", v.z);
  close();
}

void Writer::value(const Tap& t) {
  open("Tap");
  field("on", t.on);
  field("sixteenths", t.sixteenths);
  field("level", t.level);
  field("pan", t.pan);
  field("high_cut", t.high_cut);
  close();
}

void Writer::value(const RevLayer& l) {
  open("RevLayer");
  field("on", l.on);
  field("kind", l.kind);
  field("level", l.level);
  field("size", l.size);
  field("pre_ms", l.pre_ms);
  field("damp", l.damp);
  field("width", l.width);
  field("lc", l.lc);
  field("hc", l.hc);
  field("duck", l.duck);
  field("shimmer", l.shimmer);
  field("reverse", l.reverse);
  close();
}

void Writer::value(const SlotSettings& s) {
  open("SlotSettings");
  field("kind", s.kind);
  field("on", s.on);
  field("mix", s.mix);
  field("a", s.a);
  field("b", s.b);
  field("c", s.c);
  field("d", s.d);
  field("e", s.e);
  field("f", s.f);
  field("dly_ms", s.dly_ms);
  close();
}

void Writer::value(const MbBand& b) {
  open("MbBand");
  field("thresh", b.thresh);
  field("ratio", b.ratio);
  field("gain", b.gain);
  close();
}

void Writer::value(const SmoothSettings& s) {
  open("SmoothSettings");
  field("amount", s.amount);
  field("mode", s.mode);
  field("regions", s.regions);
  field("xlo", s.xlo);
  field("xhi", s.xhi);
  close();
}

void Writer::value(const RestoreSettings& r) {
  open("RestoreSettings");
  field("noise", r.noise);
  field("noise_amt", r.noise_amt);
  field("room", r.room);
  field("room_amt", r.room_amt);
  field("room_size", r.room_size);
  field("fast", r.fast);
  field("listen", r.listen);
  close();
}

void Writer::value(const PadFx& p) {
  open("PadFx");
  field("effect", p.effect);
  field("a", p.a);
  field("b", p.b);
  field("c", p.c);
  field("mix", p.mix);
  close();
}

void Writer::value(const CopyOpt& o) {
  open("CopyOpt");
  field("parallel", o.parallel);
  field("level", o.level);
  field("chan", o.chan);
  field("follow", o.follow);
  field("thresh", o.thresh);
  field("auto_match", o.auto_match);
  field("trim_db", o.trim_db);
  field("invert", o.invert);
  close();
}

void Writer::value(const Settings& s) {
  Writer& w = *this;
  open("Settings");
  w.field("input_db", s.input_db);
  w.field("output_db", s.output_db);
  w.field("out_pan", s.out_pan);
  w.field("mix", s.mix);
  w.field("bypass", s.bypass);
  w.field("clean_on", s.clean_on);
  w.field("hpf", s.hpf);
  w.field("plosive", s.plosive);
  w.field("gate_db", s.gate_db);
  w.field("leveler", s.leveler);
  w.field("lev_target", s.lev_target);
  w.field("eq_on", s.eq_on);
  w.field("eq_linear", s.eq_linear);
  w.field("eq", s.eq);
  w.field("dyn_on", s.dyn_on);
  w.field("comp_thresh", s.comp_thresh);
  w.field("comp_ratio", s.comp_ratio);
  w.field("comp_attack", s.comp_attack);
  w.field("comp_release", s.comp_release);
  w.field("comp_makeup", s.comp_makeup);
  w.field("ds_on", s.ds_on);
  w.field("deess", s.deess);
  w.field("tune", s.tune);
  w.field("tone_on", s.tone_on);
  w.field("drive", s.drive);
  w.field("low_db", s.low_db);
  w.field("presence_db", s.presence_db);
  w.field("air_db", s.air_db);
  w.field("fx_on", s.fx_on);
  w.field("dist_mix", s.dist_mix);
  w.field("dist_drive", s.dist_drive);
  w.field("dist_type", s.dist_type);
  w.field("dist_type2", s.dist_type2);
  w.field("dist_blend", s.dist_blend);
  w.field("dist_tone", s.dist_tone);
  w.field("lofi", s.lofi);
  w.field("chorus_mix", s.chorus_mix);
  w.field("chorus_rate", s.chorus_rate);
  w.field("chorus_depth", s.chorus_depth);
  w.field("ens_mix", s.ens_mix);
  w.field("ens_rate", s.ens_rate);
  w.field("ens_depth", s.ens_depth);
  w.field("phaser_mix", s.phaser_mix);
  w.field("phaser_rate", s.phaser_rate);
  w.field("space_on", s.space_on);
  w.field("doubler", s.doubler);
  w.field("delay_mix", s.delay_mix);
  w.field("delay_div", s.delay_div);
  w.field("delay_fb", s.delay_fb);
  w.field("delay_tone", s.delay_tone);
  w.field("pingpong", s.pingpong);
  w.field("rev_mix", s.rev_mix);
  w.field("rev_size", s.rev_size);
  w.field("rev_damp", s.rev_damp);
  w.field("rev_pre", s.rev_pre);
  w.field("img_on", s.img_on);
  w.field("low_width", s.low_width);
  w.field("mid_width", s.mid_width);
  w.field("high_width", s.high_width);
  w.field("spread", s.spread);
  w.field("low_x", s.low_x);
  w.field("high_x", s.high_x);
  w.field("ceiling", s.ceiling);
  w.field("clean_mix", s.clean_mix);
  w.field("eq_mix", s.eq_mix);
  w.field("comp_mix", s.comp_mix);
  w.field("ds_mix", s.ds_mix);
  w.field("tune_mix", s.tune_mix);
  w.field("tone_mix", s.tone_mix);
  w.field("fx_mix", s.fx_mix);
  w.field("img_mix", s.img_mix);
  w.field("harm_mix", s.harm_mix);
  w.field("harm_pan", s.harm_pan);
  w.field("harm_behind", s.harm_behind);
  w.field("harm_3d", s.harm_3d);
  w.field("harm_room", s.harm_room);
  w.field("harm_room_m", s.harm_room_m);
  w.field("harm_front", s.harm_front);
  w.field("harm_z", s.harm_z);
  w.field("dbl_room", s.dbl_room);
  w.field("dbl_room_m", s.dbl_room_m);
  w.field("harm_motion", s.harm_motion);
  w.field("harm_motion_rate", s.harm_motion_rate);
  w.field("harm_motion_size", s.harm_motion_size);
  w.field("dbl_motion", s.dbl_motion);
  w.field("dbl_motion_rate", s.dbl_motion_rate);
  w.field("dbl_motion_size", s.dbl_motion_size);
  w.field("harm_delay_ms", s.harm_delay_ms);
  w.field("dbl_voices", s.dbl_voices);
  w.field("dbl_3d", s.dbl_3d);
  w.field("mb_solo", s.mb_solo);
  w.field("img_solo", s.img_solo);
  w.field("mb_compare", s.mb_compare);
  w.field("img_compare", s.img_compare);
  w.field("dbl_lc", s.dbl_lc);
  w.field("dbl_hc", s.dbl_hc);
  w.field("dbl_lc_slope", s.dbl_lc_slope);
  w.field("dbl_hc_slope", s.dbl_hc_slope);
  w.field("dbl_lc_reso", s.dbl_lc_reso);
  w.field("dbl_hc_reso", s.dbl_hc_reso);
  w.field("taps", s.taps);
  w.field("taps_mix", s.taps_mix);
  w.field("tap_mod_rate", s.tap_mod_rate);
  w.field("tap_mod_depth", s.tap_mod_depth);
  w.field("lim_on", s.lim_on);
  w.field("lim_drive", s.lim_drive);
  w.field("lim_release", s.lim_release);
  w.field("mic_on", s.mic_on);
  w.field("mic_from", s.mic_from);
  w.field("mic_to", s.mic_to);
  w.field("mic_amt", s.mic_amt);
  w.field("mic_from_db", s.mic_from_db);
  w.field("mic_to_db", s.mic_to_db);
  w.field("mic_from_sw", s.mic_from_sw);
  w.field("mic_to_sw", s.mic_to_sw);
  w.field("mic_dist", s.mic_dist);
  w.field("clip_on", s.clip_on);
  w.field("clip_push", s.clip_push);
  w.field("clip_soft", s.clip_soft);
  w.field("out_mode", s.out_mode);
  w.field("dbl_on", s.dbl_on);
  w.field("dly_on", s.dly_on);
  w.field("rev_on", s.rev_on);
  w.field("dbl_sec", s.dbl_sec);
  w.field("dly_sec", s.dly_sec);
  w.field("rev_sec", s.rev_sec);
  w.field("dly_duck", s.dly_duck);
  w.field("rev_duck", s.rev_duck);
  w.field("rev_lc", s.rev_lc);
  w.field("rev_hc", s.rev_hc);
  w.field("rev_width", s.rev_width);
  w.field("harm_sec", s.harm_sec);
  w.field("harm_lead", s.harm_lead);
  w.field("harm_tone", s.harm_tone);
  w.field("harm_dist", s.harm_dist);
  w.field("harm_glue", s.harm_glue);
  w.field("gate_range", s.gate_range);
  w.field("gate_release", s.gate_release);
  w.field("breath", s.breath);
  w.field("dehum", s.dehum);
  w.field("oversample", s.oversample);
  w.field("os_tone", s.os_tone);
  w.field("os_fx", s.os_fx);
  w.field("true_peak", s.true_peak);
  w.field("lmatch", s.lmatch);
  w.field("cmp_ref", s.cmp_ref);
  w.field("declick", s.declick);
  w.field("comp_kind", s.comp_kind);
  w.field("sc_hpf", s.sc_hpf);
  w.field("comp2_on", s.comp2_on);
  w.field("comp2_kind", s.comp2_kind);
  w.field("comp_knee", s.comp_knee);
  w.field("comp2_knee", s.comp2_knee);
  w.field("mb_up", s.mb_up);
  w.field("mb_depth", s.mb_depth);
  w.field("comp2_thresh", s.comp2_thresh);
  w.field("comp2_ratio", s.comp2_ratio);
  w.field("comp2_attack", s.comp2_attack);
  w.field("comp2_release", s.comp2_release);
  w.field("comp2_makeup", s.comp2_makeup);
  w.field("ds_freq", s.ds_freq);
  w.field("deess2", s.deess2);
  w.field("ds_freq2", s.ds_freq2);
  w.field("ds_listen", s.ds_listen);
  w.field("ds_smart", s.ds_smart);
  w.field("sat_kind", s.sat_kind);
  w.field("sat_kind2", s.sat_kind2);
  w.field("sat_blend", s.sat_blend);
  w.field("tilt", s.tilt);
  w.field("exciter", s.exciter);
  w.field("exc_freq", s.exc_freq);
  w.field("dbl_rand", s.dbl_rand);
  w.field("echo_ms_mode", s.echo_ms_mode);
  w.field("echo_ms", s.echo_ms);
  w.field("throw_mode", s.throw_mode);
  w.field("throw", s.throw_);
  w.field("echo_drive", s.echo_drive);
  w.field("echo_pitch", s.echo_pitch);
  w.field("sweep_depth", s.sweep_depth);
  w.field("sweep_rate", s.sweep_rate);
  w.field("rev_kind", s.rev_kind);
  w.field("shimmer", s.shimmer);
  w.field("rev_reverse", s.rev_reverse);
  w.field("freeze", s.freeze);
  w.field("freeze_vocal", s.freeze_vocal);
  w.field("freeze_beat", s.freeze_beat);
  w.field("order", s.order);
  w.field("auto_loud", s.auto_loud);
  w.field("auto_center", s.auto_center);
  w.field("rev_layers", s.rev_layers);
  w.field("haas", s.haas);
  w.field("autopan_depth", s.autopan_depth);
  w.field("autopan_rate", s.autopan_rate);
  w.field("rack", s.rack);
  w.field("rack_on", s.rack_on);
  w.field("rack_mix", s.rack_mix);
  w.field("mb_on", s.mb_on);
  w.field("mb", s.mb);
  w.field("sm_on", s.sm_on);
  w.field("sm", s.sm);
  w.field("sm_listen", s.sm_listen);
  w.field("mb_xlo", s.mb_xlo);
  w.field("mb_xhi", s.mb_xhi);
  w.field("mb_attack", s.mb_attack);
  w.field("mb_release", s.mb_release);
  w.field("ms_side_lc", s.ms_side_lc);
  w.field("ms_side_air", s.ms_side_air);
  w.field("ms_mid_pres", s.ms_mid_pres);
  w.field("throat", s.throat);
  w.field("nasal", s.nasal);
  w.field("rider_mode", s.rider_mode);
  w.field("rider_target", s.rider_target);
  w.field("rider_range", s.rider_range);
  w.field("rider_speed", s.rider_speed);
  w.field("rider_read_db", s.rider_read_db);
  w.field("duck_from_sc", s.duck_from_sc);
  w.field("duck_both", s.duck_both);
  w.field("duck_off", s.duck_off);
  w.field("match_on", s.match_on);
  w.field("match_amt", s.match_amt);
  w.field("match_g", s.match_g);
  w.field("pocket_on", s.pocket_on);
  w.field("pocket_amt", s.pocket_amt);
  w.field("pocket_max", s.pocket_max);
  w.field("pitch_edit_on", s.pitch_edit_on);
  w.field("capture_on", s.capture_on);
  w.field("capture_at", s.capture_at);
  w.field("sec_pan", s.sec_pan);
  w.field("arp", s.arp);
  w.field("sec_width", s.sec_width);
  w.field("stage_opts", s.stage_opts);
  w.field("pads", s.pads);
  w.field("pad_fx", s.pad_fx);
  w.field("athrow_mode", s.athrow_mode);
  w.field("fx_tempo", s.fx_tempo);
  w.field("athrow_level", s.athrow_level);
  w.field("athrow_every", s.athrow_every);
  w.field("restore", s.restore);
  w.field("bus_duck_db", s.bus_duck_db);
  w.field("bus_carve", s.bus_carve);
  w.field("bus_lead", s.bus_lead);
  w.field("bus_lead_pres", s.bus_lead_pres);
  w.field("cpu_probe", s.cpu_probe);
  close();
}

}  // namespace

std::string debug_settings(const Settings& s) {
  std::string out;
  out.reserve(24 * 1024);
  Writer w(out);
  w.value(s);
  return out;
}

}  // namespace kavo::settings
