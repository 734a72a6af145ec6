quenvar_add_test(test_cloud_http SOURCES tst_CloudHttp.cpp LIBS quenvar_cloud quenvar_testsupport Qt6::HttpServer TIMEOUT 180)
quenvar_add_test(test_cloud_status SOURCES tst_StatusMonitor.cpp LIBS quenvar_cloud quenvar_testsupport Qt6::HttpServer)
quenvar_add_test(test_cloud_help SOURCES tst_HelpDownload.cpp LIBS quenvar_cloud quenvar_testsupport Qt6::HttpServer
    ENV LC_ALL=en_US.UTF-8)
quenvar_add_test(test_cloud_login SOURCES tst_CloudLogin.cpp TRecordingLoginView.h LIBS quenvar_cloud quenvar_testsupport Qt6::HttpServer
    ENV LC_ALL=en_US.UTF-8 TZ=Europe/Berlin TIMEOUT 180)

# The client against the bundled demo service.
if(TARGET quenvar-demo-service)
    quenvar_add_test(test_cloud_demo_end_to_end SOURCES tst_DemoEndToEnd.cpp TRecordingLoginView.h LIBS quenvar_cloud
        ENV LC_ALL=en_US.UTF-8 TIMEOUT 180)
    target_compile_definitions(test_cloud_demo_end_to_end PRIVATE DEMO_SERVICE_PATH="$<TARGET_FILE:quenvar-demo-service>")
    add_dependencies(test_cloud_demo_end_to_end quenvar-demo-service)
endif()
