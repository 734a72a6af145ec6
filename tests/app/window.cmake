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

quenvar_add_test(test_window_pages SOURCES tst_WindowPages.cpp TWindowTestSupport.h LIBS quenvar_windowfixture
    ENV LC_ALL=en_US.UTF-8 TZ=Europe/Berlin)
quenvar_add_test(test_window_login SOURCES tst_WindowLogin.cpp TWindowTestSupport.h LIBS quenvar_windowfixture
    ENV LC_ALL=en_US.UTF-8)

# The language of the window: one program, run for each way the language is decided.
quenvar_add_test(test_window_language_de SOURCES tst_WindowLanguage.cpp TWindowTestSupport.h LIBS quenvar_windowfixture
    ENV LC_ALL=de_DE.UTF-8 WINDOW_TEST_EXPECT_GERMAN=1)
foreach(_case "at;LC_ALL=de_AT.UTF-8;WINDOW_TEST_EXPECT_GERMAN=0"
              "setting_german;LC_ALL=en_US.UTF-8;WINDOW_TEST_LANGUAGE_SETTING=2;WINDOW_TEST_EXPECT_GERMAN=1"
              "setting_english;LC_ALL=de_DE.UTF-8;WINDOW_TEST_LANGUAGE_SETTING=1;WINDOW_TEST_EXPECT_GERMAN=0")
    list(POP_FRONT _case _name)
    set(_test test_window_language_${_name})
    add_test(NAME ${_test} COMMAND test_window_language_de)
    set_tests_properties(${_test} PROPERTIES TIMEOUT 120 ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/${_test}.config;XDG_DATA_HOME=${CMAKE_CURRENT_BINARY_DIR}/${_test}.data;QT_LOGGING_RULES=quenvar.*.debug=false;${_case}")
endforeach()

quenvar_add_test(test_window_cards SOURCES tst_WindowCards.cpp TWindowTestSupport.h LIBS quenvar_windowfixture
    ENV LC_ALL=en_US.UTF-8 TZ=Europe/Berlin)
quenvar_add_test(test_window_errors SOURCES tst_WindowErrors.cpp TWindowTestSupport.h LIBS quenvar_windowfixture
    ENV LC_ALL=en_US.UTF-8)
