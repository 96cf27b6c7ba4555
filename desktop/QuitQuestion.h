#pragma once

#include <SDL.h>

namespace engine {
class Node;
}

// The quit question, which the Java side cannot draw: the host shows it in its window, above the game
// and outside its scene. While it is up the game runs on but takes no input. "Yes" ends the game
// through the Java side's exit call; "No", or the back key, takes the question away and leaves the
// game as it was.
class QuitQuestion {
public:
    QuitQuestion() = default;
    ~QuitQuestion();
    QuitQuestion(const QuitQuestion&) = delete;
    QuitQuestion& operator=(const QuitQuestion&) = delete;

    void ask();
    bool isAsked() const { return panel_ != nullptr; }
    // While asked every input event is the question's (true); window events are not.
    bool handle(const SDL_Event& event);

private:
    void answer(bool yes);
    static engine::Node* button(const char* text, float x, float y);

    engine::Node* panel_ = nullptr; // a reference of its own: events may still come after a "Yes"
    engine::Node* yes_ = nullptr;
    engine::Node* no_ = nullptr;
};
