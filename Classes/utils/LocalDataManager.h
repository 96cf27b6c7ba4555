#pragma once

#include <cstdint>
#include <string>

// The system's own settings in the engine's store: one typed save and read per setting, each save
// committed before it returns. The sound, vibration and chat-bubble switches are also kept in
// memory for the readers that ask on every sound or chat line.
class LocalDataManager {
public:
    static LocalDataManager* getInstance();

    virtual bool getSoundEnable() const;
    virtual void setSoundEnable(bool enable);
    virtual bool getVibrateEnable() const;
    virtual void setVibrateEnable(bool enable);
    virtual bool getChatBubblesEnable() const;
    virtual void setChatBubblesEnable(bool enable);

    // Loads the three switches. The remembered table type and seat count are the lobby's to read
    // (StakeSelectManager sits above this layer).
    void commonDataInit();

    void saveDeviceID(const std::string& deviceId);
    std::string readDeviceID();
    void saveConfigVersion(int version);
    int readConfigVersion();
    void setSysMsgViewed(int64_t messageId);
    bool isSysMsgViewed(int64_t messageId);
    void saveSoundEnable(bool enable);
    bool readSoundEnable();
    void saveVibrateEnable(bool enable);
    bool readVibrateEnable();
    void saveChatBubblesEnable(bool enable);
    bool readChatBubblesEnable();
    void saveHaveRated();
    bool readHaveRated();
    // Server seconds, kept in 64 bits; a value stored as a 32-bit count reads as it is.
    void saveRateShowTime(int64_t serverSeconds);
    int64_t readRateShowTime();
    void saveLoginType(int loginType);
    int readLoginType();
    void saveIsBinded(bool binded);
    bool readIsBinded();
    void savePosterShowTime(int64_t timeMillis, int posterType);
    int64_t readPosterShowTime(int posterType);
    void saveChatBlockedPlayers(const std::string& blocked, int64_t userId);
    std::string readChatBlockedPlayers(int64_t userId);
    void saveDefaultDeskType(int deskType);
    int readDefaultDeskType();
    void saveDefaultDeskSeat(int deskSeat);
    int readDefaultDeskSeat();
    void saveUpReferrUid(int userId);
    bool readUpReferrUid(int userId);
    void saveCurOrder(int order);
    int readLastOrder();
    void saveFinishTutorial(int userId, int lessonType);
    bool readFinishTutorial(int userId, int lessonType);

protected:
    LocalDataManager() = default;
    virtual ~LocalDataManager() = default;

private:
    bool soundEnable_ = false;
    bool vibrateEnable_ = false;
    bool chatBubblesEnable_ = false;
};
