# Checks that the build makes besides compiling the program. None is part of `all`; .ci/run builds them.

# `headers`: every header compiled once on its own, without the common headers that the program's units are given and
# without the files beside it in its unit, so that one which leans on an include it does not make fails here.
file(GLOB_RECURSE alone CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/tests/*.h)
foreach(file IN LISTS alone)
  file(RELATIVE_PATH file ${PROJECT_SOURCE_DIR} ${file})
  file(CONFIGURE OUTPUT alone/${file}.cpp CONTENT "#include \"${file}\"\n")
  list(APPEND alone_units ${PROJECT_BINARY_DIR}/alone/${file}.cpp)
endforeach()
add_library(headers OBJECT EXCLUDE_FROM_ALL ${alone_units})
target_include_directories(headers PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(headers PRIVATE driver backend PkgConfig::Sdl PkgConfig::Gles PkgConfig::Bullet
  PkgConfig::Vorbis PkgConfig::Store PkgConfig::Png PkgConfig::Httplib Freetype::Freetype tinyobjloader::tinyobjloader
  spdlog::spdlog CLI11::CLI11 on_demand_headers GTest::gmock benchmark::benchmark)
