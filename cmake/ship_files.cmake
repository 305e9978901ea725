# Copies the trees in SOURCES into GAME_DIR without touching what the player made or changed there.
#
# LEDGER_DIR keeps the checksum of each file as it was last shipped: a file that no longer matches its
# checksum is the player's.

cmake_minimum_required(VERSION 3.25)

function(ship source name)
    set(target "${GAME_DIR}/${name}")
    set(ledger "${LEDGER_DIR}/${name}.md5")
    file(MD5 "${source}" wanted)
    if(EXISTS "${target}")
        file(MD5 "${target}" present)
        set(shipped "")
        if(EXISTS "${ledger}")
            file(READ "${ledger}" shipped)
        endif()
        if(present STREQUAL wanted OR NOT present STREQUAL shipped)
            return()
        endif()
    endif()
    get_filename_component(folder "${target}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${source}" "${target}")
    file(WRITE "${ledger}" "${wanted}")
endfunction()

foreach(folder IN ITEMS autosave custom raytrace replay screenshots)
    file(MAKE_DIRECTORY "${GAME_DIR}/${folder}")
endforeach()

foreach(tree IN LISTS SOURCES)
    file(GLOB_RECURSE names RELATIVE "${tree}" "${tree}/*")
    foreach(name IN LISTS names)
        ship("${tree}/${name}" "${name}")
    endforeach()
endforeach()
