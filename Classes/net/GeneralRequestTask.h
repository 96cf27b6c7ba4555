#pragma once

#include <memory>
#include <vector>

#include "net/Command.h"
#include "net/RequestTask.h"

// A batch of commands sent as one "Command.sendCommand" request. Owns its commands.
class GeneralRequestTask : public RequestTask {
public:
    explicit GeneralRequestTask(const std::string& uri);

    virtual bool getIsLoginLoadData() const { return isLoginLoadData_; }
    virtual void setIsLoginLoadData(bool value) { isLoginLoadData_ = value; }

    // Takes ownership.
    void addCommand(Command* command);
    const std::vector<std::unique_ptr<Command>>& getCommands() const { return commands_; }

private:
    std::vector<std::unique_ptr<Command>> commands_;
    bool isLoginLoadData_ = false;
};
