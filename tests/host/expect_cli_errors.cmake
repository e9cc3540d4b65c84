# Bad input on the command line: each case must fail with a clear message, not crash.
#   cmake -DHOST=<clap-host> -DWORK=<dir> -DZAM=<a third-party .clap> -P expect_cli_errors.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(failures "")

function(expect_failure regex)
  execute_process(COMMAND "${HOST}" ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(rc EQUAL 0 OR NOT rc MATCHES "^[0-9]+$" OR rc GREATER 2)
    set(failures "${failures}\n  clap-host ${ARGN}: exit ${rc} (expected 1 or 2)" PARENT_SCOPE)
  elseif(NOT "${out}${err}" MATCHES "${regex}")
    set(failures "${failures}\n  clap-host ${ARGN}: message \"${out}${err}\" lacks \"${regex}\"" PARENT_SCOPE)
  endif()
endfunction()

# A malformed option is refused with exit status 2 before anything is loaded or opened: the
# plug-in path need not even exist, nor a display.
function(expect_refusal regex)
  execute_process(COMMAND "${HOST}" ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 2)
    set(failures "${failures}\n  clap-host ${ARGN}: exit ${rc} (expected 2)\n${out}${err}" PARENT_SCOPE)
  elseif(NOT "${out}${err}" MATCHES "${regex}")
    set(failures "${failures}\n  clap-host ${ARGN}: message \"${out}${err}\" lacks \"${regex}\"" PARENT_SCOPE)
  endif()
endfunction()

execute_process(COMMAND "${HOST}" gen-vocal "${WORK}/good.wav" --seconds 0.5 --rate 44100 RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gen-vocal failed")
endif()
# The first 100 bytes of a longer file: a data chunk that claims more than follows.
execute_process(COMMAND head -c 100 "${WORK}/good.wav" OUTPUT_FILE "${WORK}/truncated.wav")
file(WRITE "${WORK}/text.wav" "this is not audio at all, just some text\n")

expect_failure("unknown command" frobnicate)
expect_failure("wrong number of arguments" describe)
expect_failure("unknown option --bogus" describe "${WORK}/good.wav" --bogus 1)
expect_failure("cannot load" describe "${WORK}/does-not-exist.clap")
expect_failure("cannot load" describe "${WORK}/text.wav")
expect_failure("bad --seconds" gen-vocal "${WORK}/x.wav" --seconds -3)
expect_failure("needs a value" gen-vocal "${WORK}/x.wav" --rate)

set(nothing "${WORK}/none.clap")
expect_refusal("--cc \"74=200@0\": the value must be 0..127" render "${nothing}" "${WORK}/good.wav" "${WORK}/o.wav"
  --cc 74=200@0)
expect_refusal("--note \"60:0@9\": the velocity must be 1..127" render "${nothing}" "${WORK}/good.wav" "${WORK}/o.wav"
  --note 60@0 --note 60:0@9)
expect_refusal("--play: cannot open .*missing.wav" gui "${nothing}" --play "${WORK}/missing.wav")
expect_refusal("--play: .*text.wav: not a WAV file" gui "${nothing}" --play "${WORK}/text.wav")
expect_refusal("--play is given more than once" gui "${nothing}" --play "${WORK}/good.wav" --play "${WORK}/good.wav")
expect_refusal("--cc \"1=2\": .*@FRAME is missing" gui "${nothing}" --play "${WORK}/good.wav" --cc 1=2)
expect_refusal("--note \"128@0\": the note must be 0..127" gui "${nothing}" --play "${WORK}/good.wav" --note 128@0)
expect_refusal("--cc needs --play" gui "${nothing}" --cc 1=2@0)
expect_refusal("--note needs --play" gui "${nothing}" --note 60@0)

if(EXISTS "${ZAM}")
  expect_failure("truncated WAV file" render "${ZAM}" "${WORK}/truncated.wav" "${WORK}/o.wav")
  expect_failure("not a WAV file" render "${ZAM}" "${WORK}/text.wav" "${WORK}/o.wav")
  expect_failure("no plug-in with id" describe "${ZAM}" --id com.zamaudio.ZamCompX)
  expect_failure("no plug-in with id" describe "${ZAM}" --id com.zamaudio.ZamCom)
  expect_failure("unknown parameter" render "${ZAM}" "${WORK}/good.wav" "${WORK}/o.wav" --set nosuch=1)
  expect_failure("not a number" render "${ZAM}" "${WORK}/good.wav" "${WORK}/o.wav" "--set" "#4=loud")
  expect_failure("outside" render "${ZAM}" "${WORK}/good.wav" "${WORK}/o.wav" "--set" "#4=12")
  expect_failure("bad --block" render "${ZAM}" "${WORK}/good.wav" "${WORK}/o.wav" --block 0)
  expect_failure("bad --set-at" render "${ZAM}" "${WORK}/good.wav" "${WORK}/o.wav" --set-at "#4=0.5")
  expect_failure("bad --set-at" render "${ZAM}" "${WORK}/good.wav" "${WORK}/o.wav" --set-at "#4=0.5@-1")
  expect_failure("unknown parameter" render "${ZAM}" "${WORK}/good.wav" "${WORK}/o.wav" --set-at "nosuch=1@0.1")
  expect_failure("cannot open" render "${ZAM}" "${WORK}/missing.wav" "${WORK}/o.wav")
  expect_failure("not a Standard MIDI File" render "${ZAM}" "${WORK}/good.wav" "${WORK}/o.wav" --notes "${WORK}/text.wav")
  expect_failure("cannot open" render "${ZAM}" "${WORK}/good.wav" "${WORK}/o.wav" --notes "${WORK}/missing.mid")
  expect_failure("render: --note: the plug-in has no note input" render "${ZAM}" "${WORK}/good.wav" "${WORK}/o.wav"
    --note 60@0)
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
