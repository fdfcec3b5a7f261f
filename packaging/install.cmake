# SPDX-License-Identifier: GPL-3.0-or-later
# Installing, for any prefix: the game in games/, its data (made by the content tool straight
# into the install tree, the same bytes as bin/ of the source tree) in share/games/rallodex/,
# a desktop entry, the icon in the sizes software centres ask for, the AppStream metainfo,
# the manual page, the copyright file and the changelog. The installed game finds its data
# from its own folder and writes only in the player's folder.
# `cpack -G DEB` in the build folder makes rallodex_<version>_<arch>.deb for /usr from it.
include(GNUInstallDirs)
# An install or cpack takes what the build made, without building every target first: the
# tests and tools are not installed, and building them would double the package's time.
# Build first (scripts/setup builds what is installed).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(packaging ${CMAKE_CURRENT_LIST_DIR})
set(made ${CMAKE_BINARY_DIR}/packaging)
set(appId org.example.rallodex)

install(TARGETS rallodex RUNTIME DESTINATION ${RALLODEX_PROGRAM_DIR})
install(CODE "
    set(data \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${RALLODEX_DATA_DIR}\")
    message(STATUS \"Making the game data in \${data}\")
    execute_process(COMMAND \"$<TARGET_FILE:rallodex-content>\" \"\${data}\" RESULT_VARIABLE made OUTPUT_QUIET)
    if(NOT made EQUAL 0)
        message(FATAL_ERROR \"the content tool could not make the game data in \${data}\")
    endif()
    file(REMOVE \"\${data}/.content-stamp\")
")

# The manual page (with the project's version) and the changelog ship compressed, without a
# time stamp, so every build makes the same bytes. The icon's bitmaps are drawn from its SVG.
find_program(GZIP gzip REQUIRED)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
configure_file(${packaging}/rallodex.6.in ${made}/rallodex.6 @ONLY)
set(madeFiles ${made}/rallodex.6.gz ${made}/changelog.gz)
foreach(source ${made}/rallodex.6 ${packaging}/changelog)
    get_filename_component(name ${source} NAME)
    add_custom_command(OUTPUT ${made}/${name}.gz
        COMMAND ${GZIP} -9nc ${source} > ${made}/${name}.gz
        DEPENDS ${source} VERBATIM)
endforeach()
set(iconSizes 64 128 256)
foreach(size ${iconSizes})
    add_custom_command(OUTPUT ${made}/icon-${size}.png
        COMMAND ${CMAKE_COMMAND} -E make_directory ${made}
        COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${made}/icon-${size}.png ${packaging}/rallodex.svg
        DEPENDS ${packaging}/rallodex.svg VERBATIM)
    list(APPEND madeFiles ${made}/icon-${size}.png)
    install(FILES ${made}/icon-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME rallodex.png)
endforeach()
add_custom_target(packaging_files ALL DEPENDS ${madeFiles})

install(FILES ${packaging}/rallodex.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging}/rallodex.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${packaging}/${appId}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${made}/rallodex.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${packaging}/copyright ${made}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/rallodex)

set(CPACK_PACKAGE_NAME rallodex)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "time trial of a rally car on a mountain stage")
set(CPACK_PACKAGE_DESCRIPTION "Rallodex is a single-player 3D rally game against the clock: a physically
simulated car on a mountain stage of checkpoints passed in order, from the
start line to the finish arch. The best five times are kept, and the best run
comes back as a ghost car to race against, with the gap to it shown at every
checkpoint. Pace notes call the bends ahead, and a map shows the course.
It plays full screen or in a window, with the keyboard or a gamepad.")
set(CPACK_PACKAGE_CONTACT "Rallodex developers <rallodex@example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# The font is opened by path and the software renderer loaded by libGL, so the library scan
# cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)
