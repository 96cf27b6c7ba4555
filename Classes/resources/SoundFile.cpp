/*
 * Builds a fixed list of 14 sound paths in init and hands it out through one shared instance.
 */
#include "resources/SoundFile.h"

#include "resources/TextureConstants.h"

SoundFile* SoundFile::getInstance() {
    static SoundFile instance;
    return &instance;
}

void SoundFile::init() {
    namespace sound = TextureConstants::sound;
    fileNames_ = {
        sound::COIN_MOVE,     sound::COUNTDOWN,       sound::TARNWICK_LOGO_SOUND, sound::FANTASY,
        sound::FOUL,          sound::LOGIN_REWARD_BTN, sound::POKER_FLIP,         sound::POKER_SELECTED,
        sound::POKER_SPECIAL_TYPE, sound::POKER_TO_FRAME, sound::READY,           sound::SEND_POKER,
        sound::SWITCH_LAYER,  sound::SYSTEM_BTN,
    };
}

// Returns a copy, so a caller's changes stay its own; empty until init has run.
std::vector<std::string> SoundFile::getFileNames() const {
    return fileNames_;
}
