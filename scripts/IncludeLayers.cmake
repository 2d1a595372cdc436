# cmake -DSOURCE_DIR=<tree> -P IncludeLayers.cmake
# Fails when an include runs against the layers: the view (preview/, screens/, input/)
# reads only itself and platform/, platform/ only itself, catalog/ only itself and the
# screen numbers, settings/ nothing of app/; none of them but settings/ and platform/'s
# sources sees Qt. Quoted includes
# are matched by file name, which is unique in the tree.

cmake_minimum_required(VERSION 3.22)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "IncludeLayers.cmake needs -DSOURCE_DIR=<the source tree>")
endif()

# The folder each header of the tree lives in.
set(folders app settings tools catalog check inspect replace preview screens input platform)
foreach(folder ${folders})
  file(GLOB_RECURSE headers RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h)
  foreach(header ${headers})
    get_filename_component(name ${header} NAME)
    get_filename_component(home ${header} DIRECTORY)
    set(home_${name} ${home})
  endforeach()
endforeach()

# For each layer: the folders whose files are checked, the folders they may include,
# and which of their files may include Qt.
set(view_folders preview screens input)
set(view_below preview preview/ids screens input platform)
set(view_qt none)
set(platform_folders platform)
set(platform_below platform)
set(platform_qt sources)
set(catalog_folders catalog)
set(catalog_below catalog preview/ids)
set(catalog_qt none)
set(settings_folders settings)
set(settings_below settings preview preview/ids screens input platform)
set(settings_qt all)

set(faults "")
foreach(layer view platform catalog settings)
  foreach(folder ${${layer}_folders})
    file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    foreach(file ${files})
      file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
      set(qt_free TRUE)
      if(${layer}_qt STREQUAL "all" OR (${layer}_qt STREQUAL "sources" AND file MATCHES "\\.cpp$"))
        set(qt_free FALSE)
      endif()
      file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
      foreach(line ${includes})
        if(line MATCHES "\"([^\"]+)\"")
          get_filename_component(name ${CMAKE_MATCH_1} NAME)
          set(home "${home_${name}}")
          if(NOT home)
            set(home "no folder of the tree")
          endif()
          if(NOT home IN_LIST ${layer}_below)
            string(APPEND faults "  ${shown}: \"${CMAKE_MATCH_1}\" is in ${home}\n")
          endif()
        elseif(qt_free AND line MATCHES "<(Q[A-Za-z]*|q[a-z0-9_]*\\.h)[/>]")
          string(APPEND faults "  ${shown}: <${CMAKE_MATCH_1}> is Qt\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes against the layers:\n${faults}")
endif()
