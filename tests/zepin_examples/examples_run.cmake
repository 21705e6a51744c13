# The typing scripts of examples/zepin/typing/ make exactly the .PUX files kept in
# examples/, and each chart script of examples/zepin/ draws its charts in both modes;
# every run ends with exit status 0.
include(${CMAKE_CURRENT_LIST_DIR}/../support/key_scripts.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(GLOB typing ${EXAMPLES}/zepin/typing/*.keys)
run_key_scripts(${typing})
check_typed_circuits(RLCSER.PUX QWLOAD.PUX NPNOUT.PUX)
file(GLOB charts ${EXAMPLES}/zepin/*.keys)
foreach(script ${charts})
  file(READ ${script} text)
  string(REGEX MATCH "{snap ([^}]+)}" found "${text}")
  set(snap ${CMAKE_MATCH_1})
  foreach(adapter vga ega)
    file(MAKE_DIRECTORY ${WORK}/${adapter})
    execute_process(COMMAND ${PROGRAM} --display=headless --adapter=${adapter} --keys=${script}
                            --snap-dir=${WORK}/${adapter}
                    WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT EXISTS ${WORK}/${adapter}/${snap}.png)
      message(FATAL_ERROR "${script} (${adapter}): exit status ${status}, snapshot ${snap}.png\n${err}")
    endif()
  endforeach()
endforeach()
