# cmake --install BUILD [--prefix PREFIX] installs the game: the program in bin/, its files in share/games/coloring-book/
# (where it looks for them first, see Platform::Application), and a desktop entry and an icon for the menus. The files
# are not put in share/coloring-book/, which under ~/.local is the player's data folder.

include(GNUInstallDirs)

install(TARGETS coloring-book RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(folder IN ITEMS fonts resources streaming site)
    install(DIRECTORY ${PROJECT_BINARY_DIR}/share/${folder} DESTINATION ${CMAKE_INSTALL_DATADIR}/games/coloring-book)
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/share/resources/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME coloring-book.png)

# The entry names the program by its full path, which is known only once the prefix is.
install(CODE "
    set(BINDIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/desktop/coloring-book.desktop.in\"
                   \"${PROJECT_BINARY_DIR}/install/coloring-book.desktop\" @ONLY)
    file(INSTALL \"${PROJECT_BINARY_DIR}/install/coloring-book.desktop\"
         DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
")
