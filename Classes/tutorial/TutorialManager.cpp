#include "tutorial/TutorialManager.h"

TutorialManager* TutorialManager::getInstance()
{
    static TutorialManager instance;
    return &instance;
}
