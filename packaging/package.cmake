# `make package`: a Debian package of what `cmake --install` installs, under /usr,
# its dependencies worked out from the binaries by dpkg-shlibdeps.
set(VORTENA_PACKAGE_MAINTAINER "vortena maintainers <maintainers@users.noreply.c-seed-da8c50bc.example>"
    CACHE STRING "The Maintainer field of the Debian package")

# Debian's documentation of a package: its copyright and its changelog, compressed
# without a time stamp, so the same sources make the same package.
set(package_doc ${CMAKE_INSTALL_DATADIR}/doc/vortena)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
    COMMAND gzip -9n -c ${CMAKE_CURRENT_LIST_DIR}/changelog > ${PROJECT_BINARY_DIR}/changelog.gz
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/changelog VERBATIM)
add_custom_target(vortena_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${package_doc})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vortena)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VORTENA_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs in Czech, and the fonts the show is laid out with.
# SVG and WebP pictures are read by image plugins that nothing links.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-core, libqt6svg6, qt6-image-formats-plugins")
# The summary is the Description's first line, this text the lines below it.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "quiz and story presenter for a projector")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A presenter picks a topic, then a numbered cube of it, which opens a
question with up to four answers, a theme or a narrated story. The quiz is
one text file; the show scales to the screen in full screen and is driven
by a keyboard or a presentation clicker. The user interface is in Czech.")
include(CPack)
