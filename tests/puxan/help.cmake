# puxan --help: exit status 0 and the usage text on standard output, naming the
# program, its options and the exit statuses.
execute_process(COMMAND ${PROGRAM} --help RESULT_VARIABLE status OUTPUT_VARIABLE help ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "--help: exit status ${status}, want 0\n${err}")
endif()
if(NOT help MATCHES "^usage: puxan \\[options\\]\n")
  message(FATAL_ERROR "--help does not begin with the usage line:\n${help}")
endif()
foreach(want "--display=auto\\|window\\|terminal\\|headless" "--keys=FILE" "--snap-dir=DIR" "--screen=FILE"
             "--tones=FILE" "--adapter=vga\\|ega" "front-ends in this build: headless" "Exit status: 0")
  if(NOT help MATCHES "${want}")
    message(FATAL_ERROR "--help does not name '${want}':\n${help}")
  endif()
endforeach()
