# The fuzzer steers by the branches that the readers of outside data take; see docs/robustness.md.
add_library(coverage STATIC tools/sanitize/Coverage.cpp)
target_include_directories(coverage PUBLIC tools)

if(TALTROVE_SANITIZE)
    file(GLOB readers CONFIGURE_DEPENDS src/location/*.cpp src/play/*.cpp src/core/SaveString.cpp src/core/QdGlbOptions.cpp
        src/editor/*Labir*.cpp src/engine/host/Settings.cpp src/engine/host/Text.cpp)
    taltrove_mirrored(readers ${readers})
    set_property(SOURCE ${readers} APPEND PROPERTY COMPILE_OPTIONS -fsanitize-coverage=trace-pc)

    # An object and not an archive, which the linker would pass over for the sanitizers' own defaults.
    add_library(sanitizer-defaults OBJECT tools/sanitize/Defaults.cpp)
    target_link_libraries(engine INTERFACE coverage $<TARGET_OBJECTS:sanitizer-defaults>)
endif()
