#pragma once

#include "DialogTour.h"
#include "HandPlayer.h"
#include "LobbyPopUps.h"
#include "PlayClock.h"
#include "PlayPictures.h"

#include <string>

class DeskSelectItem;
class DeskSelectListTab;

// The run command's scripted player: after each frame it looks at the screens and acts on them by
// injected touches only, as a person would: the guest login, play now, whole hands, then back to the
// lobby. Before play now and after the last hand it opens every lobby dialog and every table panel
// once, with their pages, and pictures each. It writes a picture of every stage into its folder.
// A stage that does not come within its time ends the run as failed, with a picture of where it stood.
class PlayThrough {
public:
    PlayThrough(int hands, std::string folder);
    // Its parts hold on to its clock and pictures.
    PlayThrough(const PlayThrough&) = delete;
    PlayThrough& operator=(const PlayThrough&) = delete;

    // One step after a frame; false once the run is over, either way.
    bool step();
    bool succeeded() const { return stage_ == Stage::Done; }
    const std::string& getFolder() const { return pictures_.getFolder(); }

private:
    enum class Stage { Login, Lobby, LobbyTour, Joining, Table, TableTour, Leaving, BackInLobby, Done, Failed };

    void enter(Stage stage);
    void fail(const std::string& why);

    void login();
    void lobby();
    void joining();
    void table();
    void leaving();
    void backInLobby();
    void dismissLobbyDialog();
    void lobbyTour();
    void tableTour();

    static const DeskSelectItem* playNowCard(const DeskSelectListTab* strip);

    Stage stage_ = Stage::Login;
    PlayClock clock_;
    PlayPictures pictures_;
    HandPlayer hands_;
    DialogTour tour_;
    LobbyPopUps popUps_;
};
