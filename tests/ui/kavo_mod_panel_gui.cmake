# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DWORK=folder -P kavo_mod_panel_gui.cmake
# CT KAVO's MODULATION panel in a real window, opened from the DRY / WET fader's right-click
# menu on the TUNE page ("Modulation settings...", row 1 at y 415): its tabs and cards, the
# routing list with a saved route Tune Mix <- LFO 1 at 0.25, REMOVE ALL, the preset library and
# SAVE, the GRAPH EDITOR tab, and a SHAPE pick on LFO 1's card saved in "mod-cfg". The panel
# fills the middle area (144, 86) - (1032, 920); its tabs lie at y 147. Every window opens on the
# test's own Xvfb display.
include(${CMAKE_CURRENT_LIST_DIR}/kavo_window.cmake)
# Every frame 1/60 s long, so a scripted press is never read as part of a double-click.
set(ENV{CTUI_FRAME_STEP} "0.0166667")
set(open --right-click 900,350@2 --click 950,415@5)

window("panel" --frames 8 ${open})
has("panel" "${text}" "ROUTINGS (0)" "CLOSE" "LFO 1" "LFO 4" "VOCAL ENVELOPE" "PITCH FOLLOWER" "BEAT FOLLOWER"
    "RANDOM" "MIDI" "PAGE 1: LFO 1-4 + VOICE")

window("no routes" --frames 10 ${open} --click 363,147@7)
has("no routes" "${text}" "Nothing is modulated yet.")

# A route to the fader from its menu's MODULATE WITH panel (LFO 1), saved for the runs below.
window("route" --frames 12 --right-click 900,350@2 --move 940,391@4 --click 400,392@7)
has("route" "${state}" [=[{\"target\":\"tmix\",\"src\":0,\"depth\":0.25,\"curve\":[]}]=])
file(COPY_FILE "${WORK}/route.state" "${WORK}/with_route.state")

window("routings" --frames 10 --state-in "${WORK}/with_route.state" ${open} --click 363,147@7)
has("routings" "${text}" "ROUTINGS (1)" "Tune Mix" "+25%" "CURVE" "REMOVE ALL")

# REMOVE ALL sits at the right end of the tab row.
window("remove all" --frames 12 --state-in "${WORK}/with_route.state" ${open} --click 363,147@7 --click 939,147@9)
has("remove all" "${state}" [=[\"routes\":[]]=])
has("remove all" "${text}" "Nothing is modulated yet.")

# PRESETS: the library's categories; a name typed into the field and SAVE write the user list.
window("presets" --frames 16 --state-in "${WORK}/with_route.state" ${open} --click 504,147@7 --click 800,203@9
       --type Mine@11 --click 968,203@13)
has("presets" "${text}" "CLASSICS" "LFO SWEEPS" "GENRE MOTION" "Mine")
file(READ "${data}/mod_presets.json" saved)
# (A "[" would keep CMake from splitting the list of texts; the layout shows from the first brace.)
has("presets" "${saved}" "\n  {\n    \"name\": \"Mine\",\n    \"desc\": \"1 routing\",\n    \"cfg\": {"
    "\"target\": \"tmix\"" "\"needs\": []" "\"category\": \"\"")

window("graph editor" --frames 10 ${open} --click 645,147@7)
has("graph editor" "${text}" "LFO WAVES" "STEP SEQUENCERS" "KNOB CURVES" "LFO 1 WAVE · Sine · 1/4")

# The SHAPE picker's ">" on LFO 1's card (287..307 at y 272..294) steps from Sine to Triangle.
window("shape" --frames 10 ${open} --click 297,283@7)
has("shape" "${state}" [=[\"lfo\":[{\"shape\":1,]=])
