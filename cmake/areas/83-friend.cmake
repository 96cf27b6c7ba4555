# The friends dialog, its pages and the message dialog against the loopback web service, on real
# message files and the real renderer.

quintara_test(friend
  SOURCES
    tests/peer/LoopbackHttpServer.cpp
    tests/peer/WebServicePeer.cpp
    tests/net/NetTestSupport.cpp
    tests/friend/FriendEnvironment.cpp
    tests/friend/FriendDialogTest.cpp
    tests/friend/FriendsPageTest.cpp
    tests/friend/MessageDialogTest.cpp
    tests/friend/PagesTest.cpp
  LIBS q_app q_test_assets ${QUINTARA_HTTPLIB}
  LABELS threads)

# The dialogs' pages and modes, saved as PNGs to be looked at:
#   friend_dialog_look <build>/assets <output folder>
add_executable(friend_dialog_look tools/FriendDialogLook.cpp)
target_link_libraries(friend_dialog_look PRIVATE q_app)

quintara_bench(friend
  SOURCES bench/FriendBench.cpp
  LIBS q_app q_test_assets)
