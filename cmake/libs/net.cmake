# Classes/net: the web-service road's commands, tasks and controller, the background transfer
# workers and the remote-picture node (with the picture addresses' record, Classes/model/UrlConfig).
quintara_library(net
  SOURCES
    Classes/net/Command.cpp
    Classes/net/RequestTask.cpp
    Classes/net/GeneralRequestTask.cpp
    Classes/net/LoginRequestTask.cpp
    Classes/net/RequestResult.cpp
    Classes/net/CurlEasy.cpp
    Classes/net/DownLoadTask.cpp
    Classes/net/RedirectTask.cpp
    Classes/net/UploadTask.cpp
    Classes/net/RedirectManager.cpp
    Classes/net/RequestController.cpp
    Classes/net/DownLoadManager.cpp
    Classes/net/UploadManager.cpp
    Classes/net/DynamicImage.cpp
    Classes/model/UrlConfig.cpp
  PUBLIC_DEPS q_utils CURL::libcurl nlohmann_json::nlohmann_json Threads::Threads)
