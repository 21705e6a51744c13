# The typing scripts of examples/zepin/typing/ make exactly the .PUX files kept in
# examples/, and each chart script of examples/zepin/ draws its charts in both modes;
# every run ends with exit status 0 and each snapshot NAME is the README picture
# PICTURES/NAME-vga.png or PICTURES/NAME-ega.png pixel for pixel (compared by COMPARE).
# With -DREFRESH=ON the snapshots are written as the new README pictures instead.
include(${CMAKE_CURRENT_LIST_DIR}/../support/key_scripts.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(GLOB typing ${EXAMPLES}/zepin/typing/*.keys)
run_key_scripts(${typing})
check_typed_circuits(RLCSER.PUX QWLOAD.PUX NPNOUT.PUX)
file(GLOB charts ${EXAMPLES}/zepin/*.keys)
set(checked "")
foreach(script ${charts})
  file(READ ${script} text)
  string(REGEX MATCHALL "{snap ([^}]+)}" found "${text}")
  foreach(adapter vga ega)
    file(MAKE_DIRECTORY ${WORK}/${adapter})
    execute_process(COMMAND ${PROGRAM} --display=headless --adapter=${adapter} --keys=${script}
                            --snap-dir=${WORK}/${adapter}
                    WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${script} (${adapter}): exit status ${status}, want 0\n${err}")
    endif()
    foreach(snap ${found})
      string(REGEX REPLACE "{snap ([^}]+)}" "\\1" snap "${snap}")
      if(NOT EXISTS ${WORK}/${adapter}/${snap}.png)
        message(FATAL_ERROR "${script} (${adapter}): no snapshot ${snap}.png")
      endif()
      check_picture("${script} (${adapter})" ${WORK}/${adapter}/${snap}.png ${PICTURES}/${snap}-${adapter}.png
                    zepin_readme_pictures)
      list(APPEND checked ${PICTURES}/${snap}-${adapter}.png)
    endforeach()
  endforeach()
endforeach()
if(NOT REFRESH)
  check_no_stale_pictures(${PICTURES}/zepin-*.png ${checked})
endif()
