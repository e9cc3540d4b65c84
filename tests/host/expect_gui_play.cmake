# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DZAM=<a third-party .clap> -DWORK=folder
#       -P expect_gui_play.cmake
# The editor open while the host plays a file on its audio thread: the run ends cleanly after
# its frames, or later if a controller message is still to be sent, and the messages reach the
# plug-in while it plays. CT KAVO gets a project
# whose MIDI map links CC 74 to Tune Mix; 64 then 0 on CC 74 must leave Tune Mix at 0 % in the
# state saved afterwards. Every run starts its own Xvfb display.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")
# A returning user: the guided tour does not cover the editor.
file(WRITE "${WORK}/home/.config/Corvane Tide/CT KAVO/tour_at_start.txt" "off")
set(ENV{HOME} "${WORK}/home")
unset(ENV{APPDATA})

function(run_ok what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what}: exit ${rc}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run_ok("gen-vocal" "${HOST}" gen-vocal "${WORK}/in.wav" --seconds 0.5 --rate 48000)

# A saved state: its length as 8 little-endian bytes, then the JSON.
set(json [=[{"version":"0.57.0","params":{},"fields":{"midi-map":"[[74,\"tmix\"]]"}}]=])
string(LENGTH "${json}" n)
math(EXPR d2 "${n} / 64")
math(EXPR d1 "${n} / 8 % 8")
math(EXPR d0 "${n} % 8")
execute_process(COMMAND printf "\\${d2}${d1}${d0}\\0\\0\\0\\0\\0\\0\\0" OUTPUT_FILE "${WORK}/map.state")
file(APPEND "${WORK}/map.state" "${json}")

# Five window frames take less than the second of audio before the last message: the run waits.
run_ok("CT KAVO playing" sh "${XVFB_RUN}" "${HOST}" gui "${KAVO}" --frames 5 --play "${WORK}/in.wav"
  --state-in "${WORK}/map.state" --cc 74=64@0 --cc 74=0@48000 --state-out "${WORK}/out.state")
if(NOT out MATCHES "played [0-9.]+ s \\([0-9]+ frames at 48000 Hz, [0-9]+ blocks late\\), 2 of 2 MIDI messages sent")
  message(FATAL_ERROR "CT KAVO playing: ${out}")
endif()
file(READ "${WORK}/out.state" saved OFFSET 8)
string(JSON tmix GET "${saved}" params tmix f32)
if(NOT tmix EQUAL 0)
  message(FATAL_ERROR "CT KAVO playing: Tune Mix is ${tmix} after CC 74 went to 0")
endif()

# A plug-in we did not write plays too; absent means zam-plugins is not installed.
if(EXISTS "${ZAM}")
  run_ok("ZamComp playing" sh "${XVFB_RUN}" "${HOST}" gui "${ZAM}" --frames 20 --play "${WORK}/in.wav")
  if(NOT out MATCHES "played [0-9.]+ s \\([1-9][0-9]* frames at 48000 Hz")
    message(FATAL_ERROR "ZamComp playing: ${out}")
  endif()
endif()
