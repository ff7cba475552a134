# The driver with its bot, the tests and the benchmarks. None of them is installed.

starhand_library(driver tests/driver tests/bot)
target_include_directories(driver PUBLIC tests)
target_link_libraries(driver PUBLIC game nlohmann_json::nlohmann_json)
# The tour runs a real server for the stops that promote games.
target_sources(driver PRIVATE tests/support/child_process.cpp)
# The bot's searches would hold up every test that plays a run.
set_source_files_properties(${PROJECT_BINARY_DIR}/units/tests/bot.cpp
  PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
starhand_program(starhand-drive tests/driver/main.cpp driver CLI11::CLI11)
add_executable(starhand-clips EXCLUDE_FROM_ALL tools/clips/main.cpp)
target_link_libraries(starhand-clips PRIVATE driver)
starhand_program(starhand-tour tools/tour/main.cpp driver CLI11::CLI11)
add_dependencies(starhand-tour starhand-server)

starhand_sources(test_sources tests)
list(FILTER test_sources EXCLUDE REGEX "/tests/(driver|bot|fuzz)/|/child_process\\.cpp$")
add_executable(starhand-tests ${test_sources})
# Optimising the tests' own code would cost minutes and save nothing.
target_compile_options(starhand-tests PRIVATE -O0)
# The test of the names of assets reads the game's source.
set_source_files_properties(tests/app/asset_names_test.cpp PROPERTIES COMPILE_DEFINITIONS
  SOURCE_FOLDER="${PROJECT_SOURCE_DIR}/src")
target_precompile_headers(starhand-tests PRIVATE
  ${STARHAND_COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h> <nlohmann/json.hpp>)
target_link_libraries(starhand-tests PRIVATE driver backend PkgConfig::Httplib PkgConfig::Sdl ZLIB::ZLIB GTest::gmock_main)

starhand_sources(bench_sources bench)
add_executable(starhand-bench EXCLUDE_FROM_ALL ${bench_sources})
target_link_libraries(starhand-bench PRIVATE driver backend PkgConfig::Gles PkgConfig::Httplib benchmark::benchmark_main)
add_executable(bare-window EXCLUDE_FROM_ALL bench/bare_window/main.cpp)
target_link_libraries(bare-window PRIVATE PkgConfig::Sdl PkgConfig::Gles)
add_dependencies(starhand-bench bare-window starhand starhand-server)

add_dependencies(starhand-tests starhand starhand-drive starhand-server)

enable_testing()
include(GoogleTest)
gtest_discover_tests(starhand-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
