# Installation and the Debian package.
#
#   cmake --install BUILD [--prefix DIR]     the game under DIR, launcher in DIR/bin
#   cpack --config BUILD/CPackConfig.cmake   BUILD/drumash_VERSION_ARCH.deb, launcher in /usr/games
#
# The game reads its pictures, sounds and font from the working folder, so
# the installed program is started by a launcher that changes to the data
# folder first. Only the game is installed: no tests, no tools.
include(GNUInstallDirs)

set(DRUMASH_GAME_DIR ${CMAKE_INSTALL_LIBEXECDIR}/drumash)
set(DRUMASH_DATA_DIR ${CMAKE_INSTALL_DATADIR}/drumash/data)
# Debian keeps games' programs in /usr/games; a player's own prefix (such as
# ~/.local) has no games folder on the PATH, so there the launcher goes to bin.
set(DRUMASH_PACKAGE_LAUNCHER_DIR games)

install(TARGETS drumash RUNTIME DESTINATION ${DRUMASH_GAME_DIR} COMPONENT game)
install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/data/ DESTINATION ${DRUMASH_DATA_DIR} COMPONENT game)

# The launcher finds the game and its data relative to itself, so any
# prefix works. bin and games sit side by side, so one launcher serves both.
file(RELATIVE_PATH LAUNCHER_TO_GAME /${CMAKE_INSTALL_BINDIR} /${DRUMASH_GAME_DIR}/drumash)
file(RELATIVE_PATH LAUNCHER_TO_DATA /${CMAKE_INSTALL_BINDIR} /${DRUMASH_DATA_DIR})
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/packaging/launcher.sh.in
               ${CMAKE_CURRENT_BINARY_DIR}/packaging/drumash @ONLY)
install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/packaging/drumash
        DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT player_launcher)
install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/packaging/drumash
        DESTINATION ${DRUMASH_PACKAGE_LAUNCHER_DIR} COMPONENT package_launcher EXCLUDE_FROM_ALL)

# The manual page and the changelog are installed compressed, as Debian
# wants them; -n leaves out the name and time, so the bytes depend only on
# the text. The game depends on them so that building just the game (as
# scripts/play does) leaves an installable tree.
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/packaging/drumash.6.in
               ${CMAKE_CURRENT_BINARY_DIR}/packaging/drumash.6 @ONLY)
set(DRUMASH_COMPRESSED_DOCS)
foreach(doc ${CMAKE_CURRENT_BINARY_DIR}/packaging/drumash.6 ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog)
  get_filename_component(name ${doc} NAME)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/packaging/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
                     COMMAND gzip -9 -n -c ${doc} > ${compressed}
                     DEPENDS ${doc} VERBATIM)
  list(APPEND DRUMASH_COMPRESSED_DOCS ${compressed})
endforeach()
add_custom_target(drumash_docs DEPENDS ${DRUMASH_COMPRESSED_DOCS})
add_dependencies(drumash drumash_docs)

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/drumash.6.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/copyright
              ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT game)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/drumash.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
foreach(size 16 32 48 64 128 256)
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/icon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME drumash.png COMPONENT game)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME drumash)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ZORVAN PELTIK DRUMASH developers")
set(CPACK_PACKAGE_CONTACT "ZORVAN PELTIK DRUMASH developers <developers@drumash.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-player one-keyboard fighting game")
set(CPACK_PACKAGE_DESCRIPTION
"ZORVAN PELTIK DRUMASH is a fighting game for two people at one keyboard.
Player 1 (red) uses A, D, W and S, player 2 (blue) the arrow keys. Twelve
characters fight on a row of cells with a weak, a strong and a special
attack; the first to five round wins takes the match. Start it with
-window to play in a window instead of full screen.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# One package holding the game and the /usr/games launcher, not the bin one.
set(CPACK_COMPONENTS_ALL game package_launcher)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# dpkg-shlibdeps reads the package names and least versions of every
# library the game links (SDL2 and its mixer and ttf parts, ENet, the C and
# C++ run-times, Xlib) from the binary; without it, name them here. The game
# decodes its pictures itself: SDL_image writes the tools' screenshots only.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libsdl2-2.0-0, libsdl2-mixer-2.0-0, libsdl2-ttf-2.0-0, libenet7, libx11-6")
endif()
include(CPack)
