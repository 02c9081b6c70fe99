# Language level, warnings, floating-point rules and sanitizers, the same for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Tile formats store signed chars, and geometry must come out the same on every processor.
add_compile_options(-Wall -Wextra -fsigned-char -ffp-contract=off -fno-semantic-interposition)
if(ZARVO_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

if(ZARVO_SANITIZERS)
  add_compile_options(-fsanitize=${ZARVO_SANITIZERS} -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${ZARVO_SANITIZERS})
  if(ZARVO_SANITIZERS MATCHES "fuzzer-no-link")
    # The compiler cache does not read the list, so each version of it goes by a name of its own:
    # a change to it changes every command line, and everything is built again.
    set(ignorelist ${PROJECT_SOURCE_DIR}/fuzz/coverage-ignorelist.txt)
    file(MD5 ${ignorelist} ignorelist_digest)
    set(versioned_ignorelist ${PROJECT_BINARY_DIR}/coverage-ignorelist-${ignorelist_digest}.txt)
    configure_file(${ignorelist} ${versioned_ignorelist} COPYONLY)
    add_compile_options(-fsanitize-coverage-ignorelist=${versioned_ignorelist})
  endif()
endif()

find_program(ZARVO_CCACHE ccache)
if(ZARVO_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ZARVO_CCACHE})
endif()

include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld ZARVO_HAS_LLD)
if(ZARVO_HAS_LLD)
  add_link_options(-fuse-ld=lld)
endif()
