# qrcodegen (MIT), Debian's libqrcodegencpp-dev, as the target `qrcodegen`.
# Debian builds it for Linux only: any other build (Windows, with MinGW or
# Visual Studio) compiles the library's one C++ file from the package's
# source, which scripts/qrcodegen-source unpacks into build/qrcodegen-source
# (or wherever BEL_ADVERBS_QRCODEGEN_SOURCE names); a build on Linux for
# another system runs that script itself when the source is not there yet.
set(BEL_ADVERBS_QRCODEGEN_SOURCE "${PROJECT_SOURCE_DIR}/build/qrcodegen-source" CACHE PATH
    "The folder of qrcodegen.cpp and qrcodegen.hpp, for a build that is not for this Linux")
if(NOT CMAKE_CROSSCOMPILING)
    find_path(QRCODEGEN_INCLUDE_DIR qrcodegen.hpp PATH_SUFFIXES qrcodegen)
    # The package's archive rather than its shared library: linked in, the
    # few functions cost nothing at start-up, while a shared library named
    # first among the program's would be searched first for every symbol
    # that Qt's libraries bind at every start.
    find_library(QRCODEGEN_ARCHIVE NAMES libqrcodegencpp.a qrcodegencpp)
endif()
if(QRCODEGEN_INCLUDE_DIR AND QRCODEGEN_ARCHIVE)
    add_library(qrcodegen INTERFACE)
    target_include_directories(qrcodegen SYSTEM INTERFACE "${QRCODEGEN_INCLUDE_DIR}")
    target_link_libraries(qrcodegen INTERFACE "${QRCODEGEN_ARCHIVE}")
    return()
endif()
set(qrcodegen_source "${BEL_ADVERBS_QRCODEGEN_SOURCE}/qrcodegen.cpp")
if(NOT EXISTS "${qrcodegen_source}" AND CMAKE_HOST_SYSTEM_NAME STREQUAL "Linux"
        AND BEL_ADVERBS_QRCODEGEN_SOURCE STREQUAL "${PROJECT_SOURCE_DIR}/build/qrcodegen-source")
    execute_process(COMMAND "${PROJECT_SOURCE_DIR}/scripts/qrcodegen-source")
endif()
if(NOT EXISTS "${qrcodegen_source}")
    message(FATAL_ERROR "qrcodegen: neither Debian's libqrcodegencpp-dev for this build nor "
        "${qrcodegen_source}: install the package, or run scripts/qrcodegen-source")
endif()
add_library(qrcodegen STATIC "${qrcodegen_source}")
target_include_directories(qrcodegen SYSTEM PUBLIC "${BEL_ADVERBS_QRCODEGEN_SOURCE}")
target_compile_features(qrcodegen PUBLIC cxx_std_11)
