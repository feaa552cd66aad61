# Adds every .cpp below the given folders to a target, so that a new file needs no entry here.
function(ct_add_folders target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/(app|playtest|devserver)/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
    if(CT_PRECOMPILE_HEADERS)
        target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
    endif()
endfunction()

# A layer of the game. Components register themselves and nothing else refers to them, so whoever
# links a layer gets all of its object files, not only those that a linker would pick from an archive.
function(ct_add_layer target)
    add_library(${target} OBJECT)
    ct_add_folders(${target} ${ARGN})
    target_sources(${target} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${target}>>)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()
