#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
} // namespace engine

class PlayClock;
class PlayPictures;

// A tour of dialogs and their pages: each is opened by a tap on its control, pictured once it has
// settled, and put away again (or the next visit opens from inside it).
class DialogTour {
public:
    // One dialog or page of a tour: the control a player taps to open it, what tells it is up, and
    // what tells it is put away again (none: the next visit opens from inside it).
    struct Visit {
        Visit(std::string called, std::function<const engine::Node*()> way, std::function<bool()> up,
              std::function<bool()> away, std::function<void()> closing = nullptr, bool offer = false)
            : name(std::move(called)), opener(std::move(way)), shown(std::move(up)), closed(std::move(away)),
              close(std::move(closing)), optional(offer) {}
        std::string name;
        std::function<const engine::Node*()> opener;
        std::function<bool()> shown;
        std::function<bool()> closed;
        // Closes it: the back key unless given.
        std::function<void()> close;
        // Some offers are there only for some players: a visit whose control never shows is skipped.
        bool optional;
    };

    DialogTour(PlayClock& clock, PlayPictures& pictures);

    void start(std::vector<Visit> visits);
    // One step of the tour; true once every visit is done.
    bool step();

private:
    enum class Phase { Open, Wait, Close };

    bool open(const Visit& visit);
    bool wait(const Visit& visit);
    bool close(const Visit& visit);
    void next();

    PlayClock& clock_;
    PlayPictures& pictures_;
    std::vector<Visit> visits_;
    size_t visit_ = 0;
    Phase phase_ = Phase::Open;
    bool shown_ = false;
    int tries_ = 0;
};
