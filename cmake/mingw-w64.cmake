# Cross build for 64-bit Windows with Debian's mingw-w64. The posix thread model
# is the one whose libstdc++ has std::thread and std::mutex.
# ORVANTA_WINDOWS_PREFIX (cache or environment) names the folder of the
# cross-built Qt and test libraries; `wine` runs what the build must run.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

if(NOT ORVANTA_WINDOWS_PREFIX AND DEFINED ENV{ORVANTA_WINDOWS_PREFIX})
  set(ORVANTA_WINDOWS_PREFIX $ENV{ORVANTA_WINDOWS_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH /usr/${triple} ${ORVANTA_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR wine)
endif()
