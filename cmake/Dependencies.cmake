# Each library is looked for even when one before it is missing, and each that is missing is named in CMake's words
# ("Could NOT find NAME", "No package 'NAME' found"), so that a failed configuration names all of them at once;
# cmake/set-up.sh turns those names into Debian packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
set(missingLibraries)
function(taltrove_missing name)
    message(SEND_ERROR "Could NOT find ${name} (${ARGN})")
    set(missingLibraries ${missingLibraries} ${name} PARENT_SCOPE)
endfunction()

foreach(package fmt GTest benchmark)
    find_package(${package} QUIET)
    if(NOT ${package}_FOUND)
        taltrove_missing(${package} "its CMake package")
    endif()
endforeach()
# GTest's configuration brings GMock's targets only where GMock is installed, and finds GTest without them.
if(NOT TARGET GTest::gmock)
    taltrove_missing(GMock "the target GTest::gmock")
endif()
pkg_check_modules(PLATFORM IMPORTED_TARGET sdl2 egl glesv2 bullet-float64 openal freetype2 stb)
pkg_check_modules(CAIRO IMPORTED_TARGET cairo fontconfig)
foreach(modules PLATFORM CAIRO)
    if(NOT ${modules}_FOUND)
        set(missingLibraries ${missingLibraries} ${modules})  # pkg-config named each module
    endif()
endforeach()
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation)
if(NOT RECAST_INCLUDE)
    taltrove_missing(RECAST_INCLUDE "Recast.h")
endif()
if(missingLibraries)
    message(FATAL_ERROR "Some libraries that the build needs are missing; each is named above.")
endif()

# The libraries that only the engine may see.
add_library(platform INTERFACE)
target_include_directories(platform SYSTEM INTERFACE ${RECAST_INCLUDE})
target_link_libraries(platform INTERFACE PkgConfig::PLATFORM Recast Detour DetourCrowd Threads::Threads)
