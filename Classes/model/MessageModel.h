#pragma once

#include <nlohmann/json.hpp>

#include "model/BaseModel.h"

// The message model, as far as the web-service road needs it.
class MessageModel : public BaseModel {
public:
    static MessageModel* getInstance();

    void loadMessage();
    Command* getLoadMessageCommand();
    Command* getLoadHandResultCommand();
    void readMsgFromLocal();
    // The "handresult" array of the after-table data.
    void responseLoadHandResult(const nlohmann::ordered_json& handResults);
    void clearData();

    void processResult(std::string method, const nlohmann::ordered_json& result,
                       const Command* command) override;
    void requestFailed(const Command* command) override;

private:
    MessageModel() = default;
};
