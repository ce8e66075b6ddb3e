# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The vortena developers

# `make package`: a Debian package of what `cmake --install` installs, under /usr,
# its dependencies worked out from the binaries by dpkg-shlibdeps.
# The one place the project's public identity is set. The Maintainer field and the
# changelog's signature take the maintainer; the AppStream id (the homepage's host
# reversed), the homepage and the screenshots' addresses take the homepage.
set(VORTENA_PACKAGE_MAINTAINER "vortena developers <maintainers@users.noreply.c-seed-da8c50bc.example>"
    CACHE STRING "The Maintainer field of the Debian package")
set(VORTENA_HOMEPAGE "" CACHE STRING "The project's web address, https://HOST[/PATH]; the README's screenshots are served under it")

set(VORTENA_APPSTREAM_ID vortena)
set(VORTENA_APPSTREAM_WEB "")
if(VORTENA_HOMEPAGE)
    if(NOT VORTENA_HOMEPAGE MATCHES "^https://([^/]+)(/.*)?$")
        message(FATAL_ERROR "VORTENA_HOMEPAGE must be an https:// address: ${VORTENA_HOMEPAGE}")
    endif()
    string(REPLACE "." ";" host_parts ${CMAKE_MATCH_1})
    list(REVERSE host_parts)
    list(JOIN host_parts "." VORTENA_APPSTREAM_ID)
    string(REGEX REPLACE "/$" "" homepage ${VORTENA_HOMEPAGE})
    string(APPEND VORTENA_APPSTREAM_WEB "  <url type=\"homepage\">${homepage}</url>\n  <screenshots>\n")
    set(kind " type=\"default\"")
    foreach(shot topics question story teams-standings presenter)
        string(APPEND VORTENA_APPSTREAM_WEB "    <screenshot${kind}><image>${homepage}/docs/screenshots/${shot}.png</image></screenshot>\n")
        set(kind "")
    endforeach()
    string(APPEND VORTENA_APPSTREAM_WEB "  </screenshots>\n")
endif()
configure_file(${PROJECT_SOURCE_DIR}/src/resources/desktop/vortena.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/${VORTENA_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${VORTENA_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page, compressed as Debian's policy asks.
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/vortena.1.gz
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/docs/man/vortena.1 > ${PROJECT_BINARY_DIR}/vortena.1.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/man/vortena.1 VERBATIM)
add_custom_target(vortena_manual ALL DEPENDS ${PROJECT_BINARY_DIR}/vortena.1.gz)
install(FILES ${PROJECT_BINARY_DIR}/vortena.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Debian's documentation of a package: its copyright and its changelog, compressed
# without a time stamp, so the same sources make the same package.
set(package_doc ${CMAKE_INSTALL_DATADIR}/doc/vortena)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${PROJECT_BINARY_DIR}/changelog @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/changelog.gz
    COMMAND gzip -9n -c ${PROJECT_BINARY_DIR}/changelog > ${PROJECT_BINARY_DIR}/changelog.gz
    DEPENDS ${PROJECT_BINARY_DIR}/changelog VERBATIM)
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
