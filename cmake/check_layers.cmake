# Fails when a file of one layer includes a layer that it may not see, or a library that belongs higher up.
#
#   cmake -DFOLDER=src/game -DVISIBLE=game,platform,base -P check_layers.cmake

cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" visible "${VISIBLE}")
get_filename_component(layer "${FOLDER}" NAME)

set(window_headers "SDL|GL/")
set(forbidden_in_base "${window_headers}|ode/|curl/")
set(forbidden_in_platform "${window_headers}")
set(forbidden_in_game "${window_headers}|curl/")
set(forbidden_in_net "${window_headers}")
set(forbidden ${forbidden_in_${layer}})
if(NOT layer STREQUAL "platform")
    list(APPEND forbidden "sys/socket|X11/")
endif()
if(NOT layer STREQUAL "script")
    list(APPEND forbidden "lua|lauxlib")
endif()
if(NOT layer STREQUAL "gui")
    list(APPEND forbidden "guichan")
endif()
list(JOIN forbidden "|" forbidden)

file(GLOB_RECURSE files "${FOLDER}/*.h" "${FOLDER}/*.cpp")
foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^#include ")
    foreach(line IN LISTS includes)
        if(line MATCHES "^#include \"([^/\"]+)" AND NOT CMAKE_MATCH_1 IN_LIST visible)
            message(SEND_ERROR "${file}: ${line} is not in ${layer} or a layer below it")
        elseif(line MATCHES "^#include <(${forbidden})")
            message(SEND_ERROR "${file}: ${line} does not belong in ${layer}")
        endif()
    endforeach()
endforeach()
