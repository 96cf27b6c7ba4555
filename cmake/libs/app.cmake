# The top library: the screens, their dialogs and the UI toolkit, the managers, the models and the
# game-server messages. Models, managers and screens call each other both ways (a message's main-thread
# step calls the table controller, a model's reply calls a lobby forward), so they build as one.

quintara_library(app
  SOURCES
    # start-up, lifecycle, the per-frame pump and the screen flow
    Classes/app/LayerSwitchData.cpp
    Classes/app/LayerSwitchManager.cpp
    Classes/app/VespraManager.cpp
    Classes/app/UpdaterManager.cpp
    Classes/app/LifeCycle.cpp
    Classes/app/AppDelegate.cpp
    Classes/app/StartHook.cpp
    # the UI toolkit and the screen layer base
    Classes/common/BaseButton.cpp
    Classes/common/BaseTab.cpp
    Classes/common/ShadowSprite.cpp
    Classes/common/CloseOperatorLayer.cpp
    Classes/common/BaseDialog.cpp
    Classes/common/CoinNode.cpp
    Classes/common/HeadIconNode.cpp
    Classes/common/IconCharMapLabelNode.cpp
    Classes/common/NumberChangableNode.cpp
    Classes/common/ProgressBar.cpp
    Classes/common/LoadingNode.cpp
    Classes/common/LoadingTextNode.cpp
    Classes/common/BaseStakeLoading.cpp
    Classes/common/OnOffBtn.cpp
    Classes/common/SelectImgButton.cpp
    Classes/common/SelectedButton.cpp
    Classes/common/SliderNode.cpp
    Classes/common/TabelViewMenu.cpp
    Classes/common/BaseListTab.cpp
    Classes/common/TabbedPanel.cpp
    Classes/common/RowListTab.h
    Classes/common/MainLayer.cpp
    Classes/common/NotificationDialog.cpp
    # the logo and login screens
    Classes/login/LogoLayer.cpp
    Classes/login/LoginLayer.cpp
    Classes/login/LoginLoading.cpp
    # the lobby screen
    Classes/hall/BestHandNode.cpp
    Classes/hall/BankRuptcyCoinNode.cpp
    Classes/hall/BankRuptcyDialog.cpp
    Classes/hall/HallLayer.cpp
    Classes/hall/LevelUpRewardDialog.cpp
    Classes/hall/LevelUpRewardNode.cpp
    Classes/hall/LoginRewardDialog.cpp
    Classes/hall/LoginRewardItem.cpp
    Classes/hall/PlayNowLoading.cpp
    Classes/hall/ShiningNode.cpp
    Classes/hall/StoreBtnNode.cpp
    Classes/hall/UserInfoNode.cpp
    Classes/hall/PromotionNode.cpp
    Classes/hall/DeskSelectItem.cpp
    Classes/hall/DeskSelectListTab.cpp
    Classes/hall/UserInfoDialog.cpp
    Classes/hall/SettingDialog.cpp
    Classes/hall/SelectStakeBtn.cpp
    Classes/hall/StakeSelectDialog.cpp
    Classes/hall/HeadSelectDialog.cpp
    Classes/hall/PostDialog.cpp
    # the table screen, its nodes and the Fantasyland screen
    Classes/gamescene/PokerNode.cpp
    Classes/gamescene/PokerTypeNode.cpp
    Classes/gamescene/PokerTypeBtnBar.cpp
    Classes/gamescene/PokerSlotsNode.cpp
    Classes/gamescene/SendPokerBgNode.cpp
    Classes/gamescene/SendPokerActNode.cpp
    Classes/gamescene/AbondonPokerNode.cpp
    Classes/gamescene/AbondonPokerNodeTest.cpp
    Classes/gamescene/MainGameBgNode.cpp
    Classes/gamescene/MainGameBtnNode.cpp
    Classes/gamescene/DeskStakeNode.cpp
    Classes/gamescene/AutoReadyCountdownNode.cpp
    Classes/gamescene/ReadyCountdownNode.cpp
    Classes/gamescene/PlayerCoinNode.cpp
    Classes/gamescene/ScoreNode.cpp
    Classes/gamescene/PlayerNode.cpp
    Classes/gamescene/GiveCoinNode.cpp
    Classes/gamescene/FantasyArrangement.cpp
    Classes/gamescene/BoardArrangement.cpp
    Classes/gamescene/FantasyFoulTipDialog.cpp
    Classes/gamescene/FantasyLayer.cpp
    Classes/gamescene/MainGameLayer.cpp
    # the table dialogs
    Classes/gamedialog/PlayerDialog.cpp
    Classes/gamedialog/PlayerInfoNode.cpp
    Classes/gamedialog/SimplePokerNode.cpp
    Classes/gamedialog/PrivateInviteDialog.cpp
    Classes/gamedialog/GameBackDialog.cpp
    Classes/gamedialog/ResultDetailDialog.cpp
    Classes/gamedialog/ResultPokerSlotsNode.cpp
    Classes/gamedialog/CardTypeDialog.cpp
    Classes/gamedialog/GameGiftDialog.cpp
    Classes/gamedialog/GameGiftItem.cpp
    Classes/gamedialog/GameGiftTab.cpp
    Classes/gamedialog/SendGiftNode.cpp
    Classes/gamedialog/SendGiftPlayerNode.cpp
    Classes/gamedialog/ChatDialog.cpp
    Classes/gamedialog/ChatListItem.cpp
    Classes/gamedialog/ChatListTab.cpp
    Classes/gamedialog/ChatRecordListItem.cpp
    Classes/gamedialog/ChatRecordListTab.cpp
    Classes/gamedialog/GameSettingDialog.cpp
    Classes/gamedialog/AddFriendMessageDialog.cpp
    Classes/gamedialog/ChatNode.cpp
    # the store, its rows, badges and offer dialogs
    Classes/store/ExtraChipsCountdownNode.cpp
    Classes/store/ExtraCoinNode.cpp
    Classes/store/ExtraRatioNode.cpp
    Classes/store/SpecialCoinNode.cpp
    Classes/store/SpecialOfferNode.cpp
    Classes/store/StoreItem.cpp
    Classes/store/StoreDialog.cpp
    Classes/store/MonthlyOfferDialog.cpp
    Classes/store/NewPackDialog.cpp
    Classes/store/PosterOfferDialog.cpp
    Classes/store/PackOfferDialog.cpp
    Classes/store/DailyOfferDialog.cpp
    Classes/store/ThirtyMinuteOfferDialog.cpp
    # the mission dialog and its pages
    Classes/mission/MissionListItem.cpp
    Classes/mission/DailyListItem.cpp
    Classes/mission/EventListItem.cpp
    Classes/mission/CommonListItem.cpp
    Classes/mission/MissionListTab.cpp
    Classes/mission/DailyListTab.cpp
    Classes/mission/EventListTab.cpp
    Classes/mission/CommonListTab.cpp
    Classes/mission/MissionDialog.cpp
    # the friends and message dialogs
    Classes/friend/FriendDialog.cpp
    Classes/friend/FriendPageFrame.cpp
    Classes/friend/FriendsListTab.cpp
    Classes/friend/FriendRowItem.cpp
    Classes/friend/FriendsListItem.cpp
    Classes/friend/GiftsListTab.cpp
    Classes/friend/MessageListTab.cpp
    Classes/friend/SearchListTab.cpp
    Classes/friend/SelectToDeleteBtn.cpp
    Classes/friend/DeleteModeButtons.cpp
    Classes/friend/GiftsListItem.cpp
    Classes/friend/MessageListItem.cpp
    Classes/friend/SystemMessageItem.cpp
    Classes/friend/SearchListItem.cpp
    Classes/friend/SearchLoading.cpp
    Classes/friend/MessageDialog.cpp
    Classes/friend/MessageContentListTab.cpp
    Classes/friend/MessageContentItem.cpp
    Classes/friend/NoFinishHandResultNode.cpp
    # the private rooms: the room page with its list and creation panel, the invitation, the
    # friends-to-invite list
    Classes/privateroom/PrivateRoomDialog.cpp
    Classes/privateroom/RoomListTab.cpp
    Classes/privateroom/RoomItem.cpp
    Classes/privateroom/CreateRoomNode.cpp
    Classes/privateroom/InviteToRoomDialog.cpp
    Classes/privateroom/PrivateRoomFriendsListTab.cpp
    Classes/privateroom/FriendItem.cpp
    # the mission dialog
    # the controllers of the screens and the table
    Classes/manager/LoginManager.cpp
    Classes/manager/HallManager.cpp
    Classes/manager/PlayerManager.cpp
    Classes/manager/GameDialogManager.cpp
    Classes/manager/GameButtonManager.cpp
    Classes/manager/MainGameManager.cpp
    Classes/manager/PrivateRoomManager.cpp
    Classes/manager/StakeSelectManager.cpp
    Classes/manager/HallDialogManager.cpp
    Classes/manager/HallAutoShowManager.cpp
    Classes/manager/PokerTypeActManager.cpp
    Classes/manager/GameAccountManager.cpp
    Classes/manager/StoreManager.cpp
    Classes/manager/FriendManager.cpp
    Classes/manager/MissionManager.cpp
    # the tutorial
    Classes/tutorial/TutorialManager.cpp
    Classes/tutorial/TutorialDialog.cpp
    Classes/tutorial/TutorialScript.cpp
    Classes/tutorial/TutorialSettlement.cpp
    Classes/tutorial/StartTutorialDialog.cpp
    Classes/tutorial/ArrowNode.cpp
    Classes/tutorial/TutorialTipNode.cpp
    Classes/tutorial/TutorialSendPokerNode.cpp
    Classes/tutorial/TutorialFantasyLayer.cpp
    # the rules help
    Classes/rules/RulesDialog.cpp
    Classes/rules/PineappleNode.cpp
    Classes/rules/PineappleFirstNode.cpp
    Classes/rules/PineappleSecondNode.cpp
    Classes/rules/CardTypeNode.cpp
    Classes/rules/RoyaltiesNode.cpp
    # the models of the web service and of the table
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
    Classes/model/PrivateInviteData.cpp
    Classes/model/GameModel.cpp
    Classes/model/FriendModel.cpp
    Classes/model/MessageData.cpp
    Classes/model/NoFinishHandResult.cpp
    Classes/model/AllNoFinishHandResult.cpp
    Classes/model/MessageModel.cpp
    Classes/model/MissionData.cpp
    Classes/model/MissionModel.cpp
    Classes/model/StoreModel.cpp
    Classes/model/SingleCompareResuleData.cpp
    Classes/model/GameResultData.cpp
    Classes/model/AccountData.cpp
    Classes/model/PlayerResultData.cpp
    Classes/model/ResultRecord.cpp
    Classes/model/ResultRecordModel.cpp
    Classes/model/Player.cpp
    Classes/model/PlayerModel.cpp
    Classes/model/GameDeskModel.cpp
    Classes/model/ChatRecord.cpp
    Classes/model/ChatRecordModel.cpp
    Classes/model/BlacklistModel.cpp
    # the game-server road: requests, messages, connection and main-thread delivery
    Classes/socket/BaseRequest.cpp
    Classes/socket/BaseResponse.cpp
    Classes/socket/BodyReader.cpp
    Classes/socket/CardText.cpp
    Classes/socket/ClientChatMsgBroadcast.cpp
    Classes/socket/ClientUserAddFriendRequest.cpp
    Classes/socket/ClientUserChatMsgRequest.cpp
    Classes/socket/ClientUserCreateDeskRequest.cpp
    Classes/socket/ClientUserGiftRequest.cpp
    Classes/socket/ClientUserInviteRequest.cpp
    Classes/socket/ClientUserJoinDeskRequest.cpp
    Classes/socket/ClientUserJoinSpDeskRequest.cpp
    Classes/socket/ClientUserQuitDeskRequest.cpp
    Classes/socket/ClientUserReadyRequest.cpp
    Classes/socket/ClientUserSitDownRequest.cpp
    Classes/socket/ClientUserStandByRequest.cpp
    Classes/socket/ClientUserSubmitCardRequest.cpp
    Classes/socket/ClientUserSubmitResponse.cpp
    Classes/socket/ConnectingThread.cpp
    Classes/socket/DefaultResponse.cpp
    Classes/socket/InviteIds.cpp
    Classes/socket/RequestEncoder.cpp
    Classes/socket/RequestResponseManager.cpp
    Classes/socket/ResponseDecoder.cpp
    Classes/socket/ResponseFactory.cpp
    Classes/socket/ResponseHandlerThread.cpp
    Classes/socket/ServerDeskStartBroadcast.cpp
    Classes/socket/ServerErrorResponse.cpp
    Classes/socket/ServerHandResultBroadcast.cpp
    Classes/socket/SeatEventBody.cpp
    Classes/socket/ServerNewPlayerBroadcast.cpp
    Classes/socket/ServerRawCardsResponse.cpp
    Classes/socket/ServerSnapshotResponse.cpp
    Classes/socket/ServerUserAddFriendResponse.cpp
    Classes/socket/ServerUserFantasyCardBroadcast.cpp
    Classes/socket/ServerUserGiftBroadcast.cpp
    Classes/socket/ServerUserHangonBroadcast.cpp
    Classes/socket/ServerUserInDeskResponse.cpp
    Classes/socket/ServerUserQuitDeskBroadcast.cpp
    Classes/socket/ServerUserReadyBroadcast.cpp
    Classes/socket/ServerUserReconnectBroadcast.cpp
    Classes/socket/ServerUserSitDownBroadcast.cpp
    Classes/socket/ServerUserStandByBroadcast.cpp
    Classes/socket/ServerUserSubmitBroadcast.cpp
    Classes/socket/ServerUserSubmitFantasyBroadcast.cpp
    Classes/socket/SocketResponseManager.cpp
    Classes/socket/SubmittedCards.cpp
    Classes/socket/UserPingRequest.cpp
    Classes/socket/UserPingResponse.cpp
    Classes/socket/UserSyncRequest.cpp
    Classes/socket/UserSyncResponse.cpp
    # the social-network account
    Classes/facebook/FacebookAndroidUtil.cpp
    # analytics
    # web-service dispatch and the transfers that write models or show pictures
    Classes/net/RequestController.cpp
    Classes/net/DownLoadManager.cpp
    Classes/net/UploadManager.cpp
    Classes/net/DynamicImage.cpp
    # the helpers that fill the remote-picture node
    Classes/utils/VespraUtil.cpp
    # the table screens' card-node helpers, under the class that also names the card rules
    Classes/utils/PokerUtil.cpp
    # the purchase native, which queues the store model's verification
    Classes/utils/BuyUtil.cpp
  PUBLIC_DEPS q_stats q_net q_SocketClient q_utils q_resources q_platform q_engine CURL::libcurl
    nlohmann_json::nlohmann_json Threads::Threads)
