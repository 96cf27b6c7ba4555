# Classes/net: the background transfer workers (downloads, redirects, avatar upload) and the remote
# picture node that shows their files.
quintara_test(transfers
  SOURCES
    tests/peer/LoopbackHttpServer.cpp
    tests/peer/PicturePeer.cpp
    tests/peer/WebServicePeer.cpp
    tests/transfers/TransferTestSupport.cpp
    tests/transfers/DownLoadManagerTest.cpp
    tests/transfers/RedirectManagerTest.cpp
    tests/transfers/UploadManagerTest.cpp
    tests/transfers/DynamicImageTest.cpp
  LIBS q_app q_test_assets ${QUINTARA_HTTPLIB}
  LABELS threads)

quintara_bench(transfers
  SOURCES bench/TransfersBench.cpp
  LIBS q_app)

quintara_fuzz(transfer_replies
  SOURCES fuzz/TransferRepliesFuzz.cpp
  LIBS q_app
  RUNS 5000
  MAX_LEN 65536)
