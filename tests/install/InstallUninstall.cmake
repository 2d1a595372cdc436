# cmake -DBUILD_DIR= -DPREFIX= -DBINDIR= -DDATADIR= -DEXE= -P InstallUninstall.cmake
# Installs the build into an empty PREFIX, checks what landed and that the programs run from there,
# then runs the documented uninstall and checks that PREFIX holds no file any more.
# The build's own install manifest, from a real install, is kept aside meanwhile.

set(manifest "${BUILD_DIR}/install_manifest.txt")
set(kept "${BUILD_DIR}/install_manifest.txt.kept-by-test")
file(REMOVE_RECURSE "${PREFIX}")
if(EXISTS "${manifest}")
  file(RENAME "${manifest}" "${kept}")
endif()

macro(finish message)
  file(REMOVE "${manifest}")
  if(EXISTS "${kept}")
    file(RENAME "${kept}" "${manifest}")
  endif()
  if(NOT "${message}" STREQUAL "")
    message(FATAL_ERROR "${message}")
  endif()
endmacro()

execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  finish("cmake --install failed (${status}):\n${out}")
endif()

set(expected
  ${BINDIR}/orvanta${EXE} ${BINDIR}/orvanta-render${EXE} ${BINDIR}/orvanta-theme${EXE}
  ${DATADIR}/applications/orvanta.desktop
  ${DATADIR}/icons/hicolor/16x16/apps/orvanta.png ${DATADIR}/icons/hicolor/256x256/apps/orvanta.png)
foreach(file ${expected})
  if(NOT EXISTS "${PREFIX}/${file}")
    finish("the install lacks ${file}")
  endif()
endforeach()
foreach(program orvanta orvanta-render orvanta-theme)
  execute_process(COMMAND ${EMULATOR} "${PREFIX}/${BINDIR}/${program}${EXE}" --version
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0 OR NOT out MATCHES "^${program} ")
    finish("the installed ${program} --version gave ${status}: ${out}")
  endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} --build "${BUILD_DIR}" --target uninstall
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  finish("the uninstall target failed (${status}):\n${out}")
endif()
file(GLOB_RECURSE left "${PREFIX}/*")
if(left)
  list(JOIN left "\n  " shown)
  finish("the uninstall left:\n  ${shown}")
endif()
finish("")
file(REMOVE_RECURSE "${PREFIX}")
