#include "model/FriendModel.h"

#include "net/Command.h"
#include "net/RequestController.h"
#include "resources/ServerInterfaces.h"

using nlohmann::ordered_json;

FriendModel* FriendModel::getInstance()
{
    static FriendModel instance;
    return &instance;
}

void FriendModel::loadFriendRequest()
{
    RequestController::getInstance()->addCommand(this, ServerInterfaces::Classes::PHP_SOCIAL,
                                                 ServerInterfaces::Functions::FUNCTION_LOAD_FRIEND_REQUEST, ordered_json::object());
}

Command* FriendModel::getLoadFriendRequestCommand()
{
    return new Command(this, ServerInterfaces::Classes::PHP_SOCIAL, ServerInterfaces::Functions::FUNCTION_LOAD_FRIEND_REQUEST,
                       ordered_json::object());
}

void FriendModel::loadFriend()
{
    RequestController::getInstance()->addCommand(this, ServerInterfaces::Classes::PHP_SOCIAL,
                                                 ServerInterfaces::Functions::FUNCTION_LOAD_FRIEND, ordered_json::object());
}

Command* FriendModel::getLoadFriendCommand()
{
    return new Command(this, ServerInterfaces::Classes::PHP_SOCIAL, ServerInterfaces::Functions::FUNCTION_LOAD_FRIEND,
                       ordered_json::object());
}

void FriendModel::loadGift()
{
    RequestController::getInstance()->addCommand(this, ServerInterfaces::Classes::PHP_SOCIAL,
                                                 ServerInterfaces::Functions::FUNCTION_LOAD_GIFT, ordered_json::object());
}

Command* FriendModel::getLoadGiftCommand()
{
    return new Command(this, ServerInterfaces::Classes::PHP_SOCIAL, ServerInterfaces::Functions::FUNCTION_LOAD_GIFT,
                       ordered_json::object());
}

// The replies belong to the lists this model keeps in a fuller build.
// The friend, request and gift lists come with the friends dialog; until then nothing is kept.
void FriendModel::clearData() {}

void FriendModel::processResult(std::string, const ordered_json&, const Command*) {}

void FriendModel::requestFailed(const Command*) {}
