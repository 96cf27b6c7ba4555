#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
struct Vec2;
} // namespace engine

class DeskSelectItem;
class DeskSelectListTab;
class MainGameLayer;

// The run command's scripted player: after each frame it looks at the screens and acts on them by
// injected touches only, as a person would: the guest login, play now, whole hands (two or five cards
// dragged to the board, OK, the third card to the discard; a Fantasyland hand row by row), then back
// to the lobby. Before play now and after the last hand it opens every lobby dialog and every table
// panel once, with their pages, and pictures each. It writes a picture of every stage into its folder.
// A stage that does not come within its time ends the run as failed, with a picture of where it stood.
class PlayThrough {
public:
    PlayThrough(int hands, std::string folder);

    // One step after a frame; false once the run is over, either way.
    bool step();
    bool succeeded() const { return stage_ == Stage::Done; }
    const std::string& getFolder() const { return folder_; }

private:
    enum class Stage { Login, Lobby, LobbyTour, Joining, Table, TableTour, Leaving, BackInLobby, Done, Failed };

    // One dialog or page of a tour: the control a player taps to open it, what tells it is up, and
    // what tells it is put away again (none: the next visit opens from inside it).
    struct Visit {
        Visit(std::string called, std::function<const engine::Node*()> way, std::function<bool()> up,
              std::function<bool()> away, std::function<void()> closing = nullptr, bool offer = false)
            : name(std::move(called)), opener(std::move(way)), shown(std::move(up)), closed(std::move(away)),
              close(std::move(closing)), optional(offer)
        {
        }
        std::string name;
        std::function<const engine::Node*()> opener;
        std::function<bool()> shown;
        std::function<bool()> closed;
        // Closes it: the back key unless given.
        std::function<void()> close;
        // Some offers are there only for some players: a visit whose control never shows is skipped.
        bool optional;
    };
    enum class VisitPhase { Open, Wait, Close };

    void enter(Stage stage);
    void fail(const std::string& why);
    void shoot(const std::string& name);
    using Clock = std::chrono::steady_clock;

    // Game seconds since the current action began.
    bool after(float seconds) const { return actionTime_ >= seconds; }
    void restartAction() { actionTime_ = 0; }

    void login();
    void lobby();
    void joining();
    void table();
    void leaving();
    void backInLobby();
    void dismissLobbyDialog();
    void lobbyTour();
    void tableTour();
    void startTour(std::vector<Visit> visits);
    void nextVisit();
    // One step of the tour; true once every visit is done.
    bool tour();
    static std::vector<Visit> lobbyVisits();
    static std::vector<Visit> tableVisits();

    void arrange(MainGameLayer& screen);
    void arrangeFantasy(MainGameLayer& screen);
    bool handFinished() const;

    static bool onScreen(const engine::Node* node);
    static engine::Vec2 centre(const engine::Node* node);
    static void tap(const engine::Node* node);
    static const DeskSelectItem* playNowCard(const DeskSelectListTab* strip);
    static void drag(const engine::Vec2& from, const engine::Vec2& to);

    int hands_;
    std::string folder_;
    Stage stage_ = Stage::Login;
    std::chrono::steady_clock::time_point stageStart_ = std::chrono::steady_clock::now();
    float actionTime_ = 0;
    int shots_ = 0;
    // The table.
    int handsPlayed_ = 0;
    size_t recordsAtStart_ = 0;
    bool handRunning_ = false;
    bool resultShot_ = false;
    int scoringShots_ = 0;
    int round_ = 0;
    std::string lastDeal_; // the cards of the deal being placed
    bool shotThisRound_ = false;
    // The tour of the dialogs.
    std::vector<Visit> visits_;
    size_t visit_ = 0;
    VisitPhase visitPhase_ = VisitPhase::Open;
    bool visitShown_ = false;
    int visitTries_ = 0;
};
