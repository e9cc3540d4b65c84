# cmake -DXVFB_RUN=run_xvfb.sh -DHOST=clap-host -DKAVO=CT_KAVO.clap -DWORK=folder -P kavo_control_menu_gui.cmake
# CT KAVO's right-click control menu in a real window on the TUNE page: its rows over the
# DRY / WET fader ("tmix", track x 860-944 at y 350) and over the Retune Speed knob, the
# MODULATE WITH panel, a picked LFO 1 saved in "mod-cfg", and Reset to default saved in the
# state the host writes after the window closes. Every window opens on the test's own Xvfb display.
include(${CMAKE_CURRENT_LIST_DIR}/kavo_window.cmake)
# Every frame 1/60 s long, so a scripted press is never read as part of a double-click.
set(ENV{CTUI_FRAME_STEP} "0.0166667")

set(rows "\tModulate with >" "\tModulation settings..." "\tEdit modulation graph..." "\tRemove modulation\n"
    "\tMIDI Learn\n" "\tClear MIDI\n" "\tReset to default\n" "\tReset all\n")

# A right-click on the fader opens the menu beside the pointer, 4 points right and below.
window("fader menu" --frames 8 --right-click 900,350@2)
has("fader menu" "${text}" ${rows} "\tTune Mix\n")
# The Retune Speed knob (its caption at 341, 446) has the same menu.
window("knob menu" --frames 8 --right-click 341,404@2)
has("knob menu" "${text}" ${rows})

# Row 0 (at y 391) shows MODULATE WITH on the menu's left, every source in its column.
window("modulate with" --frames 10 --right-click 900,350@2 --move 940,391@4)
has("modulate with" "${text}" "\tMODULATE WITH\n" "\tLFO 16\n" "\tVocal Envelope\n" "\tStep Seq 8\n" "\tMacro 8\n"
    "\tMorph Y\n" "\tPitch Bend\n")

# LFO 1, the panel's first row (376..544, 382..403), is saved as the fader's one route.
window("pick LFO 1" --frames 12 --right-click 900,350@2 --move 940,391@4 --click 400,392@7)
has("pick LFO 1" "${state}" [=["mod-cfg":"{\"routes\":[{\"target\":\"tmix\",\"src\":0,\"depth\":0.25,\"curve\":[]}]]=])

# Reset to default (y 553) puts the fader back at 100 %.
window("reset to default" --frames 10 --set tmix=text:40 --right-click 900,350@2 --click 950,553@5)
has("reset to default" "${state}" [=["tmix":{"f32":100.0}]=])

# MIDI Learn (y 496) arms the fader; while the host plays, CC 74 at 64 and then at 0 links it and
# moves it: "tmix" is saved at 0 and the fader carries the tag CC74. The controller comes 5 s into
# the audio, well after the window's fifth frame on a loaded machine.
run_ok("gen-vocal" "${HOST}" gen-vocal "${WORK}/in.wav" --seconds 0.5 --rate 48000)
window("learn CC 74" --frames 12 --play "${WORK}/in.wav" --right-click 900,350@2 --click 950,496@5
       --cc 74=64@240000 --cc 74=0@264000)
has("learn CC 74" "${state}" [=["tmix":{"f32":0.0}]=])
has("learn CC 74" "${text}" "\tCC74\n")
