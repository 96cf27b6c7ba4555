# Classes/net: the background transfer workers (downloads, redirects, avatar upload) and the remote
# picture node that shows their files.
quintara_area(transfers
  SOURCES
    Classes/net/CurlEasy.cpp
    Classes/net/DownLoadTask.cpp
    Classes/net/RedirectTask.cpp
    Classes/net/UploadTask.cpp
    Classes/net/DownLoadManager.cpp
    Classes/net/RedirectManager.cpp
    Classes/net/UploadManager.cpp
    Classes/net/DynamicImage.cpp
  PUBLIC_DEPS q_net q_foundation q_platform CURL::libcurl nlohmann_json::nlohmann_json Threads::Threads)

quintara_test(transfers
  SOURCES
    tests/peer/PicturePeer.cpp
    tests/peer/WebServicePeer.cpp
    tests/transfers/TransferTestSupport.cpp
    tests/transfers/DownLoadManagerTest.cpp
    tests/transfers/RedirectManagerTest.cpp
    tests/transfers/UploadManagerTest.cpp
    tests/transfers/DynamicImageTest.cpp
  LIBS q_transfers q_test_assets ${QUINTARA_HTTPLIB}
  LABELS threads)

quintara_bench(transfers
  SOURCES bench/TransfersBench.cpp
  LIBS q_transfers)
