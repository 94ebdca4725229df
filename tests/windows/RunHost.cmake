# qzv-host.exe as a program, under Wine: the plug-in beside it finds the host's SetLibOpen
# export in the running executable, the host closes and reports the box of a workbench that
# cannot open (no Firebird client here), writes the picture of its window, and refuses a
# password on its command line.
#   cmake -DEMULATOR="env;...;wine" -DHOST=qzv-host.exe -DWORK=folder -P RunHost.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(environment QZV_HOME=${WORK} "VALTRIQ_FBCLIENT=C:\\ausente\\fbclient.dll" QZV_PASSWORD=x)
set(picture ${WORK}/host.png)

execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${EMULATOR} ${HOST}
                        --database "C:\\dados\\qzv.fdb" --user DEMO --screenshot ${picture}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
message(STATUS "status ${status}\n${out}${err}")
if(NOT status EQUAL 1)
  message(SEND_ERROR "a workbench that did not open gave the status ${status}, not 1")
endif()
foreach(said "the plug-in is open \\(LibId 4711\\)"
             "the workbench has no window in the host's window"
             "Screenshot of the host with no workbench written to")
  if(NOT out MATCHES "${said}")
    message(SEND_ERROR "the host did not say: ${said}")
  endif()
endforeach()
if(NOT err MATCHES "qzv-host: message: Biblioteca cliente do Firebird não encontrada\\.")
  message(SEND_ERROR "the host did not report the box of the failed opening")
endif()
if(NOT EXISTS ${picture})
  message(SEND_ERROR "no picture at ${picture}")
else()
  file(READ ${picture} head LIMIT 24 HEX)
  # The PNG signature, then the IHDR chunk.
  if(NOT head MATCHES "^89504e470d0a1a0a0000000d49484452")
    message(SEND_ERROR "${picture} is not a PNG: ${head}")
  endif()
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${EMULATOR} ${HOST}
                        --password segredo --exit-when-shown
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 2 OR NOT err MATCHES "QZV_PASSWORD")
  message(SEND_ERROR "a password on the command line was not refused (${status}): ${err}")
endif()
