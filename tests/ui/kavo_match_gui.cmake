# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DWORK=folder -P kavo_match_gui.cmake
# CT KAVO's MATCH page in a real window: the scene bar's MATCH opens it on LISTEN & SET; a
# reference WAV loads from CTKAVO_REF_WAV, from a stand-in zenity or from a typed path; BEAT
# POCKET switches on; LISTEN hears the host's playing file. Every window opens on the test's own
# Xvfb display.
include(${CMAKE_CURRENT_LIST_DIR}/kavo_window.cmake)

# MATCH on the scene bar (793, 261); the page spans (144, 86)-(1032, 918): its tabs are at
# y 110, REFERENCE MATCH at x 476 and BEAT POCKET at x 626; OPEN WAV... is at (226, 208).
set(open_match --click 793,261@2)
set(ref_tab --click 476,110@5)

file(MAKE_DIRECTORY "${WORK}")
run_ok("gen-vocal" "${HOST}" gen-vocal "${WORK}/v.wav" --seconds 6 --rate 48000)
unset(ENV{DBUS_SESSION_BUS_ADDRESS})
unset(ENV{CTKAVO_REF_WAV})

window("listen and set" --frames 8 ${open_match})
has("listen and set" "${text}" "LISTEN & SET" "REFERENCE MATCH" "BEAT POCKET" "LISTEN TO YOUR VOICE"
    "CLEAN START" "SET IT UP" "press LISTEN and sing")

set(ENV{CTKAVO_REF_WAV} "${WORK}/v.wav")
window("wav from the variable" --frames 90 ${open_match} ${ref_tab} --click 226,208@8)
has("wav from the variable" "${text}" "Reference \"v\" is ready")
has("wav from the variable" "${state}" [=["match-ref":"[\"v\",{\"bands\":]=])

set(ENV{CTKAVO_REF_WAV} "")
window("empty variable" --frames 60 ${open_match} ${ref_tab} --click 226,208@8)
has("empty variable" "${text}" "Couldn't open that file (")
unset(ENV{CTKAVO_REF_WAV})

# Stand-in choosers first on PATH: one answering with the WAV, one cancelling, one failing.
set(bin "${WORK}/bin")
file(MAKE_DIRECTORY "${bin}")
set(saved_path "$ENV{PATH}")
set(ENV{PATH} "${bin}:${saved_path}")
foreach(case "chosen;printf '%s\\n' '${WORK}/v.wav'\; exit 0;Reference \"v\" is ready"
             "cancel;exit 1;No file chosen."
             "failure;exit 255;The file chooser failed (exit status 255).")
  list(GET case 0 name)
  list(GET case 1 body)
  list(GET case 2 want)
  file(WRITE "${bin}/zenity" "#!/bin/sh\n${body}\n")
  file(CHMOD "${bin}/zenity" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  window("zenity ${name}" --frames 90 ${open_match} ${ref_tab} --click 226,208@8)
  has("zenity ${name}" "${text}" "${want}")
endforeach()
file(REMOVE "${bin}/zenity")

# With no chooser at all the path field takes the keyboard: a typed path loads on Enter.
find_program(real_zenity zenity)
find_program(real_kdialog kdialog)
if(NOT real_zenity AND NOT real_kdialog)
  window("typed path" --frames 120 ${open_match} ${ref_tab} --click 226,208@8 --type "${WORK}/v.wav@30"
         --key enter@34)
  has("typed path" "${text}" "Reference \"v\" is ready")
endif()
set(ENV{PATH} "${saved_path}")

window("beat pocket" --frames 12 ${open_match} --click 626,110@5 --click 237,181@8)
has("beat pocket" "${text}" "BEAT POCKET: ON" "No beat on the sidechain yet" "In your DAW" "6.4k" "Max Lift")
has("beat pocket" "${state}" [=["pk_on":{"bool":true}]=])

# LISTEN at (226, 208): the playing file's voice shows in the summary.
window("listen" --frames 240 --play "${WORK}/v.wav" ${open_match} --click 226,208@6)
has("listen" "${text}" "level" "soft-to-loud" "S at")
