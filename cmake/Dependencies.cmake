find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 egl glesv2 bullet-float64 openal freetype2 stb)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo fontconfig)
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# The libraries that only the engine may see.
add_library(platform INTERFACE)
target_include_directories(platform SYSTEM INTERFACE ${RECAST_INCLUDE})
target_link_libraries(platform INTERFACE PkgConfig::PLATFORM Recast Detour DetourCrowd Threads::Threads)
