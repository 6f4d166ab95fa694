# Cross build for 64-bit Windows with Debian's MinGW-w64 compilers (posix
# threads). Tests and test discovery run through Wine when it is installed.
#
#   cmake -S . -B build-windows -G Ninja \
#         -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DVORNAK_GUI=OFF
#
# With the windows: VORNAK_QT_WINDOWS names the Qt built for Windows
# (scripts/qt-windows.sh --ordner); Qt's host tools (moc, rcc, uic) come from
# the machine's own Qt 6.
#
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#         -DVORNAK_QT_WINDOWS="$(scripts/qt-windows.sh --ordner)"
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VORNAK_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VORNAK_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VORNAK_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VORNAK_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VORNAK_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(VORNAK_QT_WINDOWS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${VORNAK_QT_WINDOWS})
  list(APPEND CMAKE_PREFIX_PATH ${VORNAK_QT_WINDOWS})
  if(NOT QT_HOST_PATH)
    set(QT_HOST_PATH /usr)
    file(GLOB VORNAK_QT_HOST_CONFIG /usr/lib/*/cmake/Qt6/Qt6Config.cmake)
    if(VORNAK_QT_HOST_CONFIG)
      list(GET VORNAK_QT_HOST_CONFIG 0 VORNAK_QT_HOST_CONFIG)
      get_filename_component(QT_HOST_PATH_CMAKE_DIR ${VORNAK_QT_HOST_CONFIG} DIRECTORY)
      get_filename_component(QT_HOST_PATH_CMAKE_DIR ${QT_HOST_PATH_CMAKE_DIR} DIRECTORY)
    endif()
  endif()
endif()

# How the programs link the C++ runtime is set in the top CMakeLists.txt: those
# without Qt carry it inside, those with Qt share the runtime DLLs of Qt's own.

find_program(VORNAK_WINE NAMES wine wine64)
if(VORNAK_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VORNAK_WINE})
endif()
