# How the project's own libraries and programs are compiled.

add_library(oakmere_options INTERFACE)
target_include_directories(oakmere_options INTERFACE "${PROJECT_SOURCE_DIR}/src")
target_compile_definitions(oakmere_options INTERFACE
  UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN WINVER=0x0601 _WIN32_WINNT=0x0601)
# Windows' structures are meant to be set up by naming the few members that matter.
target_compile_options(oakmere_options INTERFACE
  "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Wshadow;-Werror;-Wno-missing-field-initializers>")

# Sets `result` to the source files of a folder.
function(oakmere_sources result folder)
  file(GLOB files CONFIGURE_DEPENDS "${folder}/*.cpp")
  set(${result} "${files}" PARENT_SCOPE)
endfunction()

# oakmere_library(NAME [LIBRARY...]): the static library NAME, made of the current folder.
function(oakmere_library name)
  oakmere_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC oakmere_options ${ARGN})
endfunction()
