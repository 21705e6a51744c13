# The kwel program itself, headless from key scripts: the typing scripts of
# examples/typing/ make exactly the circuit files kept in examples/, each graph
# script of examples/ loads its circuit and draws the graph of its reference picture
# (REFERENCE/NAME.png, compared by COMPARE pixel by pixel), and a listing is
# written; every run ends with exit status 0 and --screen writes the last screen.
# With -DREFRESH=ON the graphs are written as the new reference pictures instead.
include(${CMAKE_CURRENT_LIST_DIR}/../support/key_scripts.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# The folders hold the scripts of every program; this program's scripts name its
# circuit files (".KWE").
file(GLOB typing ${EXAMPLES}/typing/*.keys)
scripts_matching(typing "\\.KWE" ${typing})
run_key_scripts(${typing})

kept_circuits(kept KWE)
foreach(name ${kept})
  if(NOT EXISTS ${WORK}/${name})
    message(FATAL_ERROR "no typing script makes ${name}")
  endif()
  check_typed_circuits(${name})
endforeach()

file(GLOB graphs ${EXAMPLES}/*.keys)
scripts_matching(graphs "\\.KWE" ${graphs})
foreach(script ${graphs})
  file(READ ${script} text)
  string(REGEX MATCH "{snap ([^}]+)}" found "${text}")
  set(snap ${CMAKE_MATCH_1})
  execute_process(COMMAND ${PROGRAM} --display=headless --keys=${script}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR NOT EXISTS ${WORK}/${snap}.png)
    message(FATAL_ERROR "${script}: exit status ${status}, snapshot ${snap}.png: want 0 and the picture\n${err}")
  endif()
  if(REFRESH)
    file(COPY ${WORK}/${snap}.png DESTINATION ${REFERENCE})
    message(STATUS "wrote ${REFERENCE}/${snap}.png")
    continue()
  endif()
  if(NOT EXISTS ${REFERENCE}/${snap}.png)
    message(FATAL_ERROR "${script}: no reference picture ${REFERENCE}/${snap}.png")
  endif()
  execute_process(COMMAND ${COMPARE} ${WORK}/${snap}.png ${REFERENCE}/${snap}.png
                  RESULT_VARIABLE same OUTPUT_VARIABLE why ERROR_VARIABLE why)
  if(NOT same EQUAL 0)
    message(FATAL_ERROR "${script}: the graph is not its reference picture: ${why}"
                        "(after a deliberate change: cmake --build build --target kwel_reference_pictures)")
  endif()
endforeach()
if(REFRESH)
  return()
endif()

file(WRITE ${WORK}/list.keys "DRCLOW{Enter}L{snap listed}Q")
execute_process(COMMAND ${PROGRAM} --display=headless --keys=list.keys --screen=last
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS ${WORK}/last.txt)
  message(FATAL_ERROR "listing run: exit status ${status}, want 0 and last.txt")
endif()
file(READ ${WORK}/listed.txt listed)
if(NOT listed MATCHES "\n              > Listing is in 'RCLOW.KW0' <\n")
  message(FATAL_ERROR "the listing message is not at column 15 of row 10:\n${listed}")
endif()
file(READ ${WORK}/RCLOW.KW0 listing)
if(NOT listing MATCHES "^List of elements \\(file RCLOW.KWE\\);   ref. node: 3, time unit: ")
  message(FATAL_ERROR "unexpected listing:\n${listing}")
endif()
