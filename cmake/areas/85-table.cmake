# The table controller's helpers: the twelve table dialogs (as plain dialogs until their contents
# land), their list pages and the tutorial controller the back menu reaches. The table managers
# that reach them are built with the table models, which call them; the two libraries refer to
# each other.
quintara_area(table
  SOURCES
    Classes/gamedialog/PlayerDialog.cpp
    Classes/gamedialog/PrivateInviteDialog.cpp
    Classes/gamedialog/GameBackDialog.cpp
    Classes/gamedialog/ResultDetailDialog.cpp
    Classes/gamedialog/CardTypeDialog.cpp
    Classes/gamedialog/GameGiftDialog.cpp
    Classes/gamedialog/ChatDialog.cpp
    Classes/gamedialog/ChatListItem.cpp
    Classes/gamedialog/ChatListTab.cpp
    Classes/gamedialog/ChatRecordListItem.cpp
    Classes/gamedialog/ChatRecordListTab.cpp
    Classes/gamedialog/GameSettingDialog.cpp
    Classes/gamedialog/StoreDialog.cpp
    Classes/gamedialog/MonthlyOfferDialog.cpp
    Classes/gamedialog/NewPackDialog.cpp
    Classes/gamedialog/AddFriendMessageDialog.cpp
    Classes/tutorial/TutorialManager.cpp
  PUBLIC_DEPS q_common q_gamescene q_model q_engine)
target_link_libraries(q_model PUBLIC q_table)
# The table controller drives the table screen and the screen flow, which are built with the screens.
if(TARGET q_app)
  target_sources(q_app PRIVATE Classes/gamescene/MainGameLayerTable.cpp)
  target_link_libraries(q_table PUBLIC q_app)
  # The table screen holds the Fantasyland arrangement screen.
  target_link_libraries(q_app PUBLIC q_fantasy)
endif()

quintara_test(table
  SOURCES
    tests/model/TableFixture.cpp
    tests/table/TableTestEnvironment.cpp
    tests/table/DialogManagerTest.cpp
    tests/table/TurnTimerTest.cpp
    tests/table/ControllerTest.cpp
    tests/table/ButtonManagerTest.cpp
    tests/table/ArrangeTest.cpp
    tests/table/DealTest.cpp
    tests/peer/GameServerPeer.cpp
    tests/peer/WireBytes.cpp
    tests/peer/ServerMessages.cpp
    tests/table/HandTest.cpp
  LIBS q_table q_test_assets
  LABELS threads)
