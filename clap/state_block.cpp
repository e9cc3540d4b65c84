#include "clap/state_block.h"

#include "records/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <limits>

namespace ctclap {

std::string json_float_text(float v) {
    if (!std::isfinite(v)) return "null";
    std::string out;
    ct::records::append_float(out, v);
    return out;
}

std::string json_string_literal(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    ct::records::append_string(out, s);
    return out;
}

std::string encode_state_json(const StateRecord& r) {
    std::string out = "{\"version\":" + json_string_literal(r.version) + ",\"params\":{";
    bool first = true;
    for (const auto& [id, v] : r.params) {
        if (!first) out.push_back(',');
        first = false;
        out += json_string_literal(id);
        out.push_back(':');
        switch (v.form) {
            case StateValue::Form::F32: out += "{\"f32\":" + json_float_text(v.f32) + "}"; break;
            case StateValue::Form::I32: out += fmt::format("{{\"i32\":{}}}", v.i32); break;
            case StateValue::Form::Bool: out += v.b ? "{\"bool\":true}" : "{\"bool\":false}"; break;
            case StateValue::Form::String: out += "{\"string\":" + json_string_literal(v.text) + "}"; break;
        }
    }
    out += "},\"fields\":{";
    first = true;
    for (const auto& [key, text] : r.fields) {
        if (!first) out.push_back(',');
        first = false;
        out += json_string_literal(key);
        out.push_back(':');
        out += json_string_literal(text);
    }
    out += "}}";
    return out;
}

std::expected<StateRecord, std::string> decode_state_json(std::string_view text) {
    using nlohmann::json;
    json doc = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return std::unexpected("state is not JSON");
    if (!doc.is_object()) return std::unexpected("state is not a JSON object");
    StateRecord r;
    if (auto it = doc.find("version"); it != doc.end()) {
        if (!it->is_string()) return std::unexpected("state version is not text");
        r.version = it->get<std::string>();
    }
    auto params = doc.find("params");
    if (params == doc.end() || !params->is_object()) return std::unexpected("state has no params object");
    auto fields = doc.find("fields");
    if (fields == doc.end() || !fields->is_object()) return std::unexpected("state has no fields object");
    for (auto it = params->begin(); it != params->end(); ++it) {
        const json& v = it.value();
        if (!v.is_object() || v.size() != 1) return std::unexpected("state param '" + it.key() + "' has a bad form");
        const std::string form = v.begin().key();
        const json& num = v.begin().value();
        StateValue sv;
        if (form == "f32") {
            if (!num.is_number()) return std::unexpected("state param '" + it.key() + "' is not a number");
            const double d = num.get<double>();
            if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
                return std::unexpected("state param '" + it.key() + "' is out of range");
            }
            sv = StateValue::of_f32(static_cast<float>(d));
        } else if (form == "i32") {
            if (num.is_number_integer()) {
                const bool fits = num.is_number_unsigned()
                                      ? num.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX)
                                      : (num.get<std::int64_t>() >= INT32_MIN && num.get<std::int64_t>() <= INT32_MAX);
                if (!fits) return std::unexpected("state param '" + it.key() + "' is out of range");
                sv = StateValue::of_i32(static_cast<std::int32_t>(num.get<std::int64_t>()));
            } else {
                return std::unexpected("state param '" + it.key() + "' is not an integer");
            }
        } else if (form == "bool") {
            if (!num.is_boolean()) return std::unexpected("state param '" + it.key() + "' is not a boolean");
            sv = StateValue::of_bool(num.get<bool>());
        } else if (form == "string") {
            if (!num.is_string()) return std::unexpected("state param '" + it.key() + "' is not text");
            sv = StateValue::of_string(num.get<std::string>());
        } else {
            return std::unexpected("state param '" + it.key() + "' has an unknown form");
        }
        r.params.emplace(it.key(), std::move(sv));
    }
    for (auto it = fields->begin(); it != fields->end(); ++it) {
        if (!it.value().is_string()) return std::unexpected("state field '" + it.key() + "' is not text");
        r.fields.emplace(it.key(), it.value().get<std::string>());
    }
    return r;
}

std::string encode_state_block(const StateRecord& record) {
    const std::string text = encode_state_json(record);
    std::string block(8, '\0');
    std::uint64_t n = text.size();
    for (int i = 0; i < 8; ++i) block[static_cast<std::size_t>(i)] = static_cast<char>((n >> (8 * i)) & 0xFF);
    block += text;
    return block;
}

namespace {

std::expected<std::uint64_t, std::string> read_length(std::string_view head, std::uint64_t max_text) {
    if (head.size() < 8) return std::unexpected("state block is too short");
    std::uint64_t n = 0;
    for (int i = 0; i < 8; ++i) n |= static_cast<std::uint64_t>(static_cast<unsigned char>(head[static_cast<std::size_t>(i)])) << (8 * i);
    if (n == 0) return std::unexpected("state block is empty");
    if (n > max_text) return std::unexpected(fmt::format("state block length {} is above the limit of {} bytes", n, max_text));
    return n;
}

}  // namespace

std::expected<StateRecord, std::string> decode_state_block(std::string_view block, std::uint64_t max_text) {
    auto n = read_length(block, max_text);
    if (!n) return std::unexpected(n.error());
    if (block.size() - 8 < *n) return std::unexpected("state block is cut off");
    if (block.size() - 8 > *n) return std::unexpected("state block has bytes after its text");
    return decode_state_json(block.substr(8, static_cast<std::size_t>(*n)));
}

bool write_state_block(const clap_ostream_t* stream, const StateRecord& record) {
    if (stream == nullptr || stream->write == nullptr) return false;
    const std::string block = encode_state_block(record);
    std::size_t done = 0;
    while (done < block.size()) {
        const std::int64_t w = stream->write(stream, block.data() + done, block.size() - done);
        if (w <= 0) return false;
        done += static_cast<std::size_t>(std::min<std::int64_t>(w, static_cast<std::int64_t>(block.size() - done)));
    }
    return true;
}

namespace {

// Reads exactly `n` bytes, continuing short reads; false on end of stream or error.
bool read_exact(const clap_istream_t* stream, std::string& out, std::uint64_t n) {
    constexpr std::uint64_t kChunk = 1u << 16;
    while (n > 0) {
        const std::uint64_t want = std::min(n, kChunk);
        const std::size_t at = out.size();
        // Grow with what actually arrives, so a lying length cannot make us allocate it all.
        out.resize(at + static_cast<std::size_t>(want));
        const std::int64_t r = stream->read(stream, out.data() + at, want);
        if (r <= 0) return false;
        const auto got = static_cast<std::uint64_t>(std::min<std::int64_t>(r, static_cast<std::int64_t>(want)));
        out.resize(at + static_cast<std::size_t>(got));
        n -= got;
    }
    return true;
}

}  // namespace

std::expected<StateRecord, std::string> read_state_block(const clap_istream_t* stream, std::uint64_t max_text) {
    if (stream == nullptr || stream->read == nullptr) return std::unexpected("no state stream");
    std::string head;
    if (!read_exact(stream, head, 8)) return std::unexpected("state block is too short");
    auto n = read_length(head, max_text);
    if (!n) return std::unexpected(n.error());
    std::string text;
    if (!read_exact(stream, text, *n)) return std::unexpected("state block is cut off");
    return decode_state_json(text);
}

}  // namespace ctclap
