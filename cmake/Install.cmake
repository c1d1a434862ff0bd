# `cmake --install` lays the game out as a desktop program under a prefix:
#   bin/busline, share/busline/{assets,config}, a desktop entry and its icon.
# The game finds its data from its own place (engine/core/DataRoot), so the
# relative way from the program to the data is compiled in.
include(GNUInstallDirs)
file(RELATIVE_PATH BUSLINE_DATA_FROM_BIN "/${CMAKE_INSTALL_BINDIR}" "/${CMAKE_INSTALL_DATADIR}/busline")
target_compile_definitions(busline_engine PRIVATE BUSLINE_DATA_FROM_BIN="${BUSLINE_DATA_FROM_BIN}")

file(RELATIVE_PATH BUSLINE_FRONTEND_FROM_BIN "/${CMAKE_INSTALL_BINDIR}" "/${CMAKE_INSTALL_LIBDIR}/busline")
target_compile_definitions(busline_app PRIVATE BUSLINE_FRONTEND_FROM_BIN="${BUSLINE_FRONTEND_FROM_BIN}")

install(TARGETS busline RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS busline_frontend_library LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/busline)
install(DIRECTORY assets config DESTINATION ${CMAKE_INSTALL_DATADIR}/busline)
install(FILES packaging/busline.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/busline.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# `cpack -G DEB` in a build folder makes a Debian package of that build
# (use the release build for one to hand out).
set(CPACK_PACKAGE_NAME busline)
set(CPACK_PACKAGE_VERSION 0.1.0)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A bus game: parking courses, city routes, free drive and a parking-jam puzzle")
set(CPACK_PACKAGE_CONTACT "Busline developers <dev@busline.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by path or by name at run time (the font; the GL and EGL drivers,
# which libepoxy opens itself), so dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1, libegl1")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
