# Compiler settings, and the functions that every target is made with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -pthread)
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT)
add_link_options(-pthread LINKER:--as-needed)
include_directories(src)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports these falsely from inside std::string and std::optional once they are inlined.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized
                      "$<$<CONFIG:Release>:-Wno-stringop-overflow;-Wno-stringop-overread;-Wno-array-bounds>")
  # Lets ccache see the precompiled header.
  add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Relative paths in the cache let several checkouts share their results.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
      CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(STARHAND_COMMON_HEADERS
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
  <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_compile_definitions(common_headers PRIVATE FMT_SHARED)
target_precompile_headers(common_headers PRIVATE ${STARHAND_COMMON_HEADERS})

# Every source file below the given folders, except the programs' entry points.
function(starhand_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The files of one folder are compiled as one unit, units/FOLDER.cpp, in a third of the time. So a name in an unnamed
# namespace must be unique in its folder: scripts/check-unit-names, run for each unit before it is compiled, says
# which names clash. (CMake's own unity builds use absolute paths, which defeats a shared ccache.)
function(starhand_library name)
  starhand_sources(sources ${ARGN})
  foreach(source IN LISTS sources)
    file(RELATIVE_PATH source ${PROJECT_SOURCE_DIR} ${source})
    cmake_path(GET source PARENT_PATH folder)
    list(APPEND folders ${folder})
    list(APPEND sources_${folder} ${source})
    string(APPEND includes_${folder} "#include \"${source}\"\n")
  endforeach()
  list(REMOVE_DUPLICATES folders)

  add_library(${name} STATIC ${PROJECT_BINARY_DIR}/empty.cpp)
  foreach(folder IN LISTS folders)
    set(unit ${PROJECT_BINARY_DIR}/units/${folder})
    file(CONFIGURE OUTPUT ${unit}.cpp CONTENT "${includes_${folder}}")
    add_custom_command(OUTPUT ${unit}.names
      COMMAND scripts/check-unit-names ${sources_${folder}}
      COMMAND ${CMAKE_COMMAND} -E touch ${unit}.names
      DEPENDS scripts/check-unit-names ${sources_${folder}}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMENT "Checking the file-local names of ${folder}" VERBATIM)
    set_source_files_properties(${unit}.cpp PROPERTIES OBJECT_DEPENDS ${unit}.names)
    target_sources(${name} PRIVATE ${unit}.cpp ${unit}.names)
  endforeach()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  # Meant for headers; here it would object to the unnamed namespaces of included source files.
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

function(starhand_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
