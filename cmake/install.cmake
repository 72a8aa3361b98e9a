# Installation and the Debian package.
#
#   cmake --install BUILD [--prefix DIR]     the game under DIR
#   cpack --config BUILD/CPackConfig.cmake   BUILD/drumash_VERSION_ARCH.deb
#
# The game reads its pictures, sounds and font from the working folder, so
# the installed program is started by a launcher, bin/drumash, that changes
# to the data folder first. Only the game is installed: no tests, no tools.
include(GNUInstallDirs)

set(DRUMASH_GAME_DIR ${CMAKE_INSTALL_LIBEXECDIR}/drumash)
set(DRUMASH_DATA_DIR ${CMAKE_INSTALL_DATADIR}/drumash/data)

install(TARGETS drumash RUNTIME DESTINATION ${DRUMASH_GAME_DIR})
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/data/ DESTINATION ${DRUMASH_DATA_DIR})

# The launcher finds the game and its data relative to itself, so any
# prefix works, the package's /usr included.
file(RELATIVE_PATH LAUNCHER_TO_GAME /${CMAKE_INSTALL_BINDIR} /${DRUMASH_GAME_DIR}/drumash)
file(RELATIVE_PATH LAUNCHER_TO_DATA /${CMAKE_INSTALL_BINDIR} /${DRUMASH_DATA_DIR})
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/packaging/launcher.sh.in
               ${CMAKE_CURRENT_BINARY_DIR}/packaging/drumash @ONLY)
install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/packaging/drumash DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/drumash.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 32 48 64 128 256)
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/icon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME drumash.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME drumash)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ZORVAN PELTIK DRUMASH developers")
set(CPACK_PACKAGE_CONTACT "ZORVAN PELTIK DRUMASH developers <drumash@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-player one-keyboard fighting game")
set(CPACK_PACKAGE_DESCRIPTION
"ZORVAN PELTIK DRUMASH is a fighting game for two people at one keyboard.
Player 1 (red) uses A, D, W and S, player 2 (blue) the arrow keys. Twelve
characters fight on a row of cells with a weak, a strong and a special
attack; the first to five round wins takes the match. Start it with
-window to play in a window instead of full screen.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# dpkg-shlibdeps reads the package names and least versions of every
# library the game links (SDL2 and its image, mixer and ttf parts, and the C
# and C++ run-times, Xlib) from the binary; without it, name them here.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libsdl2-2.0-0, libsdl2-image-2.0-0, libsdl2-mixer-2.0-0, libsdl2-ttf-2.0-0, libx11-6")
endif()
include(CPack)
