// The chain controls as drawn: the order lock and CHAIN PRESETS with its menu (built-in and own
// chains, SAVE, EXPORT, RESET ORDER, the chain question's answer and the chain morph), SAFE,
// the KEEP YOUR CHAIN? dialog with its setting button, and the preset compare bar.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "kavo/editor/chains/chain_rules.h"
#include "kavo/editor/frame_entries.h"

namespace kavo::editor {

void chain_order_bar(const PageCall& c);
void safe_button(const PageCall& c);
void keep_chain_dialog(const PageCall& c);
void chain_question_setting(const PageCall& c);
void chain_question_row(const PageCall& c);
void preset_compare_bar(const PageCall& c);
void chain_morph_panel(const PageCall& c);

void chain_presets_menu(const PageCall& c, std::span<const ChainPreset> builtins, std::span<const ChainPreset> own,
                        ChainMenuRequests& out, std::string& name_box);
void chain_list_rows(float list_width, std::span<const ChainPreset> builtins, std::span<const ChainPreset> own,
                     std::string& hover_text, ChainMenuRequests& out);
void chain_name_box(std::string& name, const StoredRect& r);

}  // namespace kavo::editor
