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
# A library's folders under src are seen through an include root of its own, which holds a link to each of them and
# nothing else. So a target sees its own folders of src and those of the libraries that it uses, and an include that
# points up the layers does not compile.
function(taltrove_library name)
    taltrove_sources(sources ${ARGN})
    add_library(${name} STATIC ${sources})
    target_precompile_headers(${name} REUSE_FROM precompiled)

    set(root ${CMAKE_BINARY_DIR}/include/${name})
    file(GLOB links LIST_DIRECTORIES true ${root}/*)
    foreach(link ${links})
        file(REMOVE ${link})  # a link only, whose folder stays
    endforeach()
    set(folders ${ARGN})
    list(FILTER folders INCLUDE REGEX "^src/[^/]+$")
    if(folders)
        file(MAKE_DIRECTORY ${root})
        target_include_directories(${name} PUBLIC ${root})
    endif()
    foreach(folder ${folders})
        cmake_path(GET folder FILENAME link)
        file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${link} SYMBOLIC)
    endforeach()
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
