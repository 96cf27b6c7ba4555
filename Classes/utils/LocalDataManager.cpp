/*
 * Keeps the player's local settings and marks in the engine's UserDefault store. Writes are
 * flushed at once, and reads pass the default to use when a key is absent. Sound, vibration and
 * chat bubbles also have a copy in memory: commonDataInit loads it, the get methods answer from
 * it, the set methods change it alone, and the save methods change both copies. Other values are
 * read from the store at each call. Marks that belong to a user, message or poster use keys with
 * the id built in.
 */
#include "utils/LocalDataManager.h"

#include "engine/UserDefault.h"
#include "resources/Constants.h"
#include "utils/StringConverter.h"

namespace {

engine::UserDefault& store() {
    return *engine::UserDefault::getInstance();
}

// The three save helpers flush after each write, so a value does not wait for a later save to be
// written out.
void saveBool(const std::string& key, bool value) {
    store().setBoolForKey(key, value);
    store().flush();
}

void saveInt(const std::string& key, int value) {
    store().setIntegerForKey(key, value);
    store().flush();
}

void saveText(const std::string& key, const std::string& value) {
    store().setStringForKey(key, value);
    store().flush();
}

// The id follows the prefix with no separator: "k" and 42 give "k42". No prefix may therefore
// equal another prefix plus digits, or their entries could collide.
std::string keyWithId(const char* prefix, long long id) {
    return prefix + StringConverter::toString(id);
}

// The middle text must hold something other than digits, or user 1 with lesson 23 and user 12 with
// lesson 3 would share a key. Changing the format orphans the marks already saved.
std::string tutorialKey(int userId, int lessonType) {
    return StringConverter::toString(userId) + Constants::TUTORIAL_FINISH + StringConverter::toString(lessonType);
}

} // namespace

// Created at the first call and kept until the program ends; callers must not delete it.
LocalDataManager* LocalDataManager::getInstance() {
    static LocalDataManager instance;
    return &instance;
}

bool LocalDataManager::getSoundEnable() const {
    return soundEnable_;
}

// Lasts for this run only; saveSoundEnable also stores the choice.
void LocalDataManager::setSoundEnable(bool enable) {
    soundEnable_ = enable;
}

bool LocalDataManager::getVibrateEnable() const {
    return vibrateEnable_;
}

void LocalDataManager::setVibrateEnable(bool enable) {
    vibrateEnable_ = enable;
}

bool LocalDataManager::getChatBubblesEnable() const {
    return chatBubblesEnable_;
}

void LocalDataManager::setChatBubblesEnable(bool enable) {
    chatBubblesEnable_ = enable;
}

// Call before relying on the three get methods. A later call overwrites changes made through a set
// method alone. With nothing stored, sound and chat bubbles come out on and vibration off.
void LocalDataManager::commonDataInit() {
    setSoundEnable(readSoundEnable());
    setVibrateEnable(readVibrateEnable());
    setChatBubblesEnable(readChatBubblesEnable());
}

void LocalDataManager::saveDeviceID(const std::string& deviceId) {
    saveText(Constants::DEVICE_ID_KEY, deviceId);
}

// An empty string means that no id has been saved.
std::string LocalDataManager::readDeviceID() {
    return store().getStringForKey(Constants::DEVICE_ID_KEY, "");
}

void LocalDataManager::saveConfigVersion(int version) {
    saveInt(Constants::CONFIG_VERSION_KEY, version);
}

int LocalDataManager::readConfigVersion() {
    return store().getIntegerForKey(Constants::CONFIG_VERSION_KEY, 0);
}

// Each message has its own key, written only as true; a missing key reads as not viewed.
void LocalDataManager::setSysMsgViewed(int64_t messageId) {
    saveBool(keyWithId(Constants::SYS_MSG_VIEWED_KEY, messageId), true);
}

bool LocalDataManager::isSysMsgViewed(int64_t messageId) {
    return store().getBoolForKey(keyWithId(Constants::SYS_MSG_VIEWED_KEY, messageId), false);
}

// Updates memory as well, so getSoundEnable agrees with the store without another commonDataInit.
void LocalDataManager::saveSoundEnable(bool enable) {
    setSoundEnable(enable);
    saveBool(Constants::SOUND_ENABLE_KEY, enable);
}

bool LocalDataManager::readSoundEnable() {
    return store().getBoolForKey(Constants::SOUND_ENABLE_KEY, true);
}

void LocalDataManager::saveVibrateEnable(bool enable) {
    setVibrateEnable(enable);
    saveBool(Constants::VIBRATE_ENABLE_KEY, enable);
}

// Off by default, unlike sound and chat bubbles.
bool LocalDataManager::readVibrateEnable() {
    return store().getBoolForKey(Constants::VIBRATE_ENABLE_KEY, false);
}

