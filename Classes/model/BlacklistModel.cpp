/*
 * Keeps two lists of player ids, one for reports and one for chat blocks, both searched from front
 * to back. Chat blocks alone go to the settings store, under the current user's id. A changed
 * block list is written whole as JSON text, and reading it back replaces the list in memory.
 * Without a user, reading empties the list and saving does nothing.
 */
#include "model/BlacklistModel.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "model/UserModel.h"
#include "utils/LocalDataManager.h"

namespace {

// Ids 5 and 17 become ["5","17"]; an empty list becomes [], which reads back as empty.
std::string writeIds(const std::vector<int64_t>& ids)
{
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (int64_t id : ids) {
        array.push_back(std::to_string(id));
    }
    return array.dump();
}

bool readId(const nlohmann::ordered_json& element, int64_t& id)
{
    if (element.is_number_integer()) {
        id = element.get<int64_t>();
        return true;
    }
    if (!element.is_string()) {
        return false;
    }
    const std::string& text = element.get_ref<const std::string&>();
    size_t used = 0;
    try {
        // stoll throws when the text has no leading number or the number does not fit; catching it
        // here costs one entry instead of the whole list.
        id = std::stoll(text, &used);
    } catch (const std::exception&) {
        return false;
    }
    // The whole text must be used up: "12ab" converts to 12 with used at 2, but its size is 4, so
    // it is refused.
    return used == text.size();
}

// Only damaged settings hold anything but the written form: what cannot be read is left out.
std::vector<int64_t> readIds(const std::string& text)
{
    std::vector<int64_t> ids;
    if (text.empty()) {
        return ids;
    }
    // With exceptions off, broken text gives a discarded value, which fails the array check below.
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!parsed.is_array()) {
        engine::Log::print("BlacklistModel: stored chat blocks are not a list, none are kept");
        return ids;
    }
    for (const auto& element : parsed) {
        int64_t id = 0;
        if (readId(element, id)) {
            ids.push_back(id);
        } else {
            engine::Log::print("BlacklistModel: a stored chat block is not a user id, it is skipped");
        }
    }
    return ids;
}

} // namespace

BlacklistModel* BlacklistModel::getInstance()
{
    static BlacklistModel instance;
    return &instance;
}

void BlacklistModel::reportPlayer(int32_t id)
{
    if (!isPlayerReported(id)) {
        reportedPlayers_.push_back(id);
    }
}

bool BlacklistModel::isPlayerReported(int32_t id) const
{
    return std::find(reportedPlayers_.begin(), reportedPlayers_.end(), id) != reportedPlayers_.end();
}

void BlacklistModel::blockPlayerChat(int64_t id)
{
    // Blocking someone twice adds no second entry and causes no write.
    if (!isPlayerChatBlocked(id)) {
        chatBlockedPlayers_.push_back(id);
        saveChatBlocksToLocal();
    }
}

void BlacklistModel::releasePlayerChat(int64_t id)
{
    const auto found = std::find(chatBlockedPlayers_.begin(), chatBlockedPlayers_.end(), id);
    if (found != chatBlockedPlayers_.end()) {
        chatBlockedPlayers_.erase(found);
        saveChatBlocksToLocal();
    }
}

bool BlacklistModel::isPlayerChatBlocked(int64_t id) const
{
    return std::find(chatBlockedPlayers_.begin(), chatBlockedPlayers_.end(), id) != chatBlockedPlayers_.end();
}

std::string BlacklistModel::genChatBlockInfo() const
{
    return writeIds(chatBlockedPlayers_);
}

void BlacklistModel::resolveChatBlockInfo(const std::string& text)
{
    chatBlockedPlayers_ = readIds(text);
}

void BlacklistModel::readChatBlocksFromLocal()
{
    const User* user = UserModel::getInstance()->getUser();
    if (user == nullptr) {
        // The previous user's blocks must not stay in force when nobody is logged in.
        chatBlockedPlayers_.clear();
        return;
    }
    resolveChatBlockInfo(LocalDataManager::getInstance()->readChatBlockedPlayers(user->getUserID()));
}

void BlacklistModel::saveChatBlocksToLocal() const
{
    const User* user = UserModel::getInstance()->getUser();
    if (user == nullptr) {
        return;
    }
    LocalDataManager::getInstance()->saveChatBlockedPlayers(genChatBlockInfo(), user->getUserID());
}
