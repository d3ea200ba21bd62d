# Installing and packaging. `cmake --install` lays out a tree that runs from wherever it is
# unpacked: bin/ridgeball finds its data in ../share/ridgeball (platform/core/DataRoot.h).
#   bin/ridgeball
#   share/ridgeball/           courses, strings, configuration, sound set, generated sounds
#   share/applications/        the desktop entry
#   share/metainfo/            the AppStream metainfo
#   share/icons/hicolor/NxN/   the icon, drawn by tools/icongen
#   share/man/man6/            the manual page, from the command line's option table
# `cpack -G DEB` in a Release build tree packages that tree (tools/package.sh).
include(GNUInstallDirs)

set(RB_APP_ID org.ridgeball.Ridgeball)
set(RB_HOMEPAGE "https://ridgeball.example.org" CACHE STRING "The game's home page, named by its metainfo and package")
set(RB_SCREENSHOT_URL "${RB_HOMEPAGE}/docs" CACHE STRING "Where the pictures of docs/ are published")
set(RB_DIST_DIR ${CMAKE_BINARY_DIR}/dist)

# The icon at every hicolor size.
set(RB_ICON_SIZES 16 22 24 32 48 64 128 256 512)
file(GLOB RB_ICONGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/icongen/*.cpp)
add_executable(icongen ${RB_ICONGEN_SOURCES})
target_include_directories(icongen PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(icongen PRIVATE PkgConfig::STB)
set(RB_ICON_FILES)
foreach(size IN LISTS RB_ICON_SIZES)
  list(APPEND RB_ICON_FILES ${RB_DIST_DIR}/icons/${size}x${size}/apps/${RB_APP_ID}.png)
endforeach()
add_custom_command(
  OUTPUT ${RB_ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:icongen> ${RB_DIST_DIR}/icons ${RB_APP_ID} ${RB_ICON_SIZES}
  DEPENDS icongen
  COMMENT "Drawing the game's icon"
  VERBATIM)

# The manual page, from the same option table as --help.
add_executable(manpage ${CMAKE_SOURCE_DIR}/tools/manpage.cpp ${CMAKE_SOURCE_DIR}/app/CommandLine.cpp)
target_link_libraries(manpage PRIVATE ridgeball_lib)
set(RB_MANPAGE ${RB_DIST_DIR}/ridgeball.6)
add_custom_command(
  OUTPUT ${RB_MANPAGE} ${RB_MANPAGE}.gz
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:manpage> ${CMAKE_SOURCE_DIR}/dist/ridgeball.6.in ${RB_MANPAGE} ${PROJECT_VERSION}
  COMMAND sh -c "gzip -9n -c '${RB_MANPAGE}' > '${RB_MANPAGE}.gz'"
  DEPENDS manpage ${CMAKE_SOURCE_DIR}/dist/ridgeball.6.in
  COMMENT "Writing the manual page"
  VERBATIM)
add_custom_target(dist_files ALL DEPENDS ${RB_ICON_FILES} ${RB_MANPAGE})

# The metainfo names the README's pictures listed in dist/screenshots.txt; each must exist.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/dist/screenshots.txt)
file(STRINGS ${CMAKE_SOURCE_DIR}/dist/screenshots.txt RB_SCREENSHOT_LINES REGEX "^[^#].*\\|")
set(RB_SCREENSHOTS "")
set(RB_SCREENSHOT_KIND " type=\"default\"")
foreach(line IN LISTS RB_SCREENSHOT_LINES)
  string(REGEX MATCH "^([^|]+)\\|(.+)$" _ "${line}")
  set(picture ${CMAKE_MATCH_1})
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/docs/${picture})
    message(FATAL_ERROR "dist/screenshots.txt names docs/${picture}, which does not exist")
  endif()
  string(APPEND RB_SCREENSHOTS "    <screenshot${RB_SCREENSHOT_KIND}>\n"
    "      <caption>${CMAKE_MATCH_2}</caption>\n"
    "      <image>${RB_SCREENSHOT_URL}/${picture}</image>\n"
    "    </screenshot>\n")
  set(RB_SCREENSHOT_KIND "")
endforeach()
string(STRIP "${RB_SCREENSHOTS}" RB_SCREENSHOTS)
string(PREPEND RB_SCREENSHOTS "    ")
configure_file(${CMAKE_SOURCE_DIR}/dist/${RB_APP_ID}.metainfo.xml.in ${RB_DIST_DIR}/${RB_APP_ID}.metainfo.xml @ONLY)

install(TARGETS ridgeball RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(RB_INSTALL_DATA ${CMAKE_INSTALL_DATADIR}/ridgeball)
# The default stored state under data/store is built into the binary; the courses' README is
# for course authors.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${RB_INSTALL_DATA}
  PATTERN store EXCLUDE
  PATTERN README.md EXCLUDE)
install(DIRECTORY ${RB_SOUNDS_DIR}/ DESTINATION ${RB_INSTALL_DATA}/sounds)
install(FILES ${CMAKE_SOURCE_DIR}/dist/${RB_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${RB_DIST_DIR}/${RB_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${RB_DIST_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${RB_MANPAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The Debian package: the libraries it links found by dpkg-shlibdeps, the font and the desktop
# helpers it runs named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ridgeball)
set(CPACK_PACKAGE_VENDOR "The Ridgeball developers")
set(CPACK_PACKAGE_CONTACT "The Ridgeball developers <ridgeball@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D ball-racing game down mountain courses")
set(CPACK_PACKAGE_DESCRIPTION "Roll a heavy ball down mountain courses, steer with the keys, a gamepad or
on-screen buttons, and race the clock for gold, silver and bronze. Between
races, spend the takings on upgrades, booster cards and new balls on a world
map of twenty courses.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${RB_HOMEPAGE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The OpenGL and EGL libraries are opened by libepoxy at run time, unseen by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libgl1, libegl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, libnotify-bin, xdg-utils")
include(CPack)

if(RB_TESTS)
  # The packaging checks: the desktop files validate, the manual page agrees with --help, the
  # data root is chosen and checked, and the package installs and races from a moved tree.
  file(GLOB RB_INSTALL_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/install/*.sh)
  foreach(install_test IN LISTS RB_INSTALL_TESTS)
    get_filename_component(install_test_name ${install_test} NAME_WE)
    add_test(NAME install.${install_test_name}
      COMMAND bash ${install_test} $<TARGET_FILE:ridgeball> ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
    set_tests_properties(install.${install_test_name} PROPERTIES
      ENVIRONMENT "SDL_VIDEODRIVER=offscreen;ALSOFT_DRIVERS=null;SDL_AUDIODRIVER=dummy")
  endforeach()
  # The data root's unit test calls the start-up check, which lives with main().
  if(TARGET test_install)
    target_sources(test_install PRIVATE ${CMAKE_SOURCE_DIR}/app/DataDir.cpp)
  endif()
endif()
