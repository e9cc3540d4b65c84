# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DTONE=wav_tone -DWORK=folder -P kavo_take_gui.cmake
# CT KAVO's TAKE strip in a real window: the PITCH EDIT tab shows it as the page's second row
# with the status line's take word; AT and OUT open their menus and their choices reach the
# saved state; PLAY and DRAG MIDI without a take write no file. Every window opens on the test's
# own Xvfb display.
include(${CMAKE_CURRENT_LIST_DIR}/kavo_window.cmake)

# The PITCH EDIT tab (510, 298) opens the page; the strip's row is centred at y 416.
window("take strip" --frames 6 --click 510,298@2)
has("take strip" "${text}" "\tTAKE" "\t▶ PLAY" "AT: INPUT" "OUT: VOCAL ONLY" "CAPTURE FIRST" "SHOW FILE"
    "\tDRAG MIDI" "edits playing back · no take recorded yet")

# AT (344, 416) opens the capture menu.
window("take at menu" --frames 6 --click 510,298@2 --click 344,416@4)
has("take at menu" "${text}" "\tCAPTURE THE VOCAL AT" "\tINPUT (the raw vocal)" "\tAFTER CLEANUP" "\tAFTER EQ"
    "\tAFTER DYNAMICS" "\tOnly sections before TUNE. Capture again after changing.")

# Its AFTER EQ row (330, 516) is stored and named on AT; OUT (474, 416) opens its menu, whose
# CLEANUP row (450, 472) is ticked and stored.
window("take choices" --frames 14 --click 510,298@2 --click 344,416@4 --click 330,516@7 --click 474,416@9
       --click 450,472@11)
has("take choices" "${text}" "AT: AFTER EQ" "\tOUTPUT: SECTIONS IN THE PREVIEW / WAV" "OUT: CLEANUP")
has("take choices" "${state}" [=["pe-capture-at":"1"]=] [=["pe-out":"1"]=])

# PLAY (221, 416) and DRAG MIDI (858, 416) without a take write no file and start nothing.
window("take nothing yet" --frames 8 --click 510,298@2 --click 221,416@4 --click 858,416@6)
has("take nothing yet" "${text}" "\t▶ PLAY" "no take recorded yet")
file(GLOB written "${WORK}/take_nothing_yet/CT KAVO/Pitch Edit/*")
if(written)
  message(FATAL_ERROR "take nothing yet: files were written: ${written}")
endif()

# With a tone playing: CAPTURE (201, 385) on and off again, RENDER WAV (637, 416), then DRAG MIDI
# once the strip offers the WAV. The WAV is 32-bit float stereo with "data" at byte 50.
run_ok("tone" "${TONE}" "${WORK}/take_tone.wav" 220 0.3 3 48000)
window("take render" --frames 220 --click 510,298@2 --click 201,385@4 --click 201,385@110 --click 637,416@120
       --click 858,416@200 --play "${WORK}/take_tone.wav")
has("take render" "${text}" "\tDRAG WAV INTO DAW" "WAV ready")
set(takes "${WORK}/take_render/CT KAVO/Pitch Edit")
foreach(f "CT KAVO Pitch Edit - Vocal 001.wav" "CT KAVO Melody 001.mid")
  if(NOT EXISTS "${takes}/${f}")
    message(FATAL_ERROR "take render: \"${f}\" was not written")
  endif()
endforeach()
file(READ "${takes}/CT KAVO Pitch Edit - Vocal 001.wav" head LIMIT 58 HEX)
string(SUBSTRING "${head}" 40 4 format)
string(SUBSTRING "${head}" 44 4 channels)
string(SUBSTRING "${head}" 68 4 bits)
string(SUBSTRING "${head}" 100 8 data)
if(NOT format STREQUAL "0300" OR NOT channels STREQUAL "0200" OR NOT bits STREQUAL "2000" OR NOT data STREQUAL
                                                                                                "64617461")
  message(FATAL_ERROR "take render: not a 32-bit float stereo WAV with data at byte 50: ${head}")
endif()
