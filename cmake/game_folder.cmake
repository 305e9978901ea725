# Assembles the game folder around the executable: shipped files, generated files and fonts.

# Files that the build makes or collects, laid out like the game folder.
set(ZORVADIN_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")

# Copies an installed font under the names by which the game opens it, with its package's licence.
function(zorvadin_font file package)
    find_file(font_path "${file}" PATHS /usr/share/fonts NO_DEFAULT_PATH NO_CACHE REQUIRED)
    set(fonts "${ZORVADIN_GENERATED_DIR}/data/fonts")
    foreach(name IN LISTS ARGN)
        configure_file("${font_path}" "${fonts}/${name}" COPYONLY)
    endforeach()
    set(licence "/usr/share/doc/${package}/copyright")
    if(EXISTS "${licence}")
        configure_file("${licence}" "${fonts}/${package}-licence.txt" COPYONLY)
    endif()
endfunction()

zorvadin_font(opentype/league-spartan/LeagueSpartan-Bold.otf fonts-league-spartan zorvadin.ttf misc.ttf)
zorvadin_font(truetype/liberation2/LiberationSans-Regular.ttf fonts-liberation2 ascii.ttf)

add_custom_target(game_folder ALL
    COMMAND "${CMAKE_COMMAND}"
        "-DSOURCES=${PROJECT_SOURCE_DIR}/assets$<SEMICOLON>${ZORVADIN_GENERATED_DIR}"
        "-DGAME_DIR=${ZORVADIN_GAME_DIR}"
        "-DLEDGER_DIR=${CMAKE_BINARY_DIR}/shipped"
        -P "${PROJECT_SOURCE_DIR}/cmake/ship_files.cmake"
    COMMENT "Assembling the game folder"
    VERBATIM)
add_dependencies(zorvadin game_folder)
