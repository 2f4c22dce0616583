# The installed game: bin/catpack, the asset folder as share/catpack (found there relative to the program),
# a desktop entry and an icon for the menus. `cpack -G DEB` in a build folder makes catpack_<version>_<arch>.deb
# from the same rules, installed under /usr.
if(NOT TARGET catpack)
  return()
endif()

install(TARGETS catpack RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets/" DESTINATION "${CMAKE_INSTALL_DATADIR}/catpack")
install(FILES "${PROJECT_SOURCE_DIR}/dist/catpack.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_SOURCE_DIR}/dist/catpack.svg"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

set(CPACK_PACKAGE_NAME catpack)
set(CPACK_PACKAGE_VENDOR "Catpack")
set(CPACK_PACKAGE_CONTACT "Catpack developers <catpack@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Casual side-scrolling runner: a pack of cats, tap to jump")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the program links come from dpkg-shlibdeps; the font the texts are drawn with is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei")
include(CPack)
