# Everything here comes from the packages of scripts/packages.txt.

find_package(PkgConfig REQUIRED)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image)
pkg_check_modules(Vorbis REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(Gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(Store REQUIRED IMPORTED_TARGET sqlite3 libsodium)
pkg_check_modules(Png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Unicode REQUIRED IMPORTED_TARGET icu-uc)

# Loaded when first used (engine/base/shared_library.h), so the build needs only their headers.
pkg_check_modules(OnDemand REQUIRED SDL2_mixer libavformat libavcodec libavutil libswscale libcurl libnotify)
add_library(on_demand_headers INTERFACE)
target_include_directories(on_demand_headers SYSTEM INTERFACE ${OnDemand_INCLUDE_DIRS})

find_package(benchmark REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(tinyobjloader REQUIRED)
find_package(ZLIB REQUIRED)

set(font_folders /usr/share/fonts/opentype/league-spartan /usr/share/fonts/truetype/manrope)
find_file(TITLE_FONT LeagueSpartan-Bold.otf PATHS ${font_folders} REQUIRED)
find_file(BODY_FONT Manrope-SemiBold.ttf PATHS ${font_folders} REQUIRED)

# SDL's feature macros repeat what g++ defines anyway, and would rule out the precompiled header.
set_property(TARGET PkgConfig::Sdl PROPERTY INTERFACE_COMPILE_OPTIONS "")
