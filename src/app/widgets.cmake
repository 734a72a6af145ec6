# The program.
add_executable(QuenvarUniversityCloudApp main.cpp)
target_link_libraries(QuenvarUniversityCloudApp PRIVATE quenvar_appcore quenvar_cloudcore Qt6::Widgets)
quenvar_target_settings(QuenvarUniversityCloudApp)
quenvar_embed_version(QuenvarUniversityCloudApp
    FILE_VERSION ${PROJECT_VERSION}
    PRODUCT_VERSION ${QUENVAR_PRODUCT_VERSION}
    PRODUCT_VERSION_TEXT "2.4"
    DESCRIPTION "Quenvar University Cloud App"
    ORIGINAL_FILENAME "QuenvarUniversityCloudApp.exe"
    PRODUCT_NAME "QuenvarUniversityCloud"
    COMPANY "Quenvar AG")
