# Classes/net: the web-service road's commands and tasks and the background transfer workers.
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
  PUBLIC_DEPS q_utils CURL::libcurl nlohmann_json::nlohmann_json Threads::Threads)
