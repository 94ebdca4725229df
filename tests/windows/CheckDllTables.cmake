# Reads a DLL's tables with objdump -p and fails unless it exports exactly the five
# functions of the host, with their ordinals, and imports from Windows' own DLLs only (so
# that no C++ runtime, libgcc or winpthread DLL has to be shipped beside it).
#   cmake -DOBJDUMP=x86_64-w64-mingw32-objdump -DFILE=Valtriq.dll -P CheckDllTables.cmake
# With -DIMPORTS_ONLY=ON only the imports are checked (a program exports nothing);
# -DEXPORTS="NAME=ORDINAL;..." names the exports of another file (the host's SetLibOpen).

cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${OBJDUMP} -p ${FILE} OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} -p ${FILE} failed")
endif()

# The system's own libraries, and the API sets Windows resolves to them.
set(windows_own kernel32.dll user32.dll gdi32.dll advapi32.dll oleaut32.dll ole32.dll
    shell32.dll shlwapi.dll comctl32.dll comdlg32.dll msvcrt.dll ws2_32.dll uxtheme.dll
    version.dll winmm.dll imm32.dll ntdll.dll bcrypt.dll)
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
set(foreign)
set(names)
foreach(line ${imports})
  string(REGEX REPLACE "DLL Name: " "" name "${line}")
  string(STRIP "${name}" name)
  list(APPEND names ${name})
  string(TOLOWER "${name}" lower)
  if(NOT lower IN_LIST windows_own AND NOT lower MATCHES "^api-ms-win-")
    list(APPEND foreign ${name})
  endif()
endforeach()
message(STATUS "imports: ${names}")
if(foreign)
  message(FATAL_ERROR "${FILE} needs DLLs that are not Windows' own: ${foreign}")
endif()
if(NOT names)
  message(FATAL_ERROR "no import table read from ${FILE}")
endif()
if(IMPORTS_ONLY)
  return()
endif()

string(REGEX MATCH "Ordinal Base ([0-9]+)" base_line "${dump}")
set(base ${CMAKE_MATCH_1})
string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table\n([^\n]+\n)+" table "${dump}")
string(REGEX MATCHALL "\\[ *[0-9]+\\] [A-Za-z_0-9@]+" entries "${table}")
set(exports)
foreach(entry ${entries})
  string(REGEX MATCH "\\[ *([0-9]+)\\] (.+)" parts "${entry}")
  math(EXPR ordinal "${CMAKE_MATCH_1} + ${base}")
  list(APPEND exports "${CMAKE_MATCH_2}=${ordinal}")
endforeach()
list(SORT exports)
if(DEFINED EXPORTS)
  set(expected ${EXPORTS})
  list(SORT expected)
else()
  set(expected CallProc=5 Category=3 CategoryIcon=1 Description=4 SelectIcon=2)
endif()
message(STATUS "exports: ${exports}")
if(NOT exports STREQUAL expected)
  message(FATAL_ERROR "${FILE} exports ${exports}, not ${expected}")
endif()
