# What the build says of a catalogue row written out of its year's place: a
# scratch copy of core/editions.h with a 2010 row before 2006's must stop the
# compiler with the year-order message, and the copy as it is must compile
# (so that the row, and nothing else, is what stops it).
#   cmake -DCXX=<compiler> -DSOURCE=<source tree> -DSCRATCH=<folder> -P tests/editions_order.cmake
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/core)
file(COPY ${SOURCE}/core/bracketwindows.inc DESTINATION ${SCRATCH}/core)
file(READ ${SOURCE}/core/editions.h rows)
file(WRITE ${SCRATCH}/use.cpp "#include \"core/editions.h\"\nint main() { return zavevu::kEditionCount; }\n")

function(compile label text out_result out_output)
  file(WRITE ${SCRATCH}/core/editions.h "${text}")
  execute_process(COMMAND ${CXX} -std=c++20 -fsyntax-only -I ${SCRATCH} ${SCRATCH}/use.cpp
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${out_result} ${result} PARENT_SCOPE)
  set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

compile("as written" "${rows}" result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "core/editions.h as written does not compile on its own:\n${output}")
endif()

set(anchor "    {.year = 2006,")
string(FIND "${rows}" "${anchor}" at)
if(at LESS 0)
  message(FATAL_ERROR "core/editions.h has no row that starts \"${anchor}\"")
endif()
set(early "    {.year = 2010, .bracketTitle = \"MUNDIAL SUDAFRICA - 2010\", .bracketWindow = \"frmFinales\"},\n")
string(REPLACE "${anchor}" "${early}${anchor}" misplaced "${rows}")
compile("2010 before 2006" "${misplaced}" result output)
if(result EQUAL 0)
  message(FATAL_ERROR "a 2010 row before 2006's compiles")
endif()
if(NOT output MATCHES "the editions are in year order")
  message(FATAL_ERROR "a 2010 row before 2006's stops the compiler without saying why:\n${output}")
endif()
message(STATUS "a 2010 row before 2006's stops the build: the editions are in year order")
