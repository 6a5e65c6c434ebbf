# SPDX-License-Identifier: MIT
# The Windows packages: an installer, and a zip that holds zelvan.exe and its
# licence for those who run it from wherever they put it. Included by
# packaging.cmake.

set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_PACKAGE_FILE_NAME zelvan-${PROJECT_VERSION}-win64)
# zelvan.exe at the top of the zip, not in a folder named for the package.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)

# The licence, with Windows' line ends so that any Notepad shows its lines.
set(ZELVAN_LICENSE_TXT ${CMAKE_BINARY_DIR}/LICENSE.txt)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${ZELVAN_LICENSE_TXT} @ONLY NEWLINE_STYLE CRLF)
install(FILES ${ZELVAN_LICENSE_TXT} DESTINATION .)
set(CPACK_RESOURCE_FILE_LICENSE ${ZELVAN_LICENSE_TXT})

# The installer is our own script (NSIS.template.in beside this file), as
# CPack's stock one installs for all users only, under its own branding, and
# cannot start the program when it is done. These fill it in: the folder
# and the uninstall key "Zelvan", a Start-menu shortcut "Zelvan" to
# zelvan.exe, whose icon the entry among the installed apps shows too.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
set(CPACK_PACKAGE_INSTALL_DIRECTORY Zelvan)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Zelvan)
set(CPACK_NSIS_PACKAGE_NAME Zelvan)
set(CPACK_NSIS_INSTALLED_ICON_NAME zelvan.exe)
set(CPACK_NSIS_MUI_ICON ${ZELVAN_ICO})
set(CPACK_NSIS_MUI_UNIICON ${ZELVAN_ICO})
set(CPACK_NSIS_URL_INFO_ABOUT ${CPACK_PACKAGE_HOMEPAGE_URL})
set(CPACK_ZELVAN_COPYRIGHT ${ZELVAN_COPYRIGHT})
