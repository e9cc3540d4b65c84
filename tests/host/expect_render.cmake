# Renders a generated vocal through a bundle the way the set-up script does, with an odd
# block size, saves the state after the render and loads it back.
#   cmake -DHOST=<clap-host> -DBUNDLE=<file.clap> -DKIND=kavo|veld -DWORK=<dir> -P expect_render.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(run)
  execute_process(COMMAND "${HOST}" ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "clap-host ${ARGN} failed (${rc}):\n${out}${err}")
  endif()
  set(last_output "${out}" PARENT_SCOPE)
endfunction()

run(gen-vocal "${WORK}/vocal.wav" --seconds 2 --rate 48000)
set(extra "")
if(KIND STREQUAL "kavo")
  set(extra --config "Mono + Sidechain")
elseif(KIND STREQUAL "veld")
  # Continuous parameters are normalised for the host: 0.5 is half the range; texts go
  # through the plug-in's own parser.
  set(extra --set "out=text:-6.0 dB" --set amount=0.5)
endif()
run(render "${BUNDLE}" "${WORK}/vocal.wav" "${WORK}/out.wav" --block 333 ${extra} --state-out "${WORK}/state.bin")
file(SIZE "${WORK}/out.wav" size)
# Two seconds of stereo 32-bit float at least.
if(size LESS 768000)
  message(FATAL_ERROR "rendered file is only ${size} bytes")
endif()
run(load-state "${BUNDLE}" "${WORK}/state.bin" "${WORK}/state2.bin")
if(NOT last_output MATCHES "\\(identical\\)")
  message(FATAL_ERROR "state saved after a render does not come back byte-identical:\n${last_output}")
endif()
run(render "${BUNDLE}" "${WORK}/vocal.wav" "${WORK}/out2.wav" --state-in "${WORK}/state.bin" --block 1)
message(STATUS "render, state out and back in: fine")
