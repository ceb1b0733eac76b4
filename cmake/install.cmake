# Installation where Debian expects things, and a .deb built by CPack.
include(GNUInstallDirs)

install(TARGETS zavevu RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The desktop entry carries the versions of CMakeLists.txt.
configure_file(packaging/zavevu.desktop.in ${CMAKE_CURRENT_BINARY_DIR}/zavevu.desktop @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zavevu.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/zavevu.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES resources/icons/ball.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME zavevu.svg)

# The ball icon at the standard sizes, drawn from its SVG at build time.
add_subdirectory(tools/svg2png)
set(icon_pngs)
foreach(size 16 22 24 32 48 64 128 256)
  set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/zavevu.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:svg2png> ${size} ${size} ${png} ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/ball.svg
    DEPENDS svg2png ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/ball.svg
    VERBATIM)
  list(APPEND icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(zavevu_icons ALL DEPENDS ${icon_pngs})

set(CPACK_PACKAGE_CONTACT "Irval Teskev <zavevu@irvalteskev.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Consulta de los Mundiales de fútbol desde 1930")

# The manual page, made from the program's own --help, and the changelog of
# releases; both compressed as Debian wants them, without the name and time
# that gzip would otherwise store, so every build of a release is the same.
set(docs ${CMAKE_CURRENT_BINARY_DIR}/docs)
set(manpage ${docs}/zavevu.1)
add_custom_command(OUTPUT ${manpage}.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${docs}
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/packaging/manpage.sh $<TARGET_FILE:zavevu>
          ${CPACK_PACKAGE_DESCRIPTION_SUMMARY} ${CPACK_PACKAGE_CONTACT}
          ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog ${manpage}
  COMMAND gzip -9nf ${manpage}
  DEPENDS zavevu packaging/manpage.sh packaging/manpage.awk packaging/changelog
  VERBATIM)
add_custom_command(OUTPUT ${docs}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog ${docs}/changelog
  COMMAND gzip -9nf ${docs}/changelog
  DEPENDS packaging/changelog
  VERBATIM)
add_custom_target(zavevu_docs ALL DEPENDS ${manpage}.gz ${docs}/changelog.gz)
install(FILES ${manpage}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${docs}/changelog.gz packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME zavevu)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Irval Teskev")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_CURRENT_SOURCE_DIR}/packaging/description)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Beyond the libraries the program links: the platform plugins Qt loads at
# run time, and Qt SVG's image-format plug-in (with Qt SVG itself), through
# which the program draws a picture from its source the first time a size is
# asked that was not drawn at build time. The fonts the windows are drawn
# with are in the program (cmake/fonts.cmake): no font package is asked for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6 (>= 6.4)")
# The Wayland platform plug-in, which Qt's own package leaves out: without it
# a Wayland desktop runs the program through XWayland, blurred when the
# desktop scales. Installed with the program unless recommendations are
# turned off, as Debian's Qt applications have it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
