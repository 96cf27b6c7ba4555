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

# The two lessons on the lesson table over the lobby, by touches and keys on the stepped clock, and
# the completion road against the loopback web service and dealer.
quintara_test(tutorial_lessons
  SOURCES
    tests/app/AppFixture.cpp
    tests/tutorial/TutorialLessonTest.cpp
  LIBS q_dealer_peer q_web_peer q_app q_test_assets
  LABELS threads)
add_dependencies(test_tutorial_lessons placeholder_pictures)

# Not part of ctest: taskset -c 2 bench_tutorial (a whole lesson by injected touches on the stepped
# clock; one lesson table frame mid-comparison, drawn offscreen and read back).
quintara_bench(tutorial SOURCES bench/TutorialBench.cpp LIBS q_app q_test_assets)
