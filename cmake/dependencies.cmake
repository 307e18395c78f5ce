# jsoncpp and cJSON. Debian has no MinGW builds of them, so unless the user supplies a copy they are
# compiled from Debian's source packages.

set(OAKMERE_JSONCPP_SOURCE_DIR "" CACHE PATH "A jsoncpp source folder to compile in place of Debian's")
set(OAKMERE_CJSON_SOURCE_DIR "" CACHE PATH "A cJSON source folder to compile in place of Debian's")

# Sets `result` to the folder that the cache variable `setting` names, or else to the unpacked Debian
# source package `package`, which is fetched the first time.
function(oakmere_locate_source result setting package)
  if(${setting})
    set(${result} "${${setting}}" PARENT_SCOPE)
    return()
  endif()
  set(folder "${PROJECT_SOURCE_DIR}/.deps/${package}")
  if(NOT EXISTS "${folder}")
    execute_process(COMMAND "${PROJECT_SOURCE_DIR}/tools/fetch-debian" source ${package} "${folder}")
  endif()
  if(NOT EXISTS "${folder}")
    message(FATAL_ERROR
      "The source of ${package} is missing: Debian's source package could not be downloaded.\n"
      "Try again with a network connection, or unpack a copy yourself and name its folder:\n"
      "  cmake --preset default -D${setting}=FOLDER")
  endif()
  set(${result} "${folder}" PARENT_SCOPE)
endfunction()

if(NOT OAKMERE_JSONCPP_SOURCE_DIR)
  find_package(jsoncpp CONFIG QUIET)
endif()
if(TARGET jsoncpp_static)
  add_library(deps::jsoncpp ALIAS jsoncpp_static)
else()
  oakmere_locate_source(jsoncpp OAKMERE_JSONCPP_SOURCE_DIR libjsoncpp)
  add_library(jsoncpp STATIC
    "${jsoncpp}/src/lib_json/json_value.cpp"
    "${jsoncpp}/src/lib_json/json_reader.cpp"
    "${jsoncpp}/src/lib_json/json_writer.cpp")
  target_include_directories(jsoncpp SYSTEM PUBLIC "${jsoncpp}/include")
  add_library(deps::jsoncpp ALIAS jsoncpp)
endif()

if(NOT OAKMERE_CJSON_SOURCE_DIR)
  find_package(cJSON CONFIG QUIET)
endif()
if(cJSON_FOUND)
  add_library(cjson_found INTERFACE)
  target_link_libraries(cjson_found INTERFACE ${CJSON_LIBRARIES})
  target_include_directories(cjson_found SYSTEM INTERFACE "${CJSON_INCLUDE_DIRS}/cjson")
  add_library(deps::cjson ALIAS cjson_found)
else()
  oakmere_locate_source(cjson OAKMERE_CJSON_SOURCE_DIR cjson)
  add_library(cjson STATIC "${cjson}/cJSON.c")
  target_include_directories(cjson SYSTEM PUBLIC "${cjson}")
  target_compile_definitions(cjson PUBLIC CJSON_HIDE_SYMBOLS)
  add_library(deps::cjson ALIAS cjson)
endif()
