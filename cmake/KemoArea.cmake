# kemo_area(NAME DEPS...): one static library per source folder, built from every
# .cpp in it. A folder with no sources yet becomes an interface library, so the
# tree configures while areas are still being filled in.
function(kemo_area name)
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(_src)
    add_library(${name} STATIC ${_src})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()
