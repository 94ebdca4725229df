# Runs the calculator's case files through the Windows valtriq-calc.exe (under Wine) and
# through the Linux build's valtriq-calc, and fails unless each case gives the same exit
# status and the same bytes on standard output.
#   cmake -DEMULATOR="env;...;wine" -DWINDOWS_PROGRAM=valtriq-calc.exe
#         -DLINUX_PROGRAM=valtriq-calc -DCASES=tests/calc/cases -P CompareCalc.cmake
cmake_minimum_required(VERSION 3.25)

file(GLOB cases ${CASES}/*.json)
list(LENGTH cases count)
if(count EQUAL 0)
  message(FATAL_ERROR "no case files in ${CASES}")
endif()
set(differing)
foreach(case ${cases})
  get_filename_component(name ${case} NAME)
  execute_process(COMMAND ${LINUX_PROGRAM} ${case} OUTPUT_VARIABLE linux
                  RESULT_VARIABLE linux_status ERROR_VARIABLE linux_errors)
  execute_process(COMMAND ${EMULATOR} ${WINDOWS_PROGRAM} ${case} OUTPUT_VARIABLE windows
                  RESULT_VARIABLE windows_status ERROR_VARIABLE windows_errors)
  string(LENGTH "${linux}" linux_bytes)
  if(NOT linux_status EQUAL 0)
    message(SEND_ERROR "${name}: the Linux build failed (${linux_status}): ${linux_errors}")
  endif()
  if(NOT windows_status EQUAL linux_status OR NOT windows STREQUAL linux)
    list(APPEND differing ${name})
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/calc-${name}.windows "${windows}")
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/calc-${name}.linux "${linux}")
    message(SEND_ERROR "${name}: Windows status ${windows_status}, Linux ${linux_status}; "
                       "outputs in calc-${name}.windows and .linux. ${windows_errors}")
  else()
    message(STATUS "${name}: ${linux_bytes} bytes, the same")
  endif()
endforeach()
if(differing)
  message(FATAL_ERROR "Windows and Linux differ on: ${differing}")
endif()
message(STATUS "${count} cases, the same bytes from both builds")
