# Helpers shared by the folders of this tree.

option(VARNEK_WERROR "Treat compiler warnings as errors in Varnek's own targets" OFF)
option(VARNEK_REQUIRE_TEST_TOOLS
       "Fail the configuration when a test, benchmark or fuzzing piece is missing, instead of skipping it"
       OFF)

# Compiler warnings for targets of this tree. They go on each target
# privately, so a project that adds this tree keeps its own flags.
function(varnek_warnings)
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
                           $<$<BOOL:${VARNEK_WERROR}>:-Werror>)
  endforeach()
endfunction()

# Says in one line which optional piece is missing and what is left out;
# with VARNEK_REQUIRE_TEST_TOOLS a missing piece stops the configuration.
function(varnek_skip what consequence)
  if(VARNEK_REQUIRE_TEST_TOOLS)
    message(FATAL_ERROR "${what} not found: ${consequence} cannot be built")
  endif()
  message(STATUS "${what} not found: ${consequence} skipped")
endfunction()
