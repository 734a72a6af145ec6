# The service client: HTTP requests with the service's trust rules, status monitor, help download.
quenvar_add_library(quenvar_cloud
    SOURCES
        THttpResponse.h
        TTlsTrust.cpp TTlsTrust.h
        TCloudHttpClient.cpp TCloudHttpClient.h
        TCloudHttpRequest.cpp TCloudHttpRequest.h
        TExternalMessage.cpp TExternalMessage.h
        TStatusMonitor.cpp TStatusMonitor.h
        THelpDownload.cpp THelpDownload.h
        TLoginView.h
        TClassFilter.cpp TClassFilter.h
        TCloudLogin.cpp TCloudLogin.h
    LIBS quenvar_cloudcore quenvar_appcore quenvar_model Qt6::Network Qt6::Xml)
