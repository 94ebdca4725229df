# The Windows build, cross-compiled with mingw-w64 and tested under Wine: what it needs that
# the Linux build takes from the system.

# windows.h without its min and max macros and without what nothing here uses; Windows 7 is
# the oldest system the programs are made for. The C runtime's thread-safe time functions
# under their POSIX names (localtime_r over localtime_s).
target_compile_definitions(valtriq_flags INTERFACE WIN32_LEAN_AND_MEAN NOMINMAX UNICODE _UNICODE
                           _WIN32_WINNT=0x0601 _POSIX_THREAD_SAFE_FUNCTIONS)

# Debian ships some headers for Linux only, though they serve any platform: Firebird's ibase.h
# (the client's types, constants and functions, which hostdb/ calls through its own table)
# and nlohmann's JSON library. The build reaches them through a folder of links of its own,
# so that nothing else of /usr/include comes onto the cross compiler's path.
function(valtriq_linked_headers target header package)
  set(folder ${CMAKE_BINARY_DIR}/linux-headers/${target})
  if(NOT EXISTS /usr/include/${header})
    message(FATAL_ERROR "/usr/include/${header} is missing: install ${package}")
  endif()
  file(MAKE_DIRECTORY ${folder})
  file(CREATE_LINK /usr/include/${header} ${folder}/${header} SYMBOLIC)
  target_include_directories(${target} SYSTEM INTERFACE ${folder})
endfunction()
add_library(valtriq_firebird_headers INTERFACE)
valtriq_linked_headers(valtriq_firebird_headers ibase.h firebird-dev)
add_library(valtriq_json_headers INTERFACE)
valtriq_linked_headers(valtriq_json_headers nlohmann nlohmann-json3-dev)
add_library(nlohmann_json::nlohmann_json ALIAS valtriq_json_headers)

# GoogleTest from Debian's source package, built by the cross compiler (it names its targets
# GTest::gtest and GTest::gtest_main itself).
set(valtriq_googletest_source /usr/src/googletest CACHE PATH "GoogleTest's sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(${valtriq_googletest_source} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL
                 SYSTEM)

# What scripts/windows-deps.sh cross-builds from Debian's sources (the batch's libraries,
# Google Benchmark with --bench) is found in its folder for this build, by CMake and by
# pkg-config; zlib is Debian's libz-mingw-w64-dev, in the toolchain's own tree.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  set(valtriq_wine_arch win32)
else()
  set(valtriq_wine_arch win64)
endif()
set(VALTRIQ_WINDOWS_DEPS ${PROJECT_SOURCE_DIR}/build-windows-deps/${valtriq_wine_arch}
    CACHE PATH "The libraries scripts/windows-deps.sh built for this build")
set(ENV{PKG_CONFIG_LIBDIR} "${VALTRIQ_WINDOWS_DEPS}/lib/pkgconfig:\
${VALTRIQ_WINDOWS_DEPS}/share/pkgconfig:/usr/${VALTRIQ_MINGW_TRIPLE}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
list(APPEND CMAKE_FIND_ROOT_PATH ${VALTRIQ_WINDOWS_DEPS})
# Static libraries only, so that a library named by pkg-config (-lz) is never the import
# library of a DLL beside it (zlib1.dll).
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
if(VALTRIQ_WITH_BATCH AND NOT EXISTS ${VALTRIQ_WINDOWS_DEPS}/.built/orcus)
  message(FATAL_ERROR "${VALTRIQ_WINDOWS_DEPS} lacks the batch's libraries: run scripts/windows-deps.sh")
endif()

# Google Benchmark only when a cross-built one is given (scripts/build-windows.sh --bench).
find_package(benchmark QUIET NO_CMAKE_FIND_ROOT_PATH)

# The tests run under Wine, each build in a Wine prefix of its own that
# scripts/build-windows.sh makes once; a 32-bit build gets a 32-bit prefix.
set(VALTRIQ_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix CACHE PATH "The Wine prefix the tests run in")
set(CMAKE_CROSSCOMPILING_EMULATOR
    env WINEPREFIX=${VALTRIQ_WINEPREFIX} WINEARCH=${valtriq_wine_arch} WINEDEBUG=-all wine)
