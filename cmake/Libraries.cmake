find_package(PkgConfig REQUIRED)
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer pangocairo fontconfig icu-uc icu-i18n libcurl libsodium fmt nlohmann_json)

# Only the engine and the platform layer may see these headers.
add_library(third_party INTERFACE)
target_link_libraries(third_party INTERFACE PkgConfig::SYSTEM_LIBRARIES)
