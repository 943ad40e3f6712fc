# The lesson file's JSON: Debian's header-only nlohmann-json3-dev. A cross
# build (the page, Windows) cannot take the build machine's /usr/include,
# which holds its C library too: it gets a copy of that one folder.
if(CMAKE_CROSSCOMPILING)
    find_path(BEL_ADVERBS_NLOHMANN_JSON_DIR nlohmann/json.hpp
        PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(copy ${CMAKE_BINARY_DIR}/third_party)
    file(COPY ${BEL_ADVERBS_NLOHMANN_JSON_DIR}/nlohmann DESTINATION ${copy})
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
    set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES ${copy})
else()
    find_package(nlohmann_json 3.11 REQUIRED)
endif()
