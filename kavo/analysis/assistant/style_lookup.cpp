/*
 * Finds a preset name in a clause by three passes, and the first hit ends the search. The
 * hand-written keyword rows come first, then the signature names as plain text, and last any
 * factory name, provided a word such as "preset" or "load" is in the clause. The factory names are
 * lowered once on first use and kept. Comparison is by bytes, so the clause must already be lower
 * case.
 */
#include "kavo/analysis/assistant/style_lookup.h"

#include <string>
#include <vector>

#include "kavo/analysis/assistant/request_text.h"
#include "kavo/presets/factory.h"
#include "kavo/text/caseless.h"

namespace kavo::assistant {
namespace {

using SV = std::string_view;
// These arrays have static storage, so the spans in kKeywords stay valid for the whole program. A
// keyword of four bytes, such as "kpop", must match as a whole phrase.
constexpr SV kK1[] = {"classic rock"};
constexpr SV kK2[] = {"hard rock"};
constexpr SV kK3[] = {"arena rock"};
constexpr SV kK4[] = {"glam rock", "hair metal"};
constexpr SV kK5[] = {"southern rock"};
constexpr SV kK6[] = {"psychedelic rock"};
constexpr SV kK7[] = {"prog rock"};
constexpr SV kK8[] = {"garage rock"};
constexpr SV kK9[] = {"stoner rock"};
constexpr SV kK10[] = {"alt rock", "alternative rock"};
constexpr SV kK11[] = {"grunge"};
constexpr SV kK12[] = {"shoegaze"};
constexpr SV kK13[] = {"heavy metal"};
constexpr SV kK14[] = {"thrash"};
constexpr SV kK15[] = {"death metal", "growl vocal"};
constexpr SV kK16[] = {"black metal"};
constexpr SV kK17[] = {"doom metal"};
constexpr SV kK18[] = {"metalcore"};
constexpr SV kK19[] = {"nu metal", "nu-metal"};
constexpr SV kK20[] = {"post-hardcore"};
constexpr SV kK21[] = {"punk rock"};
constexpr SV kK22[] = {"pop punk", "pop-punk"};
constexpr SV kK23[] = {"hardcore punk"};
constexpr SV kK24[] = {"ska punk"};
constexpr SV kK25[] = {"emo rock"};
constexpr SV kK26[] = {"j-rock"};
constexpr SV kK27[] = {"k-pop", "kpop"};
constexpr SV kK28[] = {"girl group"};
constexpr SV kK29[] = {"k-ballad"};
// The word form blanks "&", so this is found only by the plain text test, which its five bytes
// just allow.
constexpr SV kK30[] = {"k-r&b"};
constexpr SV kK31[] = {"k-trap", "ktrap"};
constexpr SV kK32[] = {"k-hip-hop", "k-rap"};
// Broad keywords stand after the narrow genres: "death metal vocal" reaches the "death metal" row
// before this one.
constexpr SV kK33[] = {"metal vocal", "metal voice"};
constexpr SV kK34[] = {"punk vocal"};
constexpr SV kK35[] = {"rock vocal", "rock voice", "rock singer"};
constexpr SV kK36[] = {"atlanta trap"};
constexpr SV kK37[] = {"toronto r&b"};
constexpr SV kK38[] = {"trapsoul"};
constexpr SV kK39[] = {"robot tune"};

// find_style returns the style text without looking it up, so it must be spelt exactly as the
// factory table spells it.
constexpr StyleKeywordRow kKeywords[] = {
    {kK1, "Classic Rock Lead"},      {kK2, "Hard Rock Lead"},       {kK3, "Arena Rock Lead"},
    {kK4, "Glam Rock Lead"},         {kK5, "Southern Rock Lead"},   {kK6, "Psychedelic Rock Lead"},
    {kK7, "Prog Rock Lead"},         {kK8, "Garage Rock Lead"},     {kK9, "Stoner Rock Lead"},
    {kK10, "Alt Rock Lead"},         {kK11, "Seattle Grunge Lead"}, {kK12, "Shoegaze Lead"},
    {kK13, "Heavy Metal Lead"},      {kK14, "Thrash Metal Lead"},   {kK15, "Death Metal Lead"},
    {kK16, "Black Metal Lead"},      {kK17, "Doom Metal Lead"},     {kK18, "Metalcore Lead"},
    {kK19, "Nu Metal Lead"},         {kK20, "Post-Hardcore Lead"},  {kK21, "Punk Rock Lead"},
    {kK22, "Pop Punk Lead"},         {kK23, "Hardcore Punk Lead"},  {kK24, "Ska Punk Lead"},
    {kK25, "Emo Rock Lead"},         {kK26, "J-Rock Lead"},         {kK27, "K-Pop Boy Group Lead"},
    {kK28, "K-Pop Girl Group Lead"}, {kK29, "K-Ballad Lead"},       {kK30, "K-R&B Lead"},
    {kK31, "K-Trap Lead"},           {kK32, "K-Hip-Hop Lead"},      {kK33, "Heavy Metal Lead"},
    {kK34, "Punk Rock Lead"},        {kK35, "Classic Rock Lead"},   {kK36, "Atlanta Trap Auto-Tune"},
    {kK37, "Toronto 80s R&B-Pop"},   {kK38, "Louisville Trapsoul"}, {kK39, "Classic Robot Tune"},
};

constexpr std::string_view kPresetWords[] = {"preset", "load", "mode", "vibe", "setting"};

// The factory names as the lookup compares them, worked out once: lowered, and lowered
// without " style".
struct PresetForms {
  // A view, so the text it points to must outlive the cached list.
  std::string_view name;
  bool signature = false;
  std::string lower;
  std::string without_style;
};

const std::vector<PresetForms>& preset_forms() {
  // Built by the first caller while concurrent first calls wait, and only read after that.
  static const std::vector<PresetForms> forms = [] {
    std::vector<PresetForms> out;
    for (const auto& p : presets::factory_presets()) {
      std::string lower = text::lower_case(p.name);
      // Made from `lower` before the next line moves it away.
      std::string bare = replace_all(lower, " style", "");
      out.push_back({p.name, p.category == "Signature Styles", std::move(lower), std::move(bare)});
    }
    return out;
  }();
  return forms;
}

}  // namespace

std::span<const StyleKeywordRow> style_keywords() { return kKeywords; }

std::optional<std::string_view> find_style(std::string_view clause) {
  const bool preset_words = contains_any(clause, kPresetWords);
  const WordForm words(clause);
  for (const auto& row : kKeywords) {
    for (const auto keyword : row.keywords) {
      // "grungey" has no whole word "grunge" but holds its six bytes, so it still finds the row.
      if (words.has(keyword) || (keyword.size() > 4 && contains(clause, keyword))) return row.style;
    }
  }
  const auto& forms = preset_forms();
  for (const auto& p : forms) {
    // Plain text can find a short name inside other words, hence the nine-byte floor.
    if (p.signature && p.lower.size() >= 9 && contains(clause, p.lower)) return p.name;
  }
  if (preset_words) {
    for (const auto& p : forms) {
      // Whole phrases only, names of three bytes or fewer left out; the first in table order wins.
      if (p.without_style.size() > 3 && words.has(p.without_style)) return p.name;
    }
  }
  return std::nullopt;
}

}  // namespace kavo::assistant
