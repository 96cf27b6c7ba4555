#include "model/MessageModel.h"

#include "net/Command.h"
#include "net/RequestController.h"
#include "resources/ServerInterfaces.h"

using nlohmann::ordered_json;

MessageModel* MessageModel::getInstance()
{
    static MessageModel instance;
    return &instance;
}

void MessageModel::loadMessage()
{
    RequestController::getInstance()->addCommand(this, ServerInterfaces::Classes::PHP_SOCIAL,
                                                 ServerInterfaces::Functions::FUNCTION_LOAD_MESSAFE, ordered_json::object());
}

Command* MessageModel::getLoadMessageCommand()
{
    return new Command(this, ServerInterfaces::Classes::PHP_SOCIAL, ServerInterfaces::Functions::FUNCTION_LOAD_MESSAFE,
                       ordered_json::object());
}

Command* MessageModel::getLoadHandResultCommand()
{
    return new Command(this, ServerInterfaces::Classes::PHP_USER, ServerInterfaces::Functions::FUNCTION_LOAD_HAND_RESULT,
                       ordered_json::object());
}

// The conversations and their files come with the message dialog; until then nothing is kept.
void MessageModel::readMsgFromLocal() {}

void MessageModel::responseLoadHandResult(const ordered_json&) {}

void MessageModel::clearData() {}

// The replies belong to the lists this model keeps in a fuller build.
void MessageModel::processResult(std::string, const ordered_json&, const Command*) {}

void MessageModel::requestFailed(const Command*) {}
