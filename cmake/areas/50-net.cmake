# Classes/net and the models of the web-service road: command pipeline, reply dispatch, change
# flags, login, user and server configuration (with the neighbouring services they call).
quintara_area(net
  SOURCES
    Classes/net/Command.cpp
    Classes/net/RequestTask.cpp
    Classes/net/GeneralRequestTask.cpp
    Classes/net/LoginRequestTask.cpp
    Classes/net/RequestResult.cpp
    Classes/net/RequestController.cpp
    Classes/model/BaseModel.cpp
    Classes/model/FlagModel.cpp
    Classes/model/User.cpp
    Classes/model/UserModel.cpp
    Classes/model/LoginModel.cpp
    Classes/model/UrlConfig.cpp
    Classes/model/ChatMsgConfig.cpp
    Classes/model/GiftConfig.cpp
    Classes/model/DeskConfig.cpp
    Classes/model/ConfigModel.cpp
    Classes/model/GameModel.cpp
    Classes/model/FriendModel.cpp
    Classes/model/MessageModel.cpp
    Classes/model/MissionModel.cpp
    Classes/model/StoreModel.cpp
    Classes/manager/LoginManager.cpp
    Classes/manager/HallManager.cpp
    Classes/facebook/FacebookAndroidUtil.cpp
    Classes/utils/BuyUtil.cpp
  PUBLIC_DEPS q_foundation q_rules q_bridge CURL::libcurl nlohmann_json::nlohmann_json Threads::Threads)

# The distribution builds cpp-httplib as a library; the test peer links it.
find_library(QUINTARA_HTTPLIB NAMES cpp-httplib REQUIRED)

quintara_test(net
  SOURCES
    tests/peer/WebServicePeer.cpp
    tests/net/NetTestSupport.cpp
    tests/net/PipelineTest.cpp
    tests/net/DispatchTest.cpp
    tests/net/FlagModelTest.cpp
    tests/net/LoginModelTest.cpp
    tests/net/UserModelTest.cpp
    tests/net/ConfigModelTest.cpp
  LIBS q_net ${QUINTARA_HTTPLIB}
  LABELS threads)

quintara_bench(net
  SOURCES
    bench/NetBench.cpp
  LIBS q_net)

quintara_fuzz(model_replies
  SOURCES fuzz/ModelRepliesFuzz.cpp
  LIBS q_net q_model)

quintara_fuzz(config_cache
  SOURCES fuzz/ConfigCacheFuzz.cpp
  LIBS q_net
  RUNS 5000)
