# Catalogues built into the programs: each .ts becomes a .qm embedded under :/i18n/.
#
# The tools are Qt's LinguistTools. A cross build takes the build machine's lrelease, since a
# .qm file is the same on every platform and a cross-built Qt may come without the tools.
find_package(Qt6 QUIET COMPONENTS LinguistTools)
if(TARGET Qt6::lrelease)
  set(ORVANTA_LRELEASE $<TARGET_FILE:Qt6::lrelease>)
  set(ORVANTA_LUPDATE $<TARGET_FILE:Qt6::lupdate>)
else()
  set(host_tool_dirs /usr/lib/qt6/bin)
  if(QT_HOST_PATH)
    list(PREPEND host_tool_dirs ${QT_HOST_PATH}/bin ${QT_HOST_PATH}/lib/qt6/bin)
  endif()
  find_program(ORVANTA_LRELEASE_PROGRAM NAMES lrelease lrelease-qt6 HINTS ${host_tool_dirs} REQUIRED)
  find_program(ORVANTA_LUPDATE_PROGRAM NAMES lupdate lupdate-qt6 HINTS ${host_tool_dirs} REQUIRED)
  set(ORVANTA_LRELEASE ${ORVANTA_LRELEASE_PROGRAM})
  set(ORVANTA_LUPDATE ${ORVANTA_LUPDATE_PROGRAM})
endif()

# orvanta_add_translations(target TS_FILES a.ts b.ts SOURCES files...)
# Embeds the catalogues in every program that links target. `cmake --build build --target
# <target>_lupdate` gathers new strings of SOURCES into the .ts files.
#
# lrelease and rcc run in one target of their own: with the .qm files made by two targets, a
# parallel make could embed a file while the other target was still writing it. No zstd: a
# cross build's rcc is the build machine's, and the target's Qt may not read zstd.
function(orvanta_add_translations target)
  cmake_parse_arguments(arg "" "" "TS_FILES;SOURCES" ${ARGN})
  set(resources ${target}_translations)
  set(qm_files)
  set(entries)
  foreach(ts IN LISTS arg_TS_FILES)
    get_filename_component(name ${ts} NAME_WE)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/${name}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${ORVANTA_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts} VERBATIM)
    list(APPEND qm_files ${qm})
    string(APPEND entries "    <file alias=\"${name}.qm\">${qm}</file>\n")
  endforeach()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${resources}.qrc)
  file(WRITE ${qrc} "<RCC>\n  <qresource prefix=\"/i18n\">\n${entries}  </qresource>\n</RCC>\n")
  set(cpp ${CMAKE_CURRENT_BINARY_DIR}/qrc_${resources}.cpp)
  add_custom_command(OUTPUT ${cpp}
    COMMAND Qt6::rcc --no-zstd --name ${resources} --output ${cpp} ${qrc}
    DEPENDS ${qm_files} ${qrc} VERBATIM)
  # Object files, not an archive member: nothing calls into them, and the linker would drop them.
  add_library(${resources} OBJECT ${cpp})
  target_link_libraries(${resources} PRIVATE Qt6::Core)
  target_link_libraries(${target} INTERFACE $<TARGET_OBJECTS:${resources}>)
  add_dependencies(${target} ${resources})

  add_custom_target(${target}_lupdate
    COMMAND ${ORVANTA_LUPDATE} -no-obsolete -locations none -silent ${arg_SOURCES} -ts ${arg_TS_FILES}
    VERBATIM)
endfunction()
