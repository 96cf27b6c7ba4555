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

    void processResult(std::string method, const nlohmann::ordered_json& result,
                       const Command* command) override;
    void requestFailed(const Command* command) override;

private:
    MessageModel() = default;
};
