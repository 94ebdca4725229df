# Runs a window test of the Windows build on the demo data set made for it on the Firebird
# server: schema/make-demo.sh (with the Linux build's data generator) makes the demo in a
# folder of its own for the server's test login, the server may read and write it, and its
# dbconfig.ini names each database through 127.0.0.1; the program gets the folder as
# VALTRIQ_DEMO_DIR (a Windows path). The folder goes once the program has ended.
#   cmake -DEMULATOR="env;WINEPREFIX=...;wine" -DPROGRAM=batch_window_tests.exe
#         -DMAKE_DEMO=schema/make-demo.sh -DDEMO_DATA=valtriq-demo-data -DWORK=folder
#         -P OnDemo.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED ENV{VALTRIQ_TEST_FB_USER})
  message(FATAL_ERROR "VALTRIQ_TEST_FB_USER names no server login (scripts/test.sh sets it)")
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(demo ${WORK}/demo)
execute_process(COMMAND ${CMAKE_COMMAND} -E env VALTRIQ_DEMO_DATA=${DEMO_DATA}
                        ${MAKE_DEMO} ${demo} $ENV{VALTRIQ_TEST_FB_USER}
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "the demo data set could not be made in ${demo}")
endif()
# The server's own user opens the files.
file(CHMOD ${WORK} ${demo} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
     GROUP_READ GROUP_WRITE GROUP_EXECUTE WORLD_READ WORLD_WRITE WORLD_EXECUTE)
file(GLOB databases ${demo}/*.fdb)
file(CHMOD ${databases} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ GROUP_WRITE WORLD_READ
     WORLD_WRITE)
file(STRINGS ${demo}/dbconfig.ini lines)
set(config "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^([A-Za-z0-9_-]+)=(/.*)$" "\\1=127.0.0.1:\\2" line "${line}")
  string(APPEND config "${line}\r\n")
endforeach()
file(WRITE ${demo}/dbconfig.ini "${config}")
string(REPLACE "/" "\\" windows_demo "Z:${demo}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env VALTRIQ_DEMO_DIR=${windows_demo}
                        ${EMULATOR} ${PROGRAM} --gtest_brief=1
                RESULT_VARIABLE failed)
file(REMOVE_RECURSE ${WORK})
if(failed)
  message(FATAL_ERROR "${PROGRAM} on the demo data set failed")
endif()
