# Classes/mission: the mission dialog with its daily, event and common pages and their rows, and the
# manager that hands the mission model's results to the dialog.
target_sources(q_net PRIVATE Classes/model/MissionData.cpp)

quintara_area(mission
  SOURCES
    Classes/manager/MissionManager.cpp
    Classes/mission/MissionListItem.cpp
    Classes/mission/DailyListItem.cpp
    Classes/mission/EventListItem.cpp
    Classes/mission/CommonListItem.cpp
    Classes/mission/MissionListTab.cpp
    Classes/mission/DailyListTab.cpp
    Classes/mission/EventListTab.cpp
    Classes/mission/CommonListTab.cpp
    Classes/mission/MissionDialog.cpp
  PUBLIC_DEPS q_common q_transfers q_net q_foundation)
# The model's replies reach the dialog through the manager, and the lobby's dialog registry makes it.
target_link_libraries(q_net PUBLIC q_mission)
target_link_libraries(q_app PUBLIC q_mission)

quintara_test(mission
  SOURCES
    tests/peer/WebServicePeer.cpp
    tests/net/NetTestSupport.cpp
    tests/mission/MissionEnvironment.cpp
    tests/mission/MissionModelTest.cpp
    tests/mission/MissionPageTest.cpp
    tests/mission/MissionDialogTest.cpp
  LIBS q_mission q_app q_test_assets ${QUINTARA_HTTPLIB}
  LABELS threads)

quintara_bench(mission
  SOURCES bench/MissionBench.cpp
  LIBS q_mission q_app q_test_assets)

# The dialog on each of its tabs, saved as PNGs to be looked at:
#   mission_dialog_look <build>/assets <output folder>
add_executable(mission_dialog_look tools/MissionDialogLook.cpp)
target_link_libraries(mission_dialog_look PRIVATE q_mission q_app)
