/*
 * Takes the text by value and moves it into place.
 */
#include "model/ChatMsgConfig.h"

#include <utility>

ChatMsgConfig::ChatMsgConfig(int msgId, std::string msgStr, int revision)
    : msgId_(msgId), msgStr_(std::move(msgStr)), revision_(revision)
{
}
