# ledrix_fuzz_replay(<test target> SOURCES <check sources...>): builds a fuzz
# target's check into a test program, so a GoogleTest can feed it the files of
# fuzz/<name>/regressions/ (the caller names the folder on the one file that reads it) with fuzz::readInputs.
function(ledrix_fuzz_replay target)
  cmake_parse_arguments(R "" "" "SOURCES" ${ARGN})
  target_sources(${target} PRIVATE ${R_SOURCES})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
endfunction()
