# SPDX-License-Identifier: MIT
# The Windows tests: the core's unit tests under Wine, through the emulator the
# toolchain names. Every test here shares one warm Wine server in the build
# tree's prefix, started first and stopped last.
add_test(NAME wine.Start COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wine/server.sh start
  ${ZELVAN_WINESERVER} ${ZELVAN_WINE} ${ZELVAN_WINEPREFIX})
add_test(NAME wine.Stop COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wine/server.sh stop
  ${ZELVAN_WINESERVER} ${ZELVAN_WINE} ${ZELVAN_WINEPREFIX})
set_tests_properties(wine.Start PROPERTIES FIXTURES_SETUP wine TIMEOUT 120 LABELS wine)
set_tests_properties(wine.Stop PROPERTIES FIXTURES_CLEANUP wine LABELS wine)

# GCC 12 at -O3 takes std::string's inlined copies in the tests for
# overlapping memcpy calls (GCC bug 105329): a false alarm.
target_compile_options(unit_tests PRIVATE -Wno-restrict)
gtest_discover_tests(unit_tests DISCOVERY_TIMEOUT 120 DISCOVERY_MODE PRE_TEST
  TEST_LIST zelvan_unit_tests PROPERTIES FIXTURES_REQUIRED wine LABELS unit)
# They run under Wine too. gtest_discover_tests makes a list of labels into
# separate words, so the second label is set once they are discovered, from a
# file that ctest reads after their list.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/unit_tests_labels.cmake
  "if(zelvan_unit_tests)\n  set_tests_properties(\${zelvan_unit_tests} PROPERTIES LABELS \"unit;wine\")\nendif()\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/unit_tests_labels.cmake)

# The executable as it ships: one file that needs no DLL but the system's.
add_test(NAME build.ImportsSystemDllsOnly
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wine/imports.sh ${CMAKE_OBJDUMP} $<TARGET_FILE:zelvan>)
set_tests_properties(build.ImportsSystemDllsOnly PROPERTIES LABELS build)
# And nothing that Windows 7 SP1 lacks: the newer functions are looked up at run time.
add_test(NAME build.ImportsNothingNewerThanWindows7
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wine/windows7.sh ${CMAKE_CXX_COMPILER} ${CMAKE_OBJDUMP}
    $<TARGET_FILE:zelvan>)
set_tests_properties(build.ImportsNothingNewerThanWindows7 PROPERTIES LABELS build)

# Marked Terminal-Server aware: on a Remote Desktop server GetWindowsDirectoryA
# then gives the real Windows folder, where TaDa.wav is, not a private copy.
add_test(NAME build.TerminalServerAware COMMAND ${CMAKE_OBJDUMP} -p $<TARGET_FILE:zelvan>)
set_tests_properties(build.TerminalServerAware PROPERTIES LABELS build
  PASS_REGULAR_EXPRESSION "DllCharacteristics[^\n]*\n([ \t]+[A-Z_]+\n)*[ \t]+TERMINAL_SERVICE_AWARE\n")

# The packages, made here as a user would make them.
add_test(NAME package.InstallsAndUninstalls
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wine/installer.sh ${CMAKE_BINARY_DIR} ${CMAKE_CPACK_COMMAND}
    ${ZELVAN_WINE} ${ZELVAN_WINEPREFIX})
add_test(NAME package.ZipHoldsTheExecutableAndLicence
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wine/zip.sh ${CMAKE_BINARY_DIR} ${CMAKE_CPACK_COMMAND})
set_tests_properties(package.InstallsAndUninstalls PROPERTIES
  FIXTURES_REQUIRED wine RESOURCE_LOCK cpack TIMEOUT 120 LABELS "package;wine")
set_tests_properties(package.ZipHoldsTheExecutableAndLicence PROPERTIES RESOURCE_LOCK cpack LABELS package)
# The installer's pages as a user sees them, and what it does while Zelvan runs.
add_test(NAME e2e.SetupPages COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wine/setup_pages.sh
  ${ZELVAN_WINE} ${ZELVAN_WINESERVER} $<TARGET_FILE:zelvan_driver> ${CMAKE_BINARY_DIR} ${CMAKE_CPACK_COMMAND})
set_tests_properties(e2e.SetupPages PROPERTIES TIMEOUT 180 LABELS "e2e;package;wine")

