# PROGRAM --help lists the keys of its menus and dialogues: each of WANT (a list of
# lines, ';' apart) stands in the text.
execute_process(COMMAND ${PROGRAM} --help RESULT_VARIABLE status OUTPUT_VARIABLE help ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "--help: exit status ${status}, want 0\n${err}")
endif()
foreach(want IN LISTS WANT)
  string(FIND "${help}" "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "--help does not list '${want}':\n${help}")
  endif()
endforeach()
