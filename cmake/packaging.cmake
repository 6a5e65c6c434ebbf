# SPDX-License-Identifier: MIT
# Packages made from the install rules, in the build tree: `cpack -G DEB` on
# Linux; `cpack -G NSIS` and `cpack -G ZIP` on Windows.

set(ZELVAN_PACKAGE_CONTACT "The Zelvan developers <zelvan@example.org>"
    CACHE STRING "Maintainer named in the packages")

set(CPACK_PACKAGE_NAME zelvan)
set(CPACK_PACKAGE_VENDOR ${ZELVAN_VENDOR})
set(CPACK_PACKAGE_CONTACT ${ZELVAN_PACKAGE_CONTACT})
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/zelvan/zelvan)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "stopwatch with an analog dial and an alarm")
set(CPACK_PACKAGE_DESCRIPTION
    "Zelvan shows an analog dial with a second hand and a minute hand, a large\n"
    "hours:minutes:seconds readout and one button that starts, stops and\n"
    "continues the count. An alarm rings a chime after 1 to 60 minutes of\n"
    "running time.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
# Symbols stay in the build tree; a Debug build still makes a small package.
set(CPACK_STRIP_FILES ON)

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/packaging_windows.cmake)
  include(CPack)
  return()
endif()

set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# dpkg-shlibdeps finds the libraries (Qt, the C++ runtime) of the program and
# of its sound module in lib/zelvan; the readout's font and Qt's Wayland
# platform plugin, loaded at run time, are no linked libraries, so they are
# named here. Without the plugin a Wayland session runs the program through
# XWayland, if at all.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-wayland")

# CPack writes postinst and postrm scripts that run ldconfig when a shared
# object lies in a folder under /usr/lib, as the sound module does; it is
# private, loaded by its path, and no library for the linker to find. CPack
# leaves the scripts out where the package names its own: these names lead
# to no file, so the package has no maintainer scripts at all.
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_BINARY_DIR}/no-maintainer-scripts/postinst
    ${CMAKE_BINARY_DIR}/no-maintainer-scripts/postrm)

# What Debian asks of a package besides the program, in the build tree where
# an install puts it: the copyright in its machine-readable form, with the
# licence's text; the changelog, named as for a package made by the program's
# own makers (a "native" one); the manual page. The last two are compressed
# as Debian does (gzip -9n).
set(ZELVAN_DOC_DIR ${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_DOCDIR})
file(READ ${PROJECT_SOURCE_DIR}/LICENSE ZELVAN_LICENSE_TEXT)
string(REGEX REPLACE "^.*\nCopyright \\(c\\) [^\n]*\n\n" "" ZELVAN_LICENSE_TERMS "${ZELVAN_LICENSE_TEXT}")
string(REGEX REPLACE "\n+$" "" ZELVAN_LICENSE_TERMS "${ZELVAN_LICENSE_TERMS}")
string(REPLACE "\n\n" "\n.\n" ZELVAN_LICENSE_TERMS "${ZELVAN_LICENSE_TERMS}")
string(REPLACE "\n" "\n " ZELVAN_LICENSE_TERMS " ${ZELVAN_LICENSE_TERMS}")
string(REPLACE "Copyright (c) " "" ZELVAN_COPYRIGHT_HOLDER "${ZELVAN_COPYRIGHT}")
file(CONFIGURE OUTPUT ${ZELVAN_DOC_DIR}/copyright @ONLY CONTENT
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: zelvan
Upstream-Contact: @ZELVAN_PACKAGE_CONTACT@
Source: @CPACK_PACKAGE_HOMEPAGE_URL@

Files: *
Copyright: @ZELVAN_COPYRIGHT_HOLDER@
License: Expat
@ZELVAN_LICENSE_TERMS@
")
file(CONFIGURE OUTPUT ${ZELVAN_DOC_DIR}/changelog @ONLY CONTENT
"zelvan (@PROJECT_VERSION@) unstable; urgency=medium

  * Zelvan @PROJECT_VERSION@: a stopwatch with an analog dial, a readout and
    an alarm of 1 to 60 minutes.

 -- @ZELVAN_PACKAGE_CONTACT@  Sun, 13 Dec 2026 12:00:00 +0000
")
set(ZELVAN_MAN_DIR ${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_MANDIR}/man1)
configure_file(${PROJECT_SOURCE_DIR}/data/zelvan.1.in ${ZELVAN_MAN_DIR}/zelvan.1 @ONLY)
add_custom_command(
  OUTPUT ${ZELVAN_DOC_DIR}/changelog.gz ${ZELVAN_MAN_DIR}/zelvan.1.gz
  COMMAND gzip -9nkf ${ZELVAN_DOC_DIR}/changelog ${ZELVAN_MAN_DIR}/zelvan.1
  DEPENDS ${ZELVAN_DOC_DIR}/changelog ${ZELVAN_MAN_DIR}/zelvan.1
  COMMENT "Compressing the changelog and the manual page"
  VERBATIM)
add_custom_target(zelvan_docs ALL DEPENDS ${ZELVAN_DOC_DIR}/changelog.gz ${ZELVAN_MAN_DIR}/zelvan.1.gz)
install(FILES ${ZELVAN_DOC_DIR}/copyright ${ZELVAN_DOC_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${ZELVAN_MAN_DIR}/zelvan.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

include(CPack)
