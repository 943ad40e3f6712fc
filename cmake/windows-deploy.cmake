# Install-time step of the Windows cross build: puts beside the installed
# program the Qt plugins it loads and every DLL that it or a plugin imports,
# found from their imports, then strips them. Set before including:
#   deploy_program, deploy_program_dir   the built .exe, and the folder it is installed in
#   deploy_plugins   plugin DLLs, as "folder/file" relative to Qt's plugins
#   deploy_qt_plugins_dir, deploy_dll_dirs   where plugins and DLLs lie
#   deploy_objdump, deploy_strip, deploy_sysroot_lib   MinGW's tools and import libraries
#   deploy_work_dir   a folder of the build's for the step's own files
set(program_dir "${deploy_program_dir}")
set(plugins)
set(installed_plugins)
foreach(plugin IN LISTS deploy_plugins)
    get_filename_component(folder "${plugin}" DIRECTORY)
    file(INSTALL "${deploy_qt_plugins_dir}/${plugin}" DESTINATION "${program_dir}/${folder}")
    list(APPEND plugins "${deploy_qt_plugins_dir}/${plugin}")
    list(APPEND installed_plugins "${program_dir}/${plugin}")
endforeach()

# PE imports are matched without regard to case, and CMake asks for them in
# lower case: give it lower-case names for the DLLs on this case-sensitive disk.
# They go into the build's folder: an install script runs wherever
# cmake --install was started, the source folder included.
set(lower_case_dir "${deploy_work_dir}/dll-names")
file(REMOVE_RECURSE "${lower_case_dir}")
file(MAKE_DIRECTORY "${lower_case_dir}")
foreach(dir IN LISTS deploy_dll_dirs)
    file(GLOB dlls "${dir}/*.dll")
    foreach(dll IN LISTS dlls)
        get_filename_component(name "${dll}" NAME)
        string(TOLOWER "${name}" name)
        if(NOT EXISTS "${lower_case_dir}/${name}")
            file(CREATE_LINK "${dll}" "${lower_case_dir}/${name}" SYMBOLIC)
        endif()
    endforeach()
endforeach()

set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM "windows+pe")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${deploy_objdump}")
file(GET_RUNTIME_DEPENDENCIES
    EXECUTABLES "${deploy_program}"
    MODULES ${plugins}
    DIRECTORIES "${lower_case_dir}"
    RESOLVED_DEPENDENCIES_VAR resolved
    UNRESOLVED_DEPENDENCIES_VAR unresolved)

# What stays unresolved must be Windows' own: a DLL MinGW has an import
# library for (kernel32.dll, for libkernel32.a) or an API set.
foreach(name IN LISTS unresolved)
    string(REGEX REPLACE "\\.dll$" "" stem "${name}")
    if(NOT EXISTS "${deploy_sysroot_lib}/lib${stem}.a" AND NOT name MATCHES "^(api|ext)-ms-")
        message(FATAL_ERROR "bel-adverbs.exe or a plugin needs ${name}, which is nowhere to be found")
    endif()
endforeach()

get_filename_component(program_name "${deploy_program}" NAME)
set(stripped "${program_dir}/${program_name}")
foreach(link IN LISTS resolved)
    file(REAL_PATH "${link}" dll)
    file(INSTALL "${dll}" DESTINATION "${program_dir}")
    get_filename_component(name "${dll}" NAME)
    list(APPEND stripped "${program_dir}/${name}")
endforeach()
foreach(file IN LISTS stripped installed_plugins)
    execute_process(COMMAND "${deploy_strip}" --strip-unneeded "${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
