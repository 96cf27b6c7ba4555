# Classes/: the card record and the poker rules (categories, comparison, royalties, hand-type grouping).
quintara_test(rules
  SOURCES
    tests/rules/PokerTest.cpp
    tests/rules/HandCategoryTest.cpp
    tests/rules/RoyaltyTest.cpp
    tests/rules/HandPropertyTest.cpp
    tests/rules/FantasyPokerTypeDataTest.cpp
    tests/rules/RulesAgainstReferenceTest.cpp
  LIBS q_reference_rules q_utils)

quintara_bench(rules
  SOURCES
    bench/RulesBench.cpp
  LIBS q_utils)
