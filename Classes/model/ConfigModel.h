/*
 * Gives the game one shared object for reading chat lines, gifts, desks and service addresses.
 * init() sets the cache paths and comes before loadLocal(); loadConfigs() then asks the server,
 * whose answer comes back through processResult(). Returned pointers stay owned by the model and
 * end when the tables are next replaced or cleared, so look them up again instead of storing them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/BaseModel.h"
#include "model/ChatMsgConfig.h"
#include "model/DeskConfig.h"
#include "model/GiftConfig.h"
#include "model/UrlConfig.h"

// The server's configuration tables, replaced only when the server's data version is newer than
// the one cached on the device.
class ConfigModel : public BaseModel {
public:
    static ConfigModel* getInstance();

    void init();
    void loadLocal();
    void responseLoadConfigs(const nlohmann::ordered_json& config);
    void loadConfigs();
    void clearData();

    void processResult(std::string method, const nlohmann::ordered_json& result,
                       const Command* command) override;
    void requestFailed(const Command* command) override;

    std::vector<ChatMsgConfig*> getChatMsgConfigs() const;
    ChatMsgConfig* getChatMsgConfig(int index) const;
    std::vector<GiftConfig*> getGiftConfigs() const;
    std::vector<GiftConfig*> getGiftConfigs(int level) const;
    GiftConfig* getGiftConfig(int level, int page, int index) const;
    GiftConfig* getGiftConfig(int giftId) const;
    // Null until a configuration reply has been handled, and again after clearData().
    UrlConfig* getUrl() const { return url_.get(); }
    std::vector<DeskConfig*> getDeskConfigs(int type, int seats) const;
    DeskConfig* getDeskConfig(int type, int stake, int seats) const;
    DeskConfig* getDeskConfig(int deskConfigId) const;
    std::vector<int> getStakes() const;
    // Both limits give -1 when no standard desk has the stake, so check for it before comparing
    // with a player's chips.
    int64_t getMinCoin(int type, int stake) const;
    int64_t getMaxCoin(int type, int stake) const;
    int64_t getEnterGameMinCoin() const;
    int getPrivateRoomFee() const;

    const std::string& getCachePath() const { return cachePath_; }
    const std::string& getTemporaryPath() const { return temporaryPath_; }

private:
    ConfigModel();

    void update(const nlohmann::ordered_json& data);
    bool save(const nlohmann::ordered_json& data);
    void clearCfgs();
    static bool readCacheFile(const std::string& path, nlohmann::ordered_json& data);
    const DeskConfig* findStandardDesk(int stake) const;

    std::vector<std::unique_ptr<ChatMsgConfig>> chatMsgs_;
    std::vector<std::unique_ptr<GiftConfig>> gifts_;
    std::vector<std::unique_ptr<DeskConfig>> desks_;
    std::unique_ptr<UrlConfig> url_;
    // Both paths are empty before init() and after clearData(); while they are, nothing is loaded
    // or saved.
    std::string cachePath_;
    std::string temporaryPath_;
};
