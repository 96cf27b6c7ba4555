#include "DialogTour.h"

#include "PlayClock.h"
#include "PlayPictures.h"
#include "PlayScreens.h"
#include "PlayTouch.h"
#include "engine/Log.h"

namespace {

constexpr float kOpenedFor = 1.0f;  // a dialog's way in is over before its picture
constexpr float kCloseAgain = 0.8f; // a close that did not take is tried again
constexpr float kOfferWait = 3;     // an offer that is not there for this player is passed by
constexpr int kOfferTries = 2;

} // namespace

DialogTour::DialogTour(PlayClock& clock, PlayPictures& pictures) : clock_(clock), pictures_(pictures) {}

void DialogTour::start(std::vector<Visit> visits) {
    visits_ = std::move(visits);
    visit_ = 0;
    phase_ = Phase::Open;
    shown_ = false;
    tries_ = 0;
}

void DialogTour::next() {
    ++visit_;
    phase_ = Phase::Open;
    shown_ = false;
    tries_ = 0;
    clock_.restartStage();
    clock_.restartAction();
}

// Tap the way in, wait for the dialog to settle, picture it, put it away (or go on inside it).
bool DialogTour::step() {
    if (visit_ >= visits_.size()) {
        return true;
    }
    const Visit& visit = visits_[visit_];
    switch (phase_) {
    case Phase::Open:
        return open(visit);
    case Phase::Wait:
        return wait(visit);
    case Phase::Close:
        return close(visit);
    }
    return false;
}

bool DialogTour::open(const Visit& visit) {
    if (!clock_.after(PlayClock::kSettle)) {
        return false;
    }
    const engine::Node* control = visit.opener();
    if (visit.shown()) {
        phase_ = Phase::Wait; // a page that is up already, as a selected tab's
        clock_.restartAction();
        return false;
    }
    if (control == nullptr || !PlayScreens::onScreen(control)) {
        if (visit.optional && clock_.after(kOfferWait)) {
            engine::Log::print("play-through: %s is not offered here", visit.name.c_str());
            next();
        }
        return false;
    }
    PlayTouch::tap(control);
    phase_ = Phase::Wait;
    clock_.restartAction();
    return false;
}

bool DialogTour::wait(const Visit& visit) {
    if (!visit.shown()) {
        if (clock_.after(PlayClock::kRetapAfter)) {
            // The tap did not take: again, but an offer whose control leads nowhere is passed by.
            if (visit.optional && ++tries_ >= kOfferTries) {
                // Whatever the tap led to instead is put away as the visit's own would be.
                engine::Log::print("play-through: %s did not open", visit.name.c_str());
                phase_ = Phase::Close;
                clock_.backdateAction(kCloseAgain);
                if (!visit.closed) {
                    next();
                }
                return false;
            }
            phase_ = Phase::Open;
            clock_.restartAction();
        }
        return false;
    }
    if (!shown_) {
        shown_ = true;
        clock_.restartAction();
    }
    if (!clock_.after(kOpenedFor)) {
        return false;
    }
    pictures_.shoot(visit.name);
    if (!visit.closed) {
        next();
        return false;
    }
    phase_ = Phase::Close;
    clock_.backdateAction(kCloseAgain);
    return false;
}

bool DialogTour::close(const Visit& visit) {
    if (visit.closed()) {
        if (clock_.after(PlayClock::kSettle)) {
            next();
        }
        return false;
    }
    if (clock_.after(kCloseAgain)) {
        if (visit.close) {
            visit.close();
        } else {
            PlayTouch::pressBack();
        }
        clock_.restartAction();
    }
    return false;
}
