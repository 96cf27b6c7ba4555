#pragma once

class BaseButton;
class PlayClock;

// What the lobby puts up by itself, at any moment after it slides in (the login reward, a poster,
// the bankruptcy relief, the level-up reward, a notice such as the rate question): the scripted
// player takes each as a person would, by its own button, before it goes on with whatever it was
// doing underneath.
class LobbyPopUps {
public:
    explicit LobbyPopUps(PlayClock& clock);

    // True while one is up; each call then moves it on (once it has settled, a tap on its way out).
    bool handle();

private:
    static const BaseButton* noticeAnswer();
    static const BaseButton* wayOut();

    PlayClock& clock_;
    bool seen_ = false;
    bool tapped_ = false;
};
