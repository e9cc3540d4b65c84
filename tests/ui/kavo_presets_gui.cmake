# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DWORK=folder -P kavo_presets_gui.cmake
# CT KAVO's PRESETS page in a real window, opened from the top bar's preset name: its texts,
# the star, a search with no match, SAVE CURRENT SOUND, NUDGE, the RAP chain, EXPORT and IMPORT,
# each leaving the files and fields it should. Every run has its own user folder, on the test's
# own Xvfb display. The page fills the middle area (144, 86)-(1032, 920).
set(ENV{CTUI_CAPTURE_TEXT} "${WORK}/painted.txt")
unset(ENV{APPDATA})
set(ENV{CTKAVO_UPDATE_URL} "")

function(run_ok what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what}: exit ${rc}\n${out}${err}")
  endif()
endfunction()

# A run in a fresh user folder (with the pack file `seed_pack` holds, when set); leaves the
# painted text of the last frame in `text`, the saved state in `state`, the user data folder
# in `data` and the packs folder in `packs`.
function(window what)
  string(MAKE_C_IDENTIFIER "${what}" name)
  set(home "${WORK}/${name}")
  file(REMOVE_RECURSE "${home}")
  file(MAKE_DIRECTORY "${home}")
  set(ENV{HOME} "${home}")
  # A returning user: the guided tour does not cover the editor.
  file(WRITE "${home}/.config/Corvane Tide/CT KAVO/tour_at_start.txt" "off")
  if(seed_pack)
    file(WRITE "${home}/Documents/CT KAVO Packs/Seed.ctkavo" "${seed_pack}")
  endif()
  file(REMOVE "${WORK}/painted.txt")
  run_ok("${what}" sh "${XVFB_RUN}" "${HOST}" gui "${KAVO}" --frames 20 --click 520,44@2 ${ARGN}
         --state-out "${WORK}/${name}.state")
  file(READ "${WORK}/painted.txt" painted)
  file(READ "${WORK}/${name}.state" saved OFFSET 8)
  set(text "\n${painted}" PARENT_SCOPE)
  set(state "${saved}" PARENT_SCOPE)
  set(data "${home}/.config/Corvane Tide/CT KAVO" PARENT_SCOPE)
  set(packs "${home}/Documents/CT KAVO Packs" PARENT_SCOPE)
endfunction()

function(state_holds what)
  foreach(part IN LISTS ARGN)
    string(FIND "${state}" "${part}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${what}: the saved state lacks ${part}")
    endif()
  endforeach()
endfunction()

function(has what haystack)
  foreach(pattern IN LISTS ARGN)
    if(NOT haystack MATCHES "${pattern}")
      message(FATAL_ERROR "${what}: nothing matches \"${pattern}\" in:\n${haystack}")
    endif()
  endforeach()
endfunction()

function(file_has what path)
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${what}: ${path} was not written")
  endif()
  file(READ "${path}" content)
  has("${what}" "${content}" ${ARGN})
endfunction()

# The page itself, on a page 888 wide: short tab labels, RANDOMIZE, the chips and "Init" first.
window("page")
has("page" "${text}" "\tPRESETS\n" "\tHQ\n" "\tStyles\n" "\tAd-libs" "\tFaves\n" "\tPacks\n" "\tRANDOMIZE\n"
    "\tSearch" "\tHard Tune\n" "K-Pop" "\tInit\n")

# The star of the first cell (354, 182).
window("star" --click 354,182@6)
file_has("star" "${data}/favorites.json" "^\\[\"Init\"\\]$")

# A search (245, 146) that matches nothing.
window("search" --click 245,146@5 --type zzzz@8)
has("search" "${text}" "Nothing matches that search\\.")

# The User tab (797, 110), then SAVE CURRENT SOUND (513, 184) with an empty name box.
window("save" --click 797,110@5 --click 513,184@8)
file_has("save" "${data}/user_presets.json" "\"name\": \"My Kavo 1\"")
state_holds("save" "My Kavo 1")

# RANDOMIZE (964, 146), then NUDGE THIS SOUND (900, 183) and the RAP chain (900, 231).
window("nudge" --click 964,146@5 --click 900,183@8)
state_holds("nudge" "Init*")
window("rap" --click 964,146@5 --click 900,231@8)
state_holds("rap" "Random Rap*")

# The Packs tab (891, 110), then EXPORT MY PRESETS + ARTISTS (543, 184).
window("export" --click 891,110@5 --click 543,184@8)
file_has("export" "${packs}/My CT KAVO Pack.ctkavo" "\"format\": \"ctkavo-pack-2\"")

# A pack in the folder, imported from its row (300, 249).
set(seed_pack [=[{"format": "ctkavo-pack-2", "name": "Seed", "presets": [{"name": "From A Friend", "values": {"dly": 1.0}}], "artists": []}]=])
window("import" --click 891,110@5 --click 300,249@8)
unset(seed_pack)
file_has("import" "${data}/user_presets.json" "\"name\": \"From A Friend\"")
