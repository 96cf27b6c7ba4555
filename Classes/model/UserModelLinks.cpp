/*
 * Gives the calls of UserModelLinks a default body that logs the call's name and drops its
 * argument. UserModel can therefore call the links without checking for a registered object; a
 * subclass replaces these bodies by overriding them.
 */
#include "model/UserModelLinks.h"

#include "engine/Log.h"

namespace {

// The name is printed through %s, so it must be a non-null, terminated string; callers pass their
// own method name as a literal.
void unregistered(const char* call)
{
    engine::Log::print("UserModelLinks: no model links registered; %s ignored", call);
}

} // namespace

void UserModelLinks::processFlag(int)
{
    unregistered("processFlag");
}

void UserModelLinks::finishTutorial(int)
{
    unregistered("finishTutorial");
}

void UserModelLinks::setFinishPineappleTutorial(bool)
{
    unregistered("setFinishPineappleTutorial");
}

void UserModelLinks::setFinishFantasyTutorial(bool)
{
    unregistered("setFinishFantasyTutorial");
}

void UserModelLinks::setNewGiftPackageEnable(bool)
{
    unregistered("setNewGiftPackageEnable");
}

void UserModelLinks::setHaveBuyMonthOffer(bool)
{
    unregistered("setHaveBuyMonthOffer");
}

void UserModelLinks::setMonthOfferNextTime(int)
{
    unregistered("setMonthOfferNextTime");
}

void UserModelLinks::setMonthOfferLeftTime(int)
{
    unregistered("setMonthOfferLeftTime");
}

void UserModelLinks::setNextMonthRewardTime(int)
{
    unregistered("setNextMonthRewardTime");
}

void UserModelLinks::setNextMonthRewardLeftTime(int)
{
    unregistered("setNextMonthRewardLeftTime");
}
