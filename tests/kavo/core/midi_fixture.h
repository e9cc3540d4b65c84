// A small parameter index for the MIDI input tests: named float, int and bool parameters
// owned by the fixture, in the order they were added.
#pragma once

#include "clap/param.h"
#include "kavo/core/midi_table.h"

#include <memory>
#include <string>
#include <vector>

namespace kavo::core::testing {

class FakeIndex {
 public:
  ctclap::FloatParam& add_float(const std::string& id, float def = 0.0f) {
    auto p = std::make_unique<ctclap::FloatParam>(id, def, ctclap::FloatRange::linear(0.0f, 1.0f));
    auto& ref = *p;
    push(id, std::move(p));
    return ref;
  }
  ctclap::IntParam& add_int(const std::string& id, int min, int max, int def) {
    auto p = std::make_unique<ctclap::IntParam>(id, def, min, max);
    auto& ref = *p;
    push(id, std::move(p));
    return ref;
  }
  ctclap::BoolParam& add_bool(const std::string& id, bool def = false) {
    auto p = std::make_unique<ctclap::BoolParam>(id, def);
    auto& ref = *p;
    push(id, std::move(p));
    return ref;
  }
  // Unnamed floats up to `count` rows, for tests that need a position far down.
  void pad_to(std::size_t count) {
    while (index.size() < count) add_float("p" + std::to_string(index.size()));
  }
  std::size_t position(const std::string& id) const {
    for (std::size_t i = 0; i < index.size(); ++i) {
      if (index[i].id == id) return i;
    }
    return index.size();
  }
  double value(const std::string& id) const { return index[position(id)].param->normalized(); }

  ParamIndex index;

 private:
  void push(const std::string& id, std::unique_ptr<ctclap::Param> p) {
    index.push_back({id, p.get()});
    owned_.push_back(std::move(p));
  }
  std::vector<std::unique_ptr<ctclap::Param>> owned_;
};

}  // namespace kavo::core::testing
