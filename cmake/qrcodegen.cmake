# qrcodegen (MIT), Debian's libqrcodegencpp-dev, as the target `qrcodegen`.
# Debian ships it built for Linux only: a build for another system (Windows
# with MinGW) compiles the library's one C++ file from the package's source,
# which scripts/qrcodegen-source unpacks into build/qrcodegen-source (or
# wherever BEL_ADVERBS_QRCODEGEN_SOURCE names).
set(BEL_ADVERBS_QRCODEGEN_SOURCE "${PROJECT_SOURCE_DIR}/build/qrcodegen-source" CACHE PATH
    "The folder of qrcodegen.cpp and qrcodegen.hpp, for a build that is not for this Linux")
if(CMAKE_CROSSCOMPILING)
    if(NOT EXISTS "${BEL_ADVERBS_QRCODEGEN_SOURCE}/qrcodegen.cpp")
        message(FATAL_ERROR "qrcodegen.cpp not found in ${BEL_ADVERBS_QRCODEGEN_SOURCE}: "
            "run scripts/qrcodegen-source first")
    endif()
    add_library(qrcodegen STATIC "${BEL_ADVERBS_QRCODEGEN_SOURCE}/qrcodegen.cpp")
    target_include_directories(qrcodegen SYSTEM PUBLIC "${BEL_ADVERBS_QRCODEGEN_SOURCE}")
    target_compile_features(qrcodegen PUBLIC cxx_std_11)
else()
    find_path(QRCODEGEN_INCLUDE_DIR qrcodegen.hpp PATH_SUFFIXES qrcodegen REQUIRED)
    find_library(QRCODEGEN_LIBRARY qrcodegencpp REQUIRED)
    add_library(qrcodegen INTERFACE)
    target_include_directories(qrcodegen SYSTEM INTERFACE "${QRCODEGEN_INCLUDE_DIR}")
    target_link_libraries(qrcodegen INTERFACE "${QRCODEGEN_LIBRARY}")
endif()
