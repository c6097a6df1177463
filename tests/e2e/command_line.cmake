# The game's command line as a user meets it: what each call prints, where,
# and the exit code, including a start with no display at all.
file(REMOVE_RECURSE "${DOCUMENTS}")

function(expect_run name code out_pattern err_pattern)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  if(NOT result STREQUAL "${code}")
    message(SEND_ERROR "${name}: exit code ${result}, expected ${code}\nstdout: ${out}\nstderr: ${err}")
  endif()
  if(NOT out MATCHES "${out_pattern}")
    message(SEND_ERROR "${name}: standard output does not match '${out_pattern}':\n${out}")
  endif()
  if(NOT err MATCHES "${err_pattern}")
    message(SEND_ERROR "${name}: standard error does not match '${err_pattern}':\n${err}")
  endif()
endfunction()

expect_run(help 0 "^Usage: fruitbears \\[OPTION\\]\\.\\.\\..*--no-grown-up-gate" "^$" "${GAME}" --help)
expect_run(version 0 "^fruitbears ${VERSION}\n$" "^$" "${GAME}" --version)
expect_run(unknown 2 "^$" "^fruitbears: unknown option '--bogus' [^\n]*\n$" "${GAME}" --bogus)
expect_run(bad_seed 2 "^$" "^fruitbears: --seed needs a whole number[^\n]*\n$" "${GAME}" --seed abc)
# No display: one line and exit code 1, never an invisible run.
expect_run(no_display 1 "WINDOW: no window could be opened" ""
           ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
           "${GAME}" --documents "${DOCUMENTS}/no_display")
# The grown-up gate stands before the support mail unless switched off.
expect_run(gate_on 0 " passed, 0 failed" ""
           "${GAME}" --platform Android --documents "${DOCUMENTS}/gate_on" --script "${SCRIPTS}/gate/gate_on.script")
expect_run(gate_off 0 " passed, 0 failed" ""
           "${GAME}" --platform Android --no-grown-up-gate --documents "${DOCUMENTS}/gate_off"
           --script "${SCRIPTS}/gate/gate_off.script")
# Questions and how-to-play sentences in the screen's language, one script
# per language with voices (ja also through every screen that says them).
foreach(language en ja zh-Hans zh-Hant)
  expect_run(words_${language} 0 " passed, 0 failed" ""
             "${GAME}" --lang ${language} --words screen --seed 7 --documents "${DOCUMENTS}/words-${language}"
             --script "${SCRIPTS}/words/${language}.script")
endforeach()
expect_run(bad_words 2 "^$" "^fruitbears: --words is 'en' or 'screen', not 'fr'[^\n]*\n$" "${GAME}" --words fr)
foreach(gate_script grown_up_passes lockout)
  expect_run(gate_${gate_script} 0 " passed, 0 failed" ""
             "${GAME}" --platform Android --seed 7 --documents "${DOCUMENTS}/gate_${gate_script}"
             --script "${SCRIPTS}/gate/${gate_script}.script")
endforeach()
# The settings file is heard from the start; --mute holds for its run and is not written down.
set(settings_file "${DOCUMENTS}/settings/settings.json")
file(WRITE "${settings_file}" "{\"musicVolume\": 40}")
expect_run(settings_heard 0 " passed, 0 failed" ""
           "${GAME}" --documents "${DOCUMENTS}/settings" --script "${SCRIPTS}/settings/music_at_40.script")
expect_run(settings_muted 0 " passed, 0 failed" ""
           "${GAME}" --mute --documents "${DOCUMENTS}/settings" --script "${SCRIPTS}/settings/muted.script")
file(READ "${settings_file}" settings_after)
if(NOT settings_after STREQUAL "{\"musicVolume\": 40}")
  message(SEND_ERROR "a run changed settings.json without a change of a setting: ${settings_after}")
endif()
# Every option --help lists is in the manual and the README too.
execute_process(COMMAND "${GAME}" --help OUTPUT_VARIABLE help)
string(REGEX MATCHALL "--[a-z-]+" listed "${help}")
file(READ "${SOURCE_DIR}/packaging/fruitbears.6.in" manual)
file(READ "${SOURCE_DIR}/README.md" readme)
foreach(option ${listed})
  string(REPLACE "-" "\\-" in_roff "${option}")
  string(FIND "${manual}" "${in_roff}" at_manual)
  string(FIND "${readme}" "`${option}" at_readme)
  if(at_manual EQUAL -1)
    message(SEND_ERROR "${option} is missing from packaging/fruitbears.6.in")
  endif()
  if(at_readme EQUAL -1)
    message(SEND_ERROR "${option} is missing from the README's options")
  endif()
endforeach()
# --mute opens no sound device at all. SDL's "disk" sound driver writes what
# would be heard to a file, made when the device opens; an unseen window
# (SDL's offscreen video, asked for by name) shows three frames and ends by
# itself: the sound opens after the first, however slow the machine is.
foreach(mute OFF ON)
  set(heard "${DOCUMENTS}/heard-${mute}.raw")
  set(args --documents "${DOCUMENTS}/mute-${mute}" --frames 3)
  if(mute)
    list(APPEND args --mute)
  endif()
  # Under the sanitizers the GL drivers stay loaded to the end (tests/CMakeLists.txt says why).
  set(preload "")
  if(NOT "$ENV{FRUITBEARS_WINDOW_PRELOAD}" STREQUAL "")
    set(preload "LD_PRELOAD=$ENV{FRUITBEARS_WINDOW_PRELOAD}" "ASAN_OPTIONS=verify_asan_link_order=0")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=${heard}
            ${preload} "${GAME}" ${args}
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET TIMEOUT 300)
  if(NOT result EQUAL 0)
    message(SEND_ERROR "the unseen window run (--mute ${mute}) ended with '${result}'")
  endif()
  if(mute AND EXISTS "${heard}")
    message(SEND_ERROR "--mute opened a sound device")
  elseif(NOT mute AND NOT EXISTS "${heard}")
    message(SEND_ERROR "without --mute no sound device was opened (the check itself is broken)")
  endif()
endforeach()
