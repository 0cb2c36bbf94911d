# Object presets are plain files, packaged as they are.
set(presetFolder ${PROJECT_SOURCE_DIR}/src/content/builtin/presets)
file(GLOB_RECURSE presets CONFIGURE_DEPENDS RELATIVE ${presetFolder} ${presetFolder}/*.conf)
foreach(preset ${presets})
    configure_file(${presetFolder}/${preset} ${PROJECT_BINARY_DIR}/share/taltrove/presets/${preset} COPYONLY)
endforeach()
