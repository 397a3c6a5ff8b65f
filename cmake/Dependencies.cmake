find_package(CURL REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Network WebSockets Widgets)
find_package(spdlog REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(SDL2_mixer REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(zimg REQUIRED IMPORTED_TARGET zimg)
pkg_check_modules(zip REQUIRED IMPORTED_TARGET libzip)

# The macros of SDL_mixer's own dependencies are not needed to call it, and would void the precompiled headers.
set_target_properties(PkgConfig::SDL2_mixer PROPERTIES INTERFACE_COMPILE_OPTIONS "")

# Nothing uses moc, so `signals`, `slots` and `emit` stay ordinary names.
add_compile_definitions(QT_NO_KEYWORDS)

if(VARNOK_TESTS)
    find_package(benchmark REQUIRED)
    find_package(GTest REQUIRED)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    include(GoogleTest)
endif()
