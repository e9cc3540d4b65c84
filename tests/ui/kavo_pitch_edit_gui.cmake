# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DTONE=wav_tone -DWORK=folder -P kavo_pitch_edit_gui.cmake
# CT KAVO's PITCH EDIT page in a real window: the tab shows the first row, TIMING and the
# empty take's text and status; EDITS reaches the saved state; WORD FX and TIMING open their
# popups; a take captured from a tone is saved, comes back unchanged and survives CLEAR. Every
# window opens on the test's own Xvfb display.
include(${CMAKE_CURRENT_LIST_DIR}/kavo_window.cmake)

# The PITCH EDIT tab (510, 298) opens the page; its first row is centred at y 385.
window("pitch edit" --frames 6 --click 510,298@2)
has("pitch edit" "${text}" "\tCAPTURE EDITS ON SNAP FOLLOW ALL TO KEY WORD FX CLEAR" "\tTIMING"
    "\tTurn on CAPTURE and play your song" "\tview: bar 1 to 9 · 0 notes · edits playing back")

# EDITS (287, 385) switches the edits off in the saved state.
window("pitch edits off" --frames 8 --click 510,298@2 --click 287,385@4)
has("pitch edits off" "${text}" "EDITS OFF")
has("pitch edits off" "${state}" [=["pe_on":{"bool":false}]=])

# WORD FX (914, 385) opens its popup: nothing is selected yet, and the effects are offered.
window("pitch word fx" --frames 8 --click 510,298@2 --click 914,385@4)
has("pitch word fx" "${text}" "\tSelect words first (SELECT tool)" "\tECHO THROW" "\tREVERB WASH" "\tROBOT"
    "\tNO EFFECT")

# TIMING (980, 416) opens its popup with the grids, strength, nudge, the lead and the reset.
window("pitch timing" --frames 8 --click 510,298@2 --click 980,416@4)
has("pitch timing" "${text}" "1/8 1/16 1/8T 1/16T" "\tSTRENGTH" "APPLY" "\tNUDGE" "\tALIGN TO LEAD"
    "\tRESET TIMING" "\tHeard in PREVIEW and the WAV. Live stays at 0 ms.")

# A take captured with a tone playing: CAPTURE (201, 385) on, then off, saves rising slots at
# the tone's pitch to a hundredth.
run_ok("tone" "${TONE}" "${WORK}/pitch_tone.wav" 220 0.3 3 48000)
window("pitch capture" --frames 120 --click 510,298@2 --click 201,385@4 --click 201,385@110
       --play "${WORK}/pitch_tone.wav")
has("pitch capture" "${text}" "· 1 notes ·")
string(REGEX MATCH [=["pitch-capture":"(\[\[[0-9]+,57\.0\](,\[[0-9]+,57\.0\])+\])"]=] captured "${state}")
if(NOT captured)
  message(FATAL_ERROR "pitch capture: no run of slots at MIDI 57.0 was saved:\n${state}")
endif()
set(capture "${CMAKE_MATCH_1}")
file(COPY_FILE "${WORK}/pitch_capture.state" "${WORK}/pitch_take.state")

# While CAPTURE is on, the button says so and the notes appear as they are sung.
window("pitch capturing" --frames 60 --click 510,298@2 --click 201,385@4 --play "${WORK}/pitch_tone.wav")
has("pitch capturing" "${text}" "\t● CAPTURING" "· 1 notes ·")

# The saved take comes back unchanged, shown as its note.
window("pitch reload" --frames 6 --click 510,298@2 --state-in "${WORK}/pitch_take.state")
has("pitch reload" "${text}" "· 1 notes ·")
has("pitch reload" "${state}" "\"pitch-capture\":\"${capture}\"")

# CLEAR (988, 385) empties the edit lists and keeps the captured pitch.
window("pitch clear" --frames 8 --click 510,298@2 --click 988,385@5 --state-in "${WORK}/pitch_take.state")
has("pitch clear" "${state}" "\"pitch-capture\":\"${capture}\"" [=["pitch-edits":"[]"]=] [=["pitch-gains":"[]"]=]
    [=["pitch-cuts":"[]"]=] [=["pitch-fx":"[]"]=] [=["pitch-shifts":"[]"]=])