# The test driver: reads and presses the program's windows from beside it.
add_executable(zelvan_driver wine/driver.cpp)
target_link_libraries(zelvan_driver PRIVATE user32 version zelvan_warnings)
target_compile_definitions(zelvan_driver PRIVATE UNICODE _UNICODE)
target_link_options(zelvan_driver PRIVATE -municode)
set_target_properties(zelvan_driver PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

# zelvan.exe under Wine on a private Xvfb with openbox, each test in a new
# prefix of its own.
foreach(dpi 96 144)
  add_test(NAME e2e.Window.${dpi}dpi COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wine/window.sh
    ${ZELVAN_WINE} ${ZELVAN_WINESERVER} $<TARGET_FILE:zelvan> $<TARGET_FILE:zelvan_driver> ${dpi})
  set_tests_properties(e2e.Window.${dpi}dpi PROPERTIES TIMEOUT 120 LABELS "e2e;wine")
  add_test(NAME e2e.Laps.${dpi}dpi COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wine/laps.sh
    ${ZELVAN_WINE} ${ZELVAN_WINESERVER} $<TARGET_FILE:zelvan> $<TARGET_FILE:zelvan_driver> ${dpi})
  set_tests_properties(e2e.Laps.${dpi}dpi PROPERTIES TIMEOUT 120 LABELS "e2e;wine")
endforeach()

add_test(NAME build.VersionResource COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wine/version.sh
  ${ZELVAN_WINE} ${ZELVAN_WINEPREFIX} $<TARGET_FILE:zelvan_driver> $<TARGET_FILE:zelvan> ${PROJECT_VERSION}
  ${PROJECT_SOURCE_DIR}/LICENSE)
set_tests_properties(build.VersionResource PROPERTIES FIXTURES_REQUIRED wine LABELS "build;wine")
foreach(chime missing present)
  add_test(NAME e2e.Alarm.chime-${chime} COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wine/alarm.sh
    ${ZELVAN_WINE} ${ZELVAN_WINESERVER} $<TARGET_FILE:zelvan> $<TARGET_FILE:zelvan_driver> ${chime})
  set_tests_properties(e2e.Alarm.chime-${chime} PROPERTIES TIMEOUT 180 LABELS "e2e;wine")
endforeach()

# The system's message font and colours in the program's windows, made in the
# test's own process (a font cannot be read from another), at 100 % and 150 %.
add_executable(zelvan_systemlook_test wine/systemlook_test.cpp)
target_link_libraries(zelvan_systemlook_test PRIVATE zelvan_win32 GTest::gtest zelvan_warnings)
set_target_properties(zelvan_systemlook_test PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
foreach(dpi 96 144)
  add_test(NAME gui.SystemLook.${dpi}dpi COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wine/systemlook.sh
    ${ZELVAN_WINE} ${ZELVAN_WINESERVER} $<TARGET_FILE:zelvan_systemlook_test> ${dpi})
  set_tests_properties(gui.SystemLook.${dpi}dpi PROPERTIES TIMEOUT 120 LABELS "gui;wine")
endforeach()

# The readout on the screen reads on its face, with the default colours and
# with High Contrast Black's.
foreach(scheme default high-contrast-black)
  add_test(NAME e2e.ReadoutContrast.${scheme} COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wine/contrast.sh
    ${ZELVAN_WINE} ${ZELVAN_WINESERVER} $<TARGET_FILE:zelvan> $<TARGET_FILE:zelvan_driver> 96 ${scheme})
  set_tests_properties(e2e.ReadoutContrast.${scheme} PROPERTIES TIMEOUT 120 LABELS "e2e;wine")
endforeach()
add_test(NAME e2e.AlarmNotice COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wine/notice.sh
  ${ZELVAN_WINE} ${ZELVAN_WINESERVER} $<TARGET_FILE:zelvan> $<TARGET_FILE:zelvan_driver>)
# Alone: under the load of the other tests the click on the icon came too
# late for openbox to hand the warning the focus (seen twice in a full run).
set_tests_properties(e2e.AlarmNotice PROPERTIES TIMEOUT 180 LABELS "e2e;wine" RUN_SERIAL ON)
# The Win32 front end in-process: its windows with their real controls,
# driven with the messages the system sends and read as a user and a screen
# reader see them. They run on Wine's null display driver, in a prefix of
# their own kept warm as the shared one is.
add_executable(win32_tests win32/harness.cpp win32/harness.h win32/form1_test.cpp)
target_link_libraries(win32_tests PRIVATE zelvan_win32 GTest::gtest_main zelvan_warnings)
target_compile_options(win32_tests PRIVATE -Wno-restrict)
set(ZELVAN_HEADLESS_PREFIX ${CMAKE_BINARY_DIR}/wineprefix-headless)
set_target_properties(win32_tests PROPERTIES CROSSCOMPILING_EMULATOR
  "${CMAKE_CURRENT_SOURCE_DIR}/wine/run.sh;${ZELVAN_HEADLESS_PREFIX};${ZELVAN_WINE}")
add_test(NAME wine.StartHeadless COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wine/headless.sh start
  ${ZELVAN_WINESERVER} ${ZELVAN_WINE} ${ZELVAN_HEADLESS_PREFIX})
add_test(NAME wine.StopHeadless COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wine/headless.sh stop
  ${ZELVAN_WINESERVER} ${ZELVAN_WINE} ${ZELVAN_HEADLESS_PREFIX})
set_tests_properties(wine.StartHeadless PROPERTIES FIXTURES_SETUP headless TIMEOUT 120 LABELS wine)
set_tests_properties(wine.StopHeadless PROPERTIES FIXTURES_CLEANUP headless LABELS wine)
gtest_discover_tests(win32_tests DISCOVERY_TIMEOUT 120 DISCOVERY_MODE PRE_TEST TEST_PREFIX win32.
  TEST_LIST zelvan_win32_tests
  # One at a time: a desktop has one foreground window and one clipboard.
  PROPERTIES FIXTURES_REQUIRED headless RESOURCE_LOCK headless-desktop TIMEOUT 60 LABELS gui)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/win32_tests_labels.cmake
  "if(zelvan_win32_tests)\n  set_tests_properties(\${zelvan_win32_tests} PROPERTIES LABELS \"gui;wine\")\nendif()\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/win32_tests_labels.cmake)
