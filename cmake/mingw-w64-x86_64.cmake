# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads:
# the win32 thread model has no std::thread or std::mutex, which Qt needs).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
find_program(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
find_program(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
find_program(CMAKE_RC_COMPILER ${mingw_triplet}-windres)
if(NOT CMAKE_CXX_COMPILER OR NOT CMAKE_C_COMPILER OR NOT CMAKE_RC_COMPILER)
    message(FATAL_ERROR "MinGW-w64 is missing: install g++-mingw-w64-x86-64-posix")
endif()

# Libraries and headers come only from the MinGW sysroot, programs only from
# the host; packages from both, so CMAKE_PREFIX_PATH can name the Qt for Windows.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

