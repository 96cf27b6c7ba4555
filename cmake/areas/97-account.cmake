# The lobby's account views: the card face and the miniature best-hand board, the profile, avatar and
# settings dialogs and the promotion button, built with the screens whose managers they call.
target_sources(q_app PRIVATE
  Classes/gamedialog/SimplePokerNode.cpp
  Classes/hall/BestHandNode.cpp)

quintara_test(account
  SOURCES
    tests/hall/AccountEnvironment.cpp
    tests/hall/CardFaceTest.cpp
  LIBS q_app q_test_assets)
