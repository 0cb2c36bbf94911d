# The game finds its files in share/taltrove beside its own folder, so any prefix will do.
set(packaged ${PROJECT_BINARY_DIR}/share/taltrove)
install(TARGETS taltrove DESTINATION bin)
install(DIRECTORY ${packaged} DESTINATION share PATTERN icons EXCLUDE)
install(DIRECTORY ${packaged}/icons/ DESTINATION share/icons/hicolor)
install(FILES packaging/taltrove.desktop DESTINATION share/applications)
install(FILES packaging/taltrove.xml DESTINATION share/mime/packages)

# cpack --preset release archives under a UTF-8 locale (CMakePresets.json): under the POSIX one, CPack could not name
# the built-in levels whose names have Cyrillic letters.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME taltrove)
set(CPACK_PACKAGE_CONTACT "The Taltrove developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first-person game: build a location, then play it")
set(CPACK_PACKAGE_DESCRIPTION "Build locations out of blocks, doors, lamps, targets and turrets,\n\
then play them under a referee. In English, Spanish and Russian.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)

# The linked libraries are found from the program. These are loaded or started while it runs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libgl1, libgl1-mesa-dri, fonts-roboto-unhinted, fonts-material-design-icons-iconfont, xdg-utils")
# Their triggers register the icon and the file types.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme, shared-mime-info, desktop-file-utils")
include(CPack)
