# Compiles through ccache when it is installed, so that a second build of the
# same sources hits the cache even from another folder (a fresh clone on CI).
# The scripts set CCACHE_BASEDIR to the checkout, which turns absolute paths on
# the command line into relative ones; what remains is handled here.
find_program(CCACHE_PROGRAM ccache)
if(NOT CCACHE_PROGRAM)
  return()
endif()
set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})

# Debug info, __FILE__ (test assertions, Qt's log context) and the unity batches,
# which include each source by its absolute path, name files relative to the
# checkout. ccache then neither hashes the working folder nor sees a path that
# differs between clones. Debuggers find the sources from the checkout's root.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.)

# Qt's test library defines the test's source and build folders as absolute
# paths for QFINDTESTDATA, which no test here uses; each would make every test
# object differ between clones.
function(ledrix_drop_absolute_test_paths)
  if(NOT TARGET Qt6::Test)
    return()
  endif()
  get_target_property(definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
  list(FILTER definitions EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
  set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${definitions}")
endfunction()

# Resources in the oldest format carry no file times: a fresh clone's checkout
# times would otherwise change every compiled resource file.
set(CMAKE_AUTORCC_OPTIONS --format-version 1)
