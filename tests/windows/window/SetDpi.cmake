# Runs a window test with the Wine prefix's screen at another dpi (its LogPixels, which each
# program reads as it starts), and puts the prefix back at 96 dpi however the test ends.
#   cmake -DEMULATOR="env;WINEPREFIX=...;wine" -DDPI=120 -DPROGRAM=window_view_tests.exe
#         -P SetDpi.cmake
cmake_minimum_required(VERSION 3.25)
set(emulator ${EMULATOR})
function(set_dpi value)
  execute_process(COMMAND ${emulator} reg add "HKCU\\Control Panel\\Desktop" /v LogPixels
                          /t REG_DWORD /d ${value} /f
                  RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
  if(failed)
    message(FATAL_ERROR "the prefix's dpi could not be set to ${value}")
  endif()
endfunction()
set_dpi(${DPI})
execute_process(COMMAND ${emulator} ${PROGRAM} --gtest_brief=1 RESULT_VARIABLE failed)
set_dpi(96)
if(failed)
  message(FATAL_ERROR "${PROGRAM} at ${DPI} dpi failed")
endif()
