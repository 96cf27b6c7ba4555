#include "tutorial/TutorialManager.h"

#include "engine/Log.h"

TutorialManager* TutorialManager::getInstance()
{
    static TutorialManager instance;
    return &instance;
}

void TutorialManager::initTutorialiDalog(int type, engine::Node*)
{
    engine::Log::print("TutorialManager: lesson %d asked for; this build has no tutorial table", type);
}
