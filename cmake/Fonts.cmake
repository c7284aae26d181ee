# Copies the fonts from their Debian packages to share/fonts, where the programs look for them.
foreach(font Quicksand-Medium Quicksand-Bold DejaVuSans DejaVuSans-Bold MaterialIcons-Regular)
    find_file(FONT_${font} ${font}.ttf REQUIRED NO_DEFAULT_PATH
        PATHS /usr/share/fonts/truetype
        PATH_SUFFIXES quicksand dejavu material-design-icons-iconfont)
    configure_file(${FONT_${font}} ${PROJECT_BINARY_DIR}/share/fonts/${font}.ttf COPYONLY)
endforeach()
