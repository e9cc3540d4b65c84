# Renders the generated vocal through CT KAVO's quarter-note delay at 120 BPM twice: plainly,
# and with one unchanged parameter event in the middle of every block. The plug-in cuts its
# block at parameter events; the two renders must match.
#   cmake -DHOST=<clap-host> -DDIFF=<wav_diff> -DBUNDLE=<file.clap> -DWORK=<dir> -P expect_mid_event.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed (${rc}):\n${out}${err}")
  endif()
  message(STATUS "${out}")
endfunction()

run("${HOST}" gen-vocal "${WORK}/vocal.wav" --seconds 3 --rate 48000)
# Delay mix 60 %, a quarter note, 50 % feedback: echoes every 0.5 s at 120 BPM.
set(delay --set dly=0.6 --set dlydiv=14 --set dlyfb=0.5263 --tail 2)
run("${HOST}" render "${BUNDLE}" "${WORK}/vocal.wav" "${WORK}/plain.wav" --block 512 ${delay})
run("${HOST}" render "${BUNDLE}" "${WORK}/vocal.wav" "${WORK}/events.wav" --block 512 ${delay} --mid-event dly)
run("${DIFF}" "${WORK}/plain.wav" "${WORK}/events.wav" 1e-6)
