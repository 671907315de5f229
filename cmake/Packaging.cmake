# Installing and the Debian package (`make package`): the game in <prefix>/games, its resources in
# <prefix>/share/spotlight-sprint (where an installed game looks for them), a desktop entry,
# icons and screenshots the game renders itself, AppStream metainfo, a manual page, the copyright
# file and the changelog. The version is the project's.
set(SPOTLIGHT_APP_ID "org.spotlightsprint.SpotlightSprint")
set(SPOTLIGHT_SCREENSHOT_URL "https://spotlightsprint.org/screenshots/${PROJECT_VERSION}"
    CACHE STRING "Where a release publishes the screenshots that the metainfo names")
set(PACKAGE_ASSETS ${PROJECT_BINARY_DIR}/package-assets)

configure_file(packaging/${SPOTLIGHT_APP_ID}.metainfo.xml.in
               ${PACKAGE_ASSETS}/${SPOTLIGHT_APP_ID}.metainfo.xml @ONLY)
configure_file(packaging/changelog.in ${PACKAGE_ASSETS}/changelog @ONLY)

# What only the built game can make: its icon at every size and two screenshots (a window that
# nobody sees), and the compressed changelog and manual page (gzip -n: no time stamp inside).
set(SCREENSHOT_RUN ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
    $<TARGET_FILE:spotlight-sprint>)
add_custom_target(package-assets
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${PACKAGE_ASSETS}/icons ${PACKAGE_ASSETS}/screenshots
  COMMAND ${SCREENSHOT_RUN} --export-icon ${PACKAGE_ASSETS}/icons
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PACKAGE_ASSETS}/screenshots
  COMMAND ${SCREENSHOT_RUN} --data-dir ${PACKAGE_ASSETS}/profile --seed 3 --level 5 --autoplay
          --screenshot ${PACKAGE_ASSETS}/screenshots/race.png --at 14
  COMMAND ${SCREENSHOT_RUN} --data-dir ${PACKAGE_ASSETS}/profile --seed 3
          --screenshot ${PACKAGE_ASSETS}/screenshots/menu.png --at 1
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${PACKAGE_ASSETS}/profile
  COMMAND sh -c "gzip -n -9 -c '${PACKAGE_ASSETS}/changelog' > '${PACKAGE_ASSETS}/changelog.gz'"
  COMMAND sh -c "gzip -n -9 -c '${PROJECT_SOURCE_DIR}/packaging/spotlight-sprint.6' > '${PACKAGE_ASSETS}/spotlight-sprint.6.gz'"
  DEPENDS spotlight-sprint
  COMMENT "Rendering the icon and screenshots for the package"
  VERBATIM)

install(TARGETS spotlight-sprint RUNTIME DESTINATION games)
install(DIRECTORY resources/ DESTINATION share/spotlight-sprint
        PATTERN "README.md" EXCLUDE)
install(FILES packaging/${SPOTLIGHT_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${PACKAGE_ASSETS}/${SPOTLIGHT_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${PACKAGE_ASSETS}/icons/ DESTINATION share/icons OPTIONAL)
install(DIRECTORY ${PACKAGE_ASSETS}/screenshots/ DESTINATION share/doc/spotlight-sprint/screenshots
        OPTIONAL)
install(FILES ${PACKAGE_ASSETS}/spotlight-sprint.6.gz DESTINATION share/man/man6 OPTIONAL)
install(FILES packaging/copyright DESTINATION share/doc/spotlight-sprint)
install(FILES ${PACKAGE_ASSETS}/changelog.gz DESTINATION share/doc/spotlight-sprint OPTIONAL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME spotlight-sprint)
set(CPACK_PACKAGE_VENDOR "Spotlight Sprint developers")
set(CPACK_PACKAGE_CONTACT "Spotlight Sprint developers <developers@spotlightsprint.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "run while the watcher counts, freeze when it turns")
# The synopsis is the summary; these are the lines under it.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "A 3D racing game against four rivals: hold to run, steer sideways and let"
  "go to stop. At the far end a watcher counts and turns round with a"
  "spotlight; whoever it sees moving is knocked out and comes back at the last"
  "checkpoint. Hammers, blades, rolling trunks and water guns knock racers out"
  "too. Coins buy skins; a daily gift, a wheel of chance and ten languages come"
  "with it. Plays with a mouse, keyboard or gamepad.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://spotlightsprint.org")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Fonts are opened by path; the GL driver is loaded by libepoxy at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-droid-fallback, libgl1, libegl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-nanum, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
