# How every file of the project is compiled and linked.

option(CT_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(CT_FUZZ "Build the fuzz targets of tests/fuzz; implies CT_SANITIZE" OFF)
if(CT_FUZZ)
    set(CT_SANITIZE ON)
endif()
option(CT_PRECOMPILE_HEADERS "Precompile the standard headers; turn off to share one ccache between checkouts" ON)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_CXX_FLAGS_DEBUG "-gline-tables-only")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Contraction stays off so that prices and timers come out the same on every machine.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off
    "SHELL:-Xclang -fno-pch-timestamp")
# Debian 12's std::stable_sort calls a function that its own library marks as deprecated.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold)

if(CT_SANITIZE)
    add_compile_options(-O1 -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_compile_definitions(CT_SANITIZE)
    add_link_options(-fsanitize=address,undefined)
endif()
if(CT_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
