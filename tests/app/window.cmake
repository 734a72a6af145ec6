# The main window: widget tests (offscreen, by object name), and the screenshot renderer.
set(_window_fixtures "${CMAKE_CURRENT_SOURCE_DIR}/fixtures")
add_library(quenvar_windowfixture STATIC TWindowFixture.cpp TWindowFixture.h)
target_link_libraries(quenvar_windowfixture PUBLIC quenvar_appwidgets)
target_include_directories(quenvar_windowfixture PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
target_compile_definitions(quenvar_windowfixture PRIVATE WINDOW_FIXTURES_DIR="${_window_fixtures}")
quenvar_target_settings(quenvar_windowfixture)

# scripts/screenshots runs this once per language.
add_executable(quenvar_screenshots screenshots/TScreenshots.cpp)
target_link_libraries(quenvar_screenshots PRIVATE quenvar_windowfixture Qt6::HttpServer)
quenvar_target_settings(quenvar_screenshots)
quenvar_embed_version(quenvar_screenshots FILE_VERSION ${PROJECT_VERSION} PRODUCT_VERSION ${QUENVAR_PRODUCT_VERSION})
