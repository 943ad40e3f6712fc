# Gzips each of FILES, in the folder it runs in, to FILE.gz.
#   cmake -DFILES=program.js;program.wasm -P pack_program.cmake
foreach(file IN LISTS FILES)
    file(ARCHIVE_CREATE OUTPUT ${file}.gz PATHS ${file} FORMAT raw COMPRESSION GZip
        COMPRESSION_LEVEL 9)
endforeach()
