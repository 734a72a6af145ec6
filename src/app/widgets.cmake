# The program's pictures.
include("${PROJECT_SOURCE_DIR}/resources/resources.cmake")

# The main window and its parts.
quenvar_add_library(quenvar_appwidgets
    SOURCES
        TPanel.cpp TPanel.h
        TWindowFonts.h
        TImage.cpp TImage.h
        TToggleSwitch.cpp TToggleSwitch.h
        TMainComponents.h
        TMainActions.cpp TMainActions.h
        TMainTopBar.cpp TMainTopBar.h
        TMessagesPanel.cpp TMessagesPanel.h
        TLoginPage.cpp TLoginPage.h
        TClassesPage.cpp TClassesPage.h
        TClassListWidget.cpp TClassListWidget.h
        TClassCardDelegate.cpp TClassCardDelegate.h
        TMainBottomBar.cpp TMainBottomBar.h
        TMainHandlers.cpp TMainHandlers.h
        TLogPanel.cpp TLogPanel.h
        TMainState.cpp TMainState.h
        TMainPages.cpp TMainPages.h
        TLoginFields.cpp TLoginFields.h
        TMainCaptions.cpp TMainCaptions.h
        TMainLanguage.cpp TMainLanguage.h
        TLoginClient.h
        TCloudLoginClient.cpp TCloudLoginClient.h
        TMainLoginView.cpp TMainLoginView.h
        TQuenuCloudMain.cpp TQuenuCloudMain.h
        TApplication.cpp TApplication.h
        TProgramEntry.cpp TProgramEntry.h
    LIBS quenvar_appcore quenvar_cloud quenvar_model quenvar_dialogs quenvar_resources Qt6::Widgets)

# The program.
add_executable(QuenvarUniversityCloudApp main.cpp)
target_link_libraries(QuenvarUniversityCloudApp PRIVATE quenvar_appwidgets)
quenvar_target_settings(QuenvarUniversityCloudApp)
quenvar_embed_version(QuenvarUniversityCloudApp
    FILE_VERSION ${PROJECT_VERSION}
    PRODUCT_VERSION ${QUENVAR_PRODUCT_VERSION}
    PRODUCT_VERSION_TEXT "2.4"
    DESCRIPTION "Quenvar University Cloud App"
    ORIGINAL_FILENAME "QuenvarUniversityCloudApp.exe"
    PRODUCT_NAME "QuenvarUniversityCloud"
    COMPANY "Quenvar AG")
