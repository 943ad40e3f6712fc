# The version, from project(VERSION) alone. Shown as major.minor with two
# minor digits ("1.00"): the program's --version, its version record's
# strings and the metainfo. The release's files bear major.minor.patch
# (scripts/package-windows), so that a patch release's differ. The Windows
# resource script reads both forms from a generated header, and the
# program's manifest carries the full one.
if(PROJECT_VERSION_MINOR LESS 10)
    set(minor "0${PROJECT_VERSION_MINOR}")
else()
    set(minor "${PROJECT_VERSION_MINOR}")
endif()
set(BEL_ADVERBS_DISPLAY_VERSION "${PROJECT_VERSION_MAJOR}.${minor}" CACHE INTERNAL
    "The version as the program and its packages show it")

set(BEL_ADVERBS_WINDOWS_RESOURCES_DIR "${PROJECT_BINARY_DIR}/windows-resources")
string(REPLACE "." "," BEL_ADVERBS_VERSION_NUMBERS "${PROJECT_VERSION}")
configure_file(${PROJECT_SOURCE_DIR}/app/windows/version.h.in
    ${BEL_ADVERBS_WINDOWS_RESOURCES_DIR}/bel_adverbs_version.h @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/app/windows/bel-adverbs.manifest.in
    ${BEL_ADVERBS_WINDOWS_RESOURCES_DIR}/bel-adverbs.manifest @ONLY)
