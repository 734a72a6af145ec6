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
    LIBS quenvar_cloudcore quenvar_appcore Qt6::Network)
