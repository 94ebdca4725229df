# What both mingw-w64 toolchain files share; VALTRIQ_MINGW_TRIPLE names the target.
set(CMAKE_C_COMPILER ${VALTRIQ_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VALTRIQ_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VALTRIQ_MINGW_TRIPLE}-windres)
set(CMAKE_OBJDUMP ${VALTRIQ_MINGW_TRIPLE}-objdump)

# Headers and libraries come from the cross tree only, never from the machine's /usr.
set(CMAKE_FIND_ROOT_PATH /usr/${VALTRIQ_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C++ runtime, libgcc and winpthread inside every program and library.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
# The toolchain's variables reach try_compile projects too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VALTRIQ_MINGW_TRIPLE)
