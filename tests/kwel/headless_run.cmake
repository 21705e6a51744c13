# kwel --display=headless --keys=s.txt: the banner and the prompt in a.txt; a one-source
# circuit typed at the keyboard, then the menu line in b.txt, exit 0; a script that ends early exits 3 and still
# writes the last screen; a bad option exits 2.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/s.txt "{snap a}K{Enter}12{Enter}2{Enter}1{Enter}2{Enter}G1{Enter}1{Enter}2{Enter}2{Enter}1{Enter}1{Enter}0{Enter}GN{snap b}Q")
execute_process(COMMAND ${PROGRAM} --display=headless --keys=s.txt --tones=tones.log
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}, want 0")
endif()
file(READ ${WORK}/a.txt a)
if(NOT a MATCHES "K W E L" OR NOT a MATCHES "\nInput from keyboard or disk \\?\n")
  message(FATAL_ERROR "a.txt lacks the banner or the prompt:\n${a}")
endif()
file(READ ${WORK}/b.txt b)
if(NOT b MATCHES "\n                 Numeric / Graphic / Change / List / Quit\n$")
  message(FATAL_ERROR "the menu line is not row 25 from column 18:\n${b}")
endif()
foreach(f a.png b.png b.attr)
  if(NOT EXISTS ${WORK}/${f})
    message(FATAL_ERROR "${f} missing")
  endif()
endforeach()

file(WRITE ${WORK}/short.txt "K")
execute_process(COMMAND ${PROGRAM} --display=headless --keys=short.txt --screen=last
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status ERROR_QUIET)
if(NOT status EQUAL 3 OR NOT EXISTS ${WORK}/last.txt)
  message(FATAL_ERROR "keys running out: status ${status}, want 3 and last.txt")
endif()

execute_process(COMMAND ${PROGRAM} --display=nowhere WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status
                OUTPUT_QUIET ERROR_QUIET)
if(NOT status EQUAL 2)
  message(FATAL_ERROR "bad option: status ${status}, want 2")
endif()
