# Classes/tutorial and Classes/rules: the lesson's widgets (tip bubble and arrow, dealing node,
# fourteen-card screen), the start prompt and the rules dialog, on a headless stepped clock.
quintara_test(tutorial
  SOURCES
    tests/tutorial/TutorialEnvironment.cpp
    tests/tutorial/TutorialTipNodeTest.cpp
    tests/tutorial/TutorialSendPokerNodeTest.cpp
    tests/tutorial/TutorialFantasyLayerTest.cpp
    tests/tutorial/RulesDialogTest.cpp
  LIBS q_app q_test_assets)
