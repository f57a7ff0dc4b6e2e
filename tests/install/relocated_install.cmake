# Installs the build into a temporary prefix, moves the prefix elsewhere and runs the moved
# programs from a folder outside both trees: the version, the data check and a QA scenario.
# Arguments: -DBUILD=<build folder> -DWORK=<scratch folder> -DSOURCE=<source folder> -DVERSION=<x.y.z>
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/elsewhere)

function(run_ok)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK}/elsewhere
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${ARGN}: exit ${rc}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

run_ok(${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/first --strip)
file(RENAME ${WORK}/first ${WORK}/moved)
set(bin ${WORK}/moved/bin)

run_ok(${bin}/starvault --version)
if(NOT out STREQUAL "starvault ${VERSION}\n")
  message(FATAL_ERROR "starvault --version printed '${out}'")
endif()

run_ok(${bin}/starvault --check-data)
if(NOT out MATCHES "checking the data folder ${WORK}/moved/share/starvault\n" OR NOT out MATCHES "data ok")
  message(FATAL_ERROR "the data check did not check the moved data:\n${out}")
endif()

# The server starts on its installed default configuration and is stopped with SIGTERM.
execute_process(COMMAND timeout 3 ${bin}/starvault-server --port 0 --data ${WORK}/server
  WORKING_DIRECTORY ${WORK}/elsewhere OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT out MATCHES "^starvault-server listening on http://127.0.0.1:[0-9]+")
  message(FATAL_ERROR "the moved starvault-server did not start:\n${out}\n${err}")
endif()

foreach(installed share/starvault-server/config.json share/doc/starvault/LICENSE share/doc/starvault/NOTICE.md
        share/doc/starvault/CHANGELOG.md share/doc/starvault/copyright share/doc/starvault-server/LICENSE
        share/applications/starvault.desktop share/metainfo/com.starvault.Starvault.metainfo.xml
        share/icons/hicolor/16x16/apps/starvault.png share/icons/hicolor/256x256/apps/starvault.png
        share/man/man6/starvault.6 share/man/man8/starvault-server.8 lib/systemd/system/starvault-server.service)
  if(NOT EXISTS ${WORK}/moved/${installed})
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()

file(READ ${WORK}/moved/lib/systemd/system/starvault-server.service unit)
if(NOT unit MATCHES "\nExecStart=${WORK}/first/bin/starvault-server ")
  message(FATAL_ERROR "the systemd unit does not start the installed program:\n${unit}")
endif()

run_ok(${CMAKE_COMMAND} -DBIN=${bin}/starvault -DSCRIPT=${SOURCE}/tests/scenarios/engine_check.qa
  -DEXPECTED=${SOURCE}/tests/scenarios/engine_check.expected -DWORK=${WORK}/player
  -P ${SOURCE}/tests/scenarios/run_scenario.cmake)
file(REMOVE_RECURSE ${WORK})
