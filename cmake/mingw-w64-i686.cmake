# Cross-building for 32-bit Windows with Debian's mingw-w64 (posix threads, so that
# std::thread and std::mutex work). Everything is linked statically: the programs and
# Valtriq.dll need no DLL but Windows' own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(VALTRIQ_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
# Doubles computed as doubles (SSE2), not in the x87 unit's longer registers, so that every
# price rounds as it does in the 64-bit build and on Linux.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
