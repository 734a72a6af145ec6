quenvar_add_test(test_cloud_http SOURCES tst_CloudHttp.cpp LIBS quenvar_cloud quenvar_testsupport Qt6::HttpServer TIMEOUT 180)
quenvar_add_test(test_cloud_status SOURCES tst_StatusMonitor.cpp LIBS quenvar_cloud quenvar_testsupport Qt6::HttpServer)
quenvar_add_test(test_cloud_help SOURCES tst_HelpDownload.cpp LIBS quenvar_cloud quenvar_testsupport Qt6::HttpServer
    ENV LC_ALL=en_US.UTF-8)
quenvar_add_test(test_cloud_login SOURCES tst_CloudLogin.cpp TRecordingLoginView.h LIBS quenvar_cloud quenvar_testsupport Qt6::HttpServer
    ENV LC_ALL=en_US.UTF-8 TZ=Europe/Berlin TIMEOUT 180)
