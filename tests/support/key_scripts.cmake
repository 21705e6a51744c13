# What the programs' examples tests share: running a program headless on key
# scripts in a work folder, picking the scripts that name one program's circuit
# files, and checking that typed circuit files are the kept ones byte for byte.
# The including script sets PROGRAM (the program's binary), WORK (the work folder)
# and EXAMPLES (the folder of the kept circuit files).

# Sets `out` to those of the scripts after `pattern` whose text matches `pattern`,
# in their order.
function(scripts_matching out pattern)
  set(found "")
  foreach(script ${ARGN})
    file(READ ${script} text)
    if(text MATCHES "${pattern}")
      list(APPEND found ${script})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Runs the program in WORK on each script in turn; a run that does not end with exit
# status 0 stops the test, naming the script and the status, with the error output.
function(run_key_scripts)
  foreach(script ${ARGN})
    execute_process(COMMAND ${PROGRAM} --display=headless --keys=${script}
                    WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${script}: exit status ${status}, want 0\n${err}")
    endif()
  endforeach()
endfunction()

# Sets `out` to the names of the circuit files kept in EXAMPLES with the extension;
# none stops the test.
function(kept_circuits out extension)
  file(GLOB kept RELATIVE ${EXAMPLES} ${EXAMPLES}/*.${extension})
  list(LENGTH kept count)
  if(count EQUAL 0)
    message(FATAL_ERROR "no circuit files in ${EXAMPLES}")
  endif()
  set(${out} ${kept} PARENT_SCOPE)
endfunction()

# Each named circuit file as typed in WORK is the file of that name in EXAMPLES,
# byte for byte.
function(check_typed_circuits)
  foreach(name ${ARGN})
    file(SHA256 ${WORK}/${name} made)
    file(SHA256 ${EXAMPLES}/${name} want)
    if(NOT made STREQUAL want)
      message(FATAL_ERROR "${name} typed again differs from examples/${name}")
    endif()
  endforeach()
endfunction()

# The snapshot `made` of `script` is the committed picture `picture`, pixel for pixel
# (compared by COMPARE); with REFRESH set, the snapshot is written over the picture
# instead.  `refresh_target` names the build target that writes the pictures anew.
function(check_picture script made picture refresh_target)
  if(REFRESH)
    file(COPY_FILE ${made} ${picture})
    message(STATUS "wrote ${picture}")
    return()
  endif()
  if(NOT EXISTS ${picture})
    message(FATAL_ERROR "${script}: no committed picture ${picture}")
  endif()
  execute_process(COMMAND ${COMPARE} ${made} ${picture} RESULT_VARIABLE same OUTPUT_VARIABLE why ERROR_VARIABLE why)
  if(NOT same EQUAL 0)
    message(FATAL_ERROR "${script}: the snapshot is not the picture ${picture}: ${why}"
                        "(after a deliberate change: cmake --build build --target ${refresh_target})")
  endif()
endfunction()

# Every committed picture matching `pattern` is one of the pictures checked (a
# picture no script draws any more would go stale unseen).
function(check_no_stale_pictures pattern)
  file(GLOB committed ${pattern})
  foreach(picture ${committed})
    list(FIND ARGN ${picture} at)
    if(at EQUAL -1)
      message(FATAL_ERROR "no example script draws ${picture}")
    endif()
  endforeach()
endfunction()
