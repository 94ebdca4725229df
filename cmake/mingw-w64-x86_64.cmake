# Cross-building for 64-bit Windows with Debian's mingw-w64 (posix threads, so that
# std::thread and std::mutex work). Everything is linked statically: the programs and
# Valtriq.dll need no DLL but Windows' own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VALTRIQ_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
