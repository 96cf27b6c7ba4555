/*
 * Connects the user, player and friend models to models they do not call directly. Each link
 * interface gets a small class here that passes its calls on unchanged to a model's single
 * instance. The classes hold no state, and install registers one object of each; it has to run
 * before a model relies on its link, as PlayerModel does when it asks for the game type.
 */
#include "model/ModelLinks.h"

#include "model/FlagModel.h"
#include "model/FriendModelLinks.h"
#include "model/GameDeskModel.h"
#include "model/GameModel.h"
#include "model/MessageModel.h"
#include "model/PlayerModelLinks.h"
#include "model/StoreModel.h"
#include "model/UserModelLinks.h"

namespace {

class UserLinks final : public UserModelLinks {
public:
    void processFlag(int flags) override { FlagModel::getInstance()->processFlag(flags); }
    void finishTutorial(int lessonType) override { GameModel::getInstance()->finishTutorial(lessonType); }
    void setFinishPineappleTutorial(bool value) override
    {
        GameModel::getInstance()->setFinishPineappleTutorial(value);
    }
    void setFinishFantasyTutorial(bool value) override { GameModel::getInstance()->setFinishFantasyTutorial(value); }
    void setNewGiftPackageEnable(bool value) override { StoreModel::getInstance()->setNewGiftPackageEnable(value); }
    void setHaveBuyMonthOffer(bool value) override { StoreModel::getInstance()->setHaveBuyMonthOffer(value); }
    void setMonthOfferNextTime(int value) override { StoreModel::getInstance()->setMonthOfferNextTime(value); }
    void setMonthOfferLeftTime(int value) override { StoreModel::getInstance()->setMonthOfferLeftTime(value); }
    void setNextMonthRewardTime(int value) override { StoreModel::getInstance()->setNextMonthRewardTime(value); }
    void setNextMonthRewardLeftTime(int value) override
    {
        StoreModel::getInstance()->setNextMonthRewardLeftTime(value);
    }
};

class PlayerLinks final : public PlayerModelLinks {
public:
    // PlayerModel::isWinFantasy compares this value with GAME_TYPE_PINEAPPLE.
    int getGameType() const override { return GameDeskModel::getInstance()->getGameType(); }
};

class FriendLinks final : public FriendModelLinks {
public:
    void removeNotFriMsg() override { MessageModel::getInstance()->removeNotFriMsg(); }
    void deleteMsgByUid(int uid) override { MessageModel::getInstance()->deleteMsgByUid(uid); }
};

} // namespace

void ModelLinks::install()
{
    // The objects are static because only their addresses are passed on: plain locals would be
    // gone when install returns, leaving the links pointing at nothing. A second call registers
    // the same three objects again.
    static UserLinks user;
    static PlayerLinks player;
    static FriendLinks friends;
    UserModelLinks::set(&user);
    PlayerModelLinks::set(&player);
    FriendModelLinks::set(&friends);
}
