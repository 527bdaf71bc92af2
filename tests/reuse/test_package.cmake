# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -D BUILD_DIR=... -D SOURCE_DIR=... -D STAGE=... -D LIBDIR=... -P test_package.cmake
# Installs the Development component into STAGE, checks what a developer gets, checks the
# library's README shows the example hosts as they are, and builds examples/ against STAGE.

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "Failed (${status}): ${ARGN}\n${out}")
  endif()
endfunction()

file(REMOVE_RECURSE ${STAGE} ${STAGE}-examples)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${STAGE} --component Development)

set(expected
  include/OrvessaPuzzle/GiocoPuzzle.h
  include/OrvessaPuzzle/Tavola.h
  include/OrvessaPuzzle/Griglia.h
  include/OrvessaPuzzle/component/Registry.h
  include/OrvessaPuzzle/component/Control.h
  ${LIBDIR}/libOrvessaPuzzle.so
  ${LIBDIR}/cmake/OrvessaPuzzle/OrvessaPuzzleConfig.cmake
  ${LIBDIR}/cmake/OrvessaPuzzle/OrvessaPuzzleConfigVersion.cmake
  ${LIBDIR}/cmake/OrvessaPuzzle/OrvessaPuzzleTargets.cmake)
if(DESIGNER_PLUGIN)
  list(APPEND expected ${DESIGNER_PLUGIN})
endif()
foreach(file IN LISTS expected)
  if(NOT EXISTS ${STAGE}/${file})
    message(FATAL_ERROR "The developer's install lacks ${file}")
  endif()
endforeach()
# The program and its folder belong to the runtime install, not to this component.
if(EXISTS ${STAGE}/${LIBDIR}/orvessa OR EXISTS ${STAGE}/bin)
  message(FATAL_ERROR "The developer's install carries the program's files")
endif()

# The README shows each host of examples/hosts exactly as it is built below.
file(GLOB readme ${STAGE}/share/doc/*/OrvessaPuzzle/README.md)
if(NOT readme)
  message(FATAL_ERROR "The library's README is not installed")
endif()
file(READ ${readme} text)
foreach(host host-early.cpp host-late.cpp host-form.cpp PuzzleForm.ui)
  file(READ ${SOURCE_DIR}/examples/hosts/${host} code)
  # The licence line stays in the file; the README shows the code from the next line on.
  string(REGEX REPLACE "[^\n]*SPDX-License-Identifier[^\n]*\n" "" code "${code}")
  string(FIND "${text}" "${code}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The README does not show examples/hosts/${host} as it is")
  endif()
endforeach()

set(configure ${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples -B ${STAGE}-examples -G ${GENERATOR}
  -DCMAKE_PREFIX_PATH=${STAGE} -DCMAKE_BUILD_TYPE=RelWithDebInfo)
if(LAUNCHER)
  list(APPEND configure -DCMAKE_CXX_COMPILER_LAUNCHER=${LAUNCHER})
endif()
# A library built with the sanitizers needs their runtime in the programs that link it.
if(SANITIZE)
  list(APPEND configure "-DCMAKE_CXX_FLAGS=${SANITIZE}" "-DCMAKE_EXE_LINKER_FLAGS=${SANITIZE}")
endif()
run(${configure})
# Found in the staging prefix, not in the build tree.
file(STRINGS ${STAGE}-examples/CMakeCache.txt found REGEX "^OrvessaPuzzle_DIR:")
if(NOT found MATCHES "${STAGE}/")
  message(FATAL_ERROR "The examples found the package elsewhere: ${found}")
endif()
run(${CMAKE_COMMAND} --build ${STAGE}-examples -j2)
foreach(program picture-puzzle host-form host-early host-late)
  if(NOT EXISTS ${STAGE}-examples/${program})
    message(FATAL_ERROR "${program} was not built")
  endif()
endforeach()
