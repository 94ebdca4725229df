# Runs valtriq-batch --dump-sheet over every sample sheet kept under SHEETS through the
# Windows valtriq-batch.exe (under Wine) and the Linux build's valtriq-batch, and fails
# unless each sheet gives the same exit status, the same bytes on standard output and the
# same message (a sheet the readers refuse says why in the same words).
#   cmake -DEMULATOR="env;...;wine" -DWINDOWS_PROGRAM=valtriq-batch.exe
#         -DLINUX_PROGRAM=valtriq-batch -DSHEETS=tests/batch/files -P CompareDumpSheet.cmake
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE sheets ${SHEETS}/*.xlsx ${SHEETS}/*.xlsm ${SHEETS}/*.xlsb ${SHEETS}/*.xls
     ${SHEETS}/*.ods ${SHEETS}/*.fods ${SHEETS}/*.xml ${SHEETS}/*.csv ${SHEETS}/*.zip)
list(LENGTH sheets count)
if(count LESS 10)
  message(FATAL_ERROR "only ${count} sample sheets under ${SHEETS}")
endif()
set(differing)
set(refused 0)
foreach(sheet ${sheets})
  file(RELATIVE_PATH name ${SHEETS} ${sheet})
  string(REPLACE "/" "_" stem ${name})
  # Each program runs in the sheet's folder on its bare name: the output names the file.
  get_filename_component(folder ${sheet} DIRECTORY)
  get_filename_component(file ${sheet} NAME)
  execute_process(COMMAND ${LINUX_PROGRAM} --dump-sheet ${file} WORKING_DIRECTORY ${folder}
                  OUTPUT_VARIABLE linux RESULT_VARIABLE linux_status ERROR_VARIABLE linux_errors)
  execute_process(COMMAND ${EMULATOR} ${WINDOWS_PROGRAM} --dump-sheet ${file}
                  WORKING_DIRECTORY ${folder} OUTPUT_VARIABLE windows
                  RESULT_VARIABLE windows_status ERROR_VARIABLE windows_errors)
  string(LENGTH "${linux}" linux_bytes)
  if(NOT linux_status EQUAL 0)
    math(EXPR refused "${refused} + 1")
  endif()
  if(NOT windows_status EQUAL linux_status OR NOT windows STREQUAL linux
     OR NOT windows_errors STREQUAL linux_errors)
    list(APPEND differing ${name})
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/dump-${stem}.windows "${windows}${windows_errors}")
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/dump-${stem}.linux "${linux}${linux_errors}")
    message(SEND_ERROR "${name}: Windows status ${windows_status}, Linux ${linux_status}; "
                       "outputs in dump-${stem}.windows and .linux")
  else()
    message(STATUS "${name}: status ${linux_status}, ${linux_bytes} bytes, the same")
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "Windows and Linux differ on: ${differing}")
endif()
message(STATUS "${count} sheets (${refused} refused by both), the same bytes from both builds")
