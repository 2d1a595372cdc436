# `cpack` in a Linux build makes the Debian package: the three programs, the sample working
# folder, the desktop entry, icons, AppStream metainfo and man pages. Its dependencies come
# from the shared libraries the programs link (dpkg-shlibdeps).
include(GNUInstallDirs)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/io.github.orvanta.Orvanta.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/man/orvanta.1 ${PROJECT_SOURCE_DIR}/packaging/man/orvanta-render.1
  ${PROJECT_SOURCE_DIR}/packaging/man/orvanta-theme.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(DIRECTORY ${CMAKE_BINARY_DIR}/sample/ DESTINATION ${CMAKE_INSTALL_DATADIR}/orvanta/sample)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvanta)
set(CPACK_PACKAGE_VENDOR "Orvanta")
set(CPACK_PACKAGE_CONTACT "Orvanta developers <orvanta@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Preview feature-phone UI themes on the PC")
set(CPACK_PACKAGE_DESCRIPTION "Orvanta shows a simulated feature phone with a theme's pictures, layout and
wallpaper. orvanta-render draws any screen to a PNG file without a window; orvanta-theme
writes sample and starter themes and checks a theme.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY orvanta)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# The Chinese texts of the screens need a CJK face, Arial's stand-in the Latin ones.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-noto-cjk")
# Qt's own dialogs and buttons in the chosen language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
