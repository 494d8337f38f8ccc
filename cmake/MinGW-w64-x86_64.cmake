# Cross-builds the Windows x86-64 deliverables with Debian's MinGW-w64 toolchain (posix threads):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/MinGW-w64-x86_64.cmake \
#         -DPORVISCO_MINGW_PREFIX=<prefix of the MinGW libpng and libjpeg>
# Programs it builds run here under Wine (CMAKE_CROSSCOMPILING_EMULATOR), tests included.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)
# The gcc- wrappers understand the LTO objects the plain ar and ranlib would not.
set(CMAKE_AR ${triple}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${triple}-gcc-ranlib-posix CACHE FILEPATH "")

# Debian's MinGW libraries (zlib among them), and the prefix of those built from Debian's sources.
set(PORVISCO_MINGW_PREFIX "" CACHE PATH "Prefix of the MinGW builds of libpng and libjpeg")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PORVISCO_MINGW_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${triple} ${PORVISCO_MINGW_PREFIX})

# Debian's JUCE serves the cross build as it is: its modules are sources, and its juceaide runs here.
set(JUCE_DIR /usr/lib/x86_64-linux-gnu/cmake/JUCE-7.0.5 CACHE PATH "")

# Programs of the build machine (juceaide, pkg-config) are found as usual; libraries and headers
# only for the target.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Everything static, the C and C++ runtimes and winpthread included: a module then needs
# nothing but Windows' own DLLs and msvcrt.dll.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

set(CMAKE_CROSSCOMPILING_EMULATOR wine)
