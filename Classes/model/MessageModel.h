#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/AllNoFinishHandResult.h"
#include "model/BaseModel.h"
#include "model/MessageData.h"
#include "model/SysMessageData.h"

// Conversations with friends, the server's system messages and the results of unfinished hands.
// Conversations and results also live in the user's message folder (one file per partner, "0" for
// the results) so that they outlast a restart; this model is the only writer and reader of it.
class MessageModel : public BaseModel {
public:
    static MessageModel* getInstance();

    void sendMessage(int uid, const std::string& text);
    void loadMessage();
    Command* getLoadMessageCommand();
    void loadHandResult();
    Command* getLoadHandResultCommand();
    // Also fed the "handresult" list of the after-table reload.
    void responseLoadHandResult(const nlohmann::ordered_json& results);

    // Replaces the conversations and results in memory with the user's message files.
    void readMsgFromLocal();

    std::vector<MessageData*> getMessageList() const;
    MessageData* getMessage(int uid) const;
    std::vector<SysMessageData*> getSysMessages() const;
    AllNoFinishHandResult* getNoFinishHandResult();
    bool hasNewMsg() const;
    bool hasNewSysMsg() const;
    void setAllMsgNotNew();

    void addUserMsg(const std::string& text, int uid);
    void addFriendMsg(const std::string& text, int uid, int time);
    // Removes the conversation and its file.
    void deleteMsgByUid(int uid);
    // Removes the results and their file.
    void deleteNoFinishHandResult();
    void removeNotFriMsg();

    void clearMessageData();
    void clearSystemData();
    void clearNoFinishHandResult();
    void clearData();

    // The JSON array a message file holds; null when the bytes are no intact message file.
    static nlohmann::ordered_json parseMsgFile(const std::string& bytes);

    void requestFailed(const Command* command) override;
    void processResult(std::string method, const nlohmann::ordered_json& result,
                       const Command* command) override;

private:
    MessageModel() = default;

    void responseSendMessage(const nlohmann::ordered_json& result, const Command* command);
    void responseLoadMessage(const nlohmann::ordered_json& result);

    // Adds the line without touching the disk; false when the partner id names no player.
    bool addMsgToList(int from, const std::string& text, int uid, int time);
    void addMsg(int from, const std::string& text, int uid, int time);
    void sortMsgList();

    void savetoLocal(const MessageData& message);
    void savetoLocal();
    void saveJson(const std::string& fileName, const nlohmann::ordered_json& array);
    // Each file written through its temporary name and renamed over the old one.
    void saveJsons(const std::vector<std::pair<std::string, nlohmann::ordered_json>>& files);
    void removeFile(const std::string& fileName);
    void readJson(int id, const nlohmann::ordered_json& array);
    // The user's folder (without a trailing "/"), empty when no user is logged in.
    static std::string getUserFolder();
    static bool makeUserFolder(const std::string& folder);
    static std::vector<std::string> getFileNamesInFolder(const std::string& folder);

    std::vector<std::unique_ptr<MessageData>> messages_;
    std::vector<std::unique_ptr<SysMessageData>> sysMessages_;
    AllNoFinishHandResult noFinishHandResult_;
};
