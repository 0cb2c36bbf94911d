# One precompiled header serves every target. It holds only headers that never change.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Empty.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/Empty.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span> <string>
    <unordered_map> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
add_compile_definitions(_REENTRANT)
target_compile_definitions(precompiled PRIVATE _REENTRANT)

# Every .cpp file in the given folders but main.cpp.
function(taltrove_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX /main\\.cpp$)
    set(${result} ${sources} ${CMAKE_BINARY_DIR}/Empty.cpp PARENT_SCOPE)
endfunction()

# taltrove_library(NAME FOLDER...)
# A library's folders under src are seen through an include root of its own, build/include/NAME, which mirrors them
# alone: real folders, with a link to each file. Its sources are compiled through the mirror too. So a target sees its
# own folders of src and those of the libraries that it uses, and neither the folder of a file that the compiler reads
# nor `..` from it leads to a folder of src: an include that points up the layers finds no file, be it
# <engine/../content/Content.h> or "../content/Content.h". tests/rules/layers judges longer climbs, out of the roots.
function(taltrove_library name)
    set(root ${CMAKE_BINARY_DIR}/include/${name})
    set(folders ${ARGN})
    list(FILTER folders INCLUDE REGEX "^src/[^/]+$")
    # What an earlier configuration left: links to whole folders, as the roots once held, and links to removed files.
    file(GLOB_RECURSE entries LIST_DIRECTORIES true ${root}/*)
    foreach(entry ${entries})
        if(IS_SYMLINK ${entry} AND (IS_DIRECTORY ${entry} OR NOT EXISTS ${entry}))
            file(REMOVE ${entry})  # the link only, whose folder or file stays
        endif()
    endforeach()
    foreach(folder ${folders})
        cmake_path(GET folder FILENAME place)
        set_property(GLOBAL PROPERTY taltrove_library_of_${place} ${name})
        file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/${folder}/*)
        foreach(file ${files})
            cmake_path(GET file PARENT_PATH parent)
            file(MAKE_DIRECTORY ${root}/${parent})
            file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${file} ${root}/${file} SYMBOLIC)
        endforeach()
    endforeach()

    taltrove_sources(sources ${ARGN})
    taltrove_mirrored(sources ${sources})
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    if(folders)
        target_include_directories(${name} PUBLIC ${root})
    endif()
endfunction()

# taltrove_mirrored(RESULT FILE...) gives the paths through which the given files are compiled: for a file in a folder
# of src that a library has, its link under that library's include root; for any other, its own.
function(taltrove_mirrored result)
    set(mirrored)
    foreach(file ${ARGN})
        cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${CMAKE_SOURCE_DIR} NORMALIZE)
        cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${CMAKE_SOURCE_DIR}/src OUTPUT_VARIABLE inside)
        string(REGEX MATCH "^[^/]+" place "${inside}")
        get_property(library GLOBAL PROPERTY taltrove_library_of_${place})
        if(library AND NOT place STREQUAL "..")
            list(APPEND mirrored ${CMAKE_BINARY_DIR}/include/${library}/${inside})
        else()
            list(APPEND mirrored ${file})
        endif()
    endforeach()
    set(${result} ${mirrored} PARENT_SCOPE)
endfunction()

# taltrove_program(NAME SOURCES LIBRARY...)
function(taltrove_program name sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
    if(NOT name MATCHES "^taltrove-(pack|help)$")
        add_dependencies(${name} taltrove-pack)  # which writes the built-in files
    endif()
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# Builds every .glsl file under src/ into the target; see engine/host/Embedded.h.
function(taltrove_embed_shaders target)
    file(GLOB_RECURSE shaders CONFIGURE_DEPENDS src/*.glsl)
    set(output ${CMAKE_BINARY_DIR}/Embedded.cpp)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR}/src -DOUTPUT=${output} -P ${CMAKE_SOURCE_DIR}/cmake/Embed.cmake
        DEPENDS ${shaders} cmake/Embed.cmake
        COMMENT "Embedding shaders")
    target_sources(${target} PRIVATE ${output})
endfunction()
