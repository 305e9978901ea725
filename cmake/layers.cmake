# zorvadin_layer(<folder> [USES <layer>...] [LIBRARIES <target>...])
#
# Makes the static library zv_<folder> of everything under src/<folder>, and records which layers it
# may include (those it uses, and theirs) for the test in check_layers.cmake.
function(zorvadin_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "USES;LIBRARIES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
    add_library(zv_${folder} STATIC ${sources})
    target_include_directories(zv_${folder} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(zv_${folder} PUBLIC ${layer_LIBRARIES})

    set(visible ${folder})
    foreach(lower IN LISTS layer_USES)
        target_link_libraries(zv_${folder} PUBLIC zv_${lower})
        get_target_property(below zv_${lower} ZORVADIN_VISIBLE_LAYERS)
        list(APPEND visible ${below})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set_target_properties(zv_${folder} PROPERTIES ZORVADIN_VISIBLE_LAYERS "${visible}")
endfunction()
