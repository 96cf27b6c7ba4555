#pragma once

#include "model/EventsSlot.h"

// What the user model hands the models above it: the change flags of each web-service batch to the
// flag model, and from a user-info reply the lessons done to the game model and the offers to the
// store model. ModelLinks forwards each call to that model; it is registered at the app's start.
// Unregistered, each call only logs.
class UserModelLinks : public EventsSlot<UserModelLinks> {
public:
    virtual ~UserModelLinks() = default;

    virtual void processFlag(int flags);
    virtual void finishTutorial(int lessonType);
    virtual void setFinishPineappleTutorial(bool value);
    virtual void setFinishFantasyTutorial(bool value);
    virtual void setNewGiftPackageEnable(bool value);
    virtual void setHaveBuyMonthOffer(bool value);
    virtual void setMonthOfferNextTime(int value);
    virtual void setMonthOfferLeftTime(int value);
    virtual void setNextMonthRewardTime(int value);
    virtual void setNextMonthRewardLeftTime(int value);
};