void LocalDataManager::saveChatBubblesEnable(bool enable) {
    setChatBubblesEnable(enable);
    saveBool(Constants::CHATBUBBLES_ENABLE_KEY, enable);
}

bool LocalDataManager::readChatBubblesEnable() {
    return store().getBoolForKey(Constants::CHATBUBBLES_ENABLE_KEY, true);
}

void LocalDataManager::saveHaveRated() {
    saveBool(Constants::HAVE_RATE_KEY, true);
}

bool LocalDataManager::readHaveRated() {
    return store().getBoolForKey(Constants::HAVE_RATE_KEY, false);
}

// Written directly because the helpers above cover bool, int and text, and an int could cut off a
// 64-bit time.
void LocalDataManager::saveRateShowTime(int64_t serverSeconds) {
    store().setInt64ForKey(Constants::RATE_SHOW_TIME_KEY, serverSeconds);
    store().flush();
}

int64_t LocalDataManager::readRateShowTime() {
    return store().getInt64ForKey(Constants::RATE_SHOW_TIME_KEY, 0);
}

void LocalDataManager::saveLoginType(int loginType) {
    saveInt(Constants::LOGIN_TPYE_KEY, loginType);
}

int LocalDataManager::readLoginType() {
    return store().getIntegerForKey(Constants::LOGIN_TPYE_KEY, 0);
}

void LocalDataManager::saveIsBinded(bool binded) {
    saveBool(Constants::ACCOUNT_BINDED, binded);
}

bool LocalDataManager::readIsBinded() {
    return store().getBoolForKey(Constants::ACCOUNT_BINDED, false);
}

// The time is kept as decimal text under a key for each poster type. Both arguments are integers,
// so swapping them would compile and file the entry under the wrong key.
void LocalDataManager::savePosterShowTime(int64_t timeMillis, int posterType) {
    saveText(keyWithId(Constants::POSTER_SHOW_TIME_KEY, posterType), StringConverter::toString(
        static_cast<long long>(timeMillis)));
}

// The "0" default makes a poster with no saved time read as 0.
int64_t LocalDataManager::readPosterShowTime(int posterType) {
    return StringConverter::toInt64(store().getStringForKey(keyWithId(Constants::POSTER_SHOW_TIME_KEY, posterType),
                                                            "0"));
}

// Stored per user, so accounts on one device keep separate lists; each save replaces the whole
// text.
void LocalDataManager::saveChatBlockedPlayers(const std::string& blocked, int64_t userId) {
    saveText(keyWithId(Constants::CHAT_BLOCK_KEY, userId), blocked);
}

std::string LocalDataManager::readChatBlockedPlayers(int64_t userId) {
    return store().getStringForKey(keyWithId(Constants::CHAT_BLOCK_KEY, userId), "");
}

void LocalDataManager::saveDefaultDeskType(int deskType) {
    saveInt(Constants::DEFAULT_DESK_TYPE_KEY, deskType);
}

// Gives 1 until a desk type is saved; the seat below starts at 3.
int LocalDataManager::readDefaultDeskType() {
    return store().getIntegerForKey(Constants::DEFAULT_DESK_TYPE_KEY, 1);
}

void LocalDataManager::saveDefaultDeskSeat(int deskSeat) {
    saveInt(Constants::DEFAULT_DESK_SEAT_KEY, deskSeat);
}

int LocalDataManager::readDefaultDeskSeat() {
    return store().getIntegerForKey(Constants::DEFAULT_DESK_SEAT_KEY, 3);
}

// Stores just a mark that this user id has been handled, not a second id.
void LocalDataManager::saveUpReferrUid(int userId) {
    saveBool(keyWithId(Constants::UP_REFERRER_UID_KEY, userId), true);
}

bool LocalDataManager::readUpReferrUid(int userId) {
    return store().getBoolForKey(keyWithId(Constants::UP_REFERRER_UID_KEY, userId), false);
}

void LocalDataManager::saveCurOrder(int order) {
    saveInt(Constants::ORDER_KEY, order);
}

// Shares one key with saveCurOrder, so read the previous order before saving the new one.
int LocalDataManager::readLastOrder() {
    return store().getIntegerForKey(Constants::ORDER_KEY, 0);
}

// Finished lessons are marked for each user and lesson pair; a pair without a mark reads as
// unfinished.
void LocalDataManager::saveFinishTutorial(int userId, int lessonType) {
    saveBool(tutorialKey(userId, lessonType), true);
}

bool LocalDataManager::readFinishTutorial(int userId, int lessonType) {
    return store().getBoolForKey(tutorialKey(userId, lessonType), false);
}
