# The files the options ask for: --screen with a path writes there; a snapshot folder
# that does not exist and an unwritable --screen or --tones make the run end with
# status 4 and name the file on standard error, though the program itself ended in
# order.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/sub)
set(circuit "K{Enter}12{Enter}2{Enter}1{Enter}2{Enter}G1{Enter}1{Enter}2{Enter}2{Enter}1{Enter}1{Enter}0{Enter}GN")
file(WRITE ${WORK}/quit.txt "${circuit}Q")
file(WRITE ${WORK}/snap.txt "${circuit}{snap menu}Q")

# A path is taken from the working folder, not joined to the snapshot folder.
file(MAKE_DIRECTORY ${WORK}/snaps)
execute_process(COMMAND ${PROGRAM} --display=headless --keys=snap.txt --snap-dir=snaps --screen=sub/last
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT EXISTS ${WORK}/sub/last.txt OR NOT EXISTS ${WORK}/sub/last.png
   OR NOT EXISTS ${WORK}/snaps/menu.txt)
  message(FATAL_ERROR "--screen=sub/last: status ${status}, want 0, sub/last.txt and snaps/menu.txt\n${err}")
endif()

foreach(options "--snap-dir=missing;--keys=snap.txt" "--screen=missing/last;--keys=quit.txt"
                "--tones=missing/tones.log;--keys=quit.txt" "--tones=sub;--keys=quit.txt")
  execute_process(COMMAND ${PROGRAM} --display=headless ${options}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status ERROR_VARIABLE err)
  if(NOT status EQUAL 4)
    message(FATAL_ERROR "${options}: status ${status}, want 4\n${err}")
  endif()
  if(NOT err MATCHES "cannot write")
    message(FATAL_ERROR "${options}: the failed write is not reported:\n${err}")
  endif()
endforeach()

execute_process(COMMAND ${PROGRAM} --help WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE help)
if(NOT help MATCHES "4 when the program ended in order but a file asked for")
  message(FATAL_ERROR "--help does not name status 4:\n${help}")
endif()
