# The cross build for Windows: where its Qt comes from, and Wine to run its
# tests. Included before Qt is looked for.

# The Qt for Windows: BEL_ADVERBS_QT_WINDOWS, which the caller names
# (scripts/windows/qt finds or builds one).
set(BEL_ADVERBS_QT_WINDOWS "$ENV{BEL_ADVERBS_QT_WINDOWS}" CACHE PATH
    "Qt for Windows built with MinGW-w64: its folder, or its .tar.xz archive")
set(qt_windows "${BEL_ADVERBS_QT_WINDOWS}")
if(NOT qt_windows OR NOT EXISTS "${qt_windows}")
    message(FATAL_ERROR "Qt for Windows is missing: set BEL_ADVERBS_QT_WINDOWS to a qt6-mingw folder or its archive, "
        "or run scripts/windows/build-qt, which builds one and prints its folder")
endif()

if(IS_DIRECTORY "${qt_windows}")
    set(qt_windows_root "${qt_windows}")
else()
    # Unpacked once per archive; a changed archive is unpacked afresh.
    set(qt_windows_root "${CMAKE_BINARY_DIR}/qt-windows/qt6-mingw")
    file(SHA256 "${qt_windows}" archive_hash)
    set(stamp "${CMAKE_BINARY_DIR}/qt-windows/unpacked-from")
    if(EXISTS "${stamp}")
        file(READ "${stamp}" unpacked_hash)
    endif()
    if(NOT unpacked_hash STREQUAL archive_hash OR NOT EXISTS "${qt_windows_root}")
        message(STATUS "Unpacking ${qt_windows}")
        file(REMOVE_RECURSE "${CMAKE_BINARY_DIR}/qt-windows")
        file(ARCHIVE_EXTRACT INPUT "${qt_windows}" DESTINATION "${CMAKE_BINARY_DIR}/qt-windows")
        file(WRITE "${stamp}" "${archive_hash}")
    endif()
endif()
if(NOT EXISTS "${qt_windows_root}/lib/cmake/Qt6/Qt6Config.cmake")
    message(FATAL_ERROR "Qt for Windows is missing: ${qt_windows} holds no qt6-mingw folder")
endif()
list(PREPEND CMAKE_PREFIX_PATH "${qt_windows_root}")

# moc, rcc and uic come from the host's Qt, which must be the same version.
set(QT_HOST_PATH /usr CACHE PATH "The host Qt whose tools the cross build uses")
find_path(QT_HOST_PATH_CMAKE_DIR Qt6/Qt6Config.cmake
    PATHS /usr/lib/x86_64-linux-gnu/cmake /usr/lib/cmake NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
    DOC "The host Qt's CMake packages")
if(NOT QT_HOST_PATH_CMAKE_DIR)
    message(FATAL_ERROR "Qt's host tools are missing: install qt6-base-dev")
endif()
set(BEL_ADVERBS_QT_WINDOWS_ROOT "${qt_windows_root}")

# Where the DLLs the program needs lie: Qt's, and the MinGW runtime's.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name
    OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(mingw_gcc_dir "${libgcc}" DIRECTORY)
set(BEL_ADVERBS_WINDOWS_DLL_DIRS
    "${qt_windows_root}/bin" "${mingw_gcc_dir}" "${CMAKE_FIND_ROOT_PATH}/lib")

if(BEL_ADVERBS_BUILD_TESTS)
    find_program(BEL_ADVERBS_WINE NAMES wine64 PATHS /usr/lib/wine)
    if(NOT BEL_ADVERBS_WINE)
        message(FATAL_ERROR "Wine is missing: install wine64 (or set BEL_ADVERBS_BUILD_TESTS=OFF)")
    endif()
    find_path(BEL_ADVERBS_WINDOWS_OWN_DLLS kernel32.dll
        PATHS /usr/lib/x86_64-linux-gnu/wine/x86_64-windows /usr/lib/wine/x86_64-windows
        NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
        DOC "Wine's copies of Windows' own DLLs")
    # Every test program runs in the build's own Wine prefix and finds its
    # DLLs where they lie.
    # Those on Qt's windows platform draw on the test run's X server.
    set(BEL_ADVERBS_WINE_PREFIX "${CMAKE_BINARY_DIR}/wine-prefix")
    set(BEL_ADVERBS_X_DISPLAY_STATE "${CMAKE_BINARY_DIR}/x-display")
    list(JOIN BEL_ADVERBS_WINDOWS_DLL_DIRS ":" dll_dirs)
    set(CMAKE_CROSSCOMPILING_EMULATOR "${PROJECT_SOURCE_DIR}/scripts/windows/wine-run"
        ${BEL_ADVERBS_WINE} ${BEL_ADVERBS_WINE_PREFIX} ${dll_dirs} ${BEL_ADVERBS_X_DISPLAY_STATE})
endif()
