# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DCHECK=layout_check -DWORK=folder
#       -DSCALE=1.2 -P kavo_layout_gui.cmake
# CT KAVO's pages, panels and popups at one TEXT SIZE (settings.json "font_scale"), each shown
# in a real window whose frames write where every text landed (CTUI_CAPTURE_LAYOUT);
# layout_check fails on a text that leaves its fitted box, is clipped by its panel or is drawn
# over another text. Every run has its own user folder, on the test's own Xvfb display.
unset(ENV{APPDATA})
set(ENV{CTKAVO_UPDATE_URL} "")
file(MAKE_DIRECTORY "${WORK}")

# One window: `frames` are the drawn frames whose layout is checked ("last" for the last one;
# the window may draw a frame or so fewer than the host's ticks), the rest are clap-host options.
function(layout what frames)
  string(MAKE_C_IDENTIFIER "${what}" name)
  set(home "${WORK}/${name}")
  file(REMOVE_RECURSE "${home}")
  set(data "${home}/.config/Corvane Tide/CT KAVO")
  file(MAKE_DIRECTORY "${data}")
  set(ENV{HOME} "${home}")
  # A returning user: the guided tour does not cover the editor.
  file(WRITE "${data}/tour_at_start.txt" "off")
  file(WRITE "${data}/settings.json" "{\"font_scale\":${SCALE}}")
  set(ENV{CTUI_CAPTURE_LAYOUT} "${home}/layout")
  execute_process(COMMAND sh "${XVFB_RUN}" "${HOST}" gui "${KAVO}" ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what}: exit ${rc}\n${out}${err}")
  endif()
  if(frames STREQUAL "last")
    file(GLOB written RELATIVE "${home}" "${home}/layout.*")
    set(frames 0)
    foreach(w IN LISTS written)
      string(REPLACE "layout." "" n "${w}")
      if(n GREATER frames)
        set(frames ${n})
      endif()
    endforeach()
  endif()
  set(dumps)
  foreach(f IN LISTS frames)
    list(APPEND dumps "${home}/layout.${f}")
  endforeach()
  execute_process(COMMAND "${CHECK}" ${dumps} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    list(APPEND failures "${what} at text size ${SCALE}:\n${out}${err}")
    set(failures "${failures}" PARENT_SCOPE)
  endif()
endfunction()

set(failures)

# Every section page, one tab after another along the chain strip (tabs 61 points apart from
# x 196 at y 298); the last one, IMAGER, after "▶" (1022, 298) has scrolled the strip.
# Clicks come five ticks apart and each page is checked three drawn frames after its click.
set(clicks)
set(frames 2)
foreach(k RANGE 0 12)
  math(EXPR x "196 + 61 * ${k}")
  math(EXPR at "3 + 5 * ${k}")
  math(EXPR seen "6 + 5 * ${k}")
  list(APPEND clicks --click ${x},298@${at})
  list(APPEND frames ${seen})
endforeach()
list(APPEND clicks --click 1022,298@68 --click 806,298@73)
list(APPEND frames 71 76)
layout("sections" last --frames 79 ${clicks})

# The full-window pages and windows, from their buttons: the preset name, MIDI MAP and the gear
# in the top bar; PERFORM, MATCH, MIXER and HISTORY in the scene bar; the assistant's open
# button; MACROS' EDIT and MIC MODELER in the INPUT panel; CUSTOM COLORS from the SETTINGS card.
layout("presets" last --frames 6 --click 520,44@2)
layout("midi map" last --frames 6 --click 893,44@2)
layout("settings" last --frames 6 --click 959,44@2)
layout("custom colors" last --frames 9 --click 959,44@2 --click 480,612@5)
layout("perform" last --frames 6 --click 725,261@2)
layout("match" last --frames 6 --click 793,261@2)
layout("mixer" last --frames 6 --click 891,262@2)
layout("history" last --frames 6 --click 983,262@2)
layout("kavo assist" last --frames 6 --click 557,111@2)
layout("macros" last --frames 6 --click 109,283@2)
layout("mic modeler" last --frames 6 --click 70,258@2)
layout("quick" last --frames 6 --click 175,261@2)

# Popups: a chain tab's menu, a control's menu and its MODULATION panel, ADD A SECTION, the
# chain presets menu, the TEMPO and VOCAL BUS menus of the pitch strip and the TAKE strip's AT
# menu on the PITCH EDIT page.
layout("tab menu" last --frames 6 --right-click 257,298@2)
layout("control menu" last --frames 6 --right-click 900,350@2)
layout("modulation" last --frames 9 --right-click 900,350@2 --click 950,415@5)
layout("add a section" last --frames 8 --click 1022,298@2 --click 879,298@5)
layout("chain presets" last --frames 8 --wheel 600,298,-20@2 --click 940,298@5)
layout("tempo menu" last --frames 6 --click 271,112@2)
layout("vocal bus menu" last --frames 6 --click 367,112@2)
layout("take at menu" last --frames 7 --click 510,298@2 --click 344,416@4)

if(failures)
  string(REPLACE ";" "\n" shown "${failures}")
  message(FATAL_ERROR "texts cut off or drawn over:\n${shown}")
endif()
