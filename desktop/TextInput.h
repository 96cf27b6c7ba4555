#pragma once

#include "engine/Geometry.h"

#include <SDL.h>

namespace engine {
class EditBox;
}

// Hands the window's text input to the engine's focused edit box, as a phone's keyboard would: SDL text
// input runs exactly while a box has the keyboard, with the box's area as the input method's place.
// A box's editing ends, with its return, however the user ends it (return key, back key, a tap
// elsewhere): the boxes' delegates take the text there.
class TextInput {
public:
    // After each frame's events and update: starts, stops or moves the input with the focused box.
    void follow();
    // True when the event was the box's (typed text, editing keys); it then goes nowhere else.
    bool handle(const SDL_Event& event);
    // A touch beginning outside the box ends its editing; the touch itself goes on.
    void touchBegan(const engine::Vec2& world);

private:
    bool handleKey(engine::EditBox& box, const SDL_KeyboardEvent& key);
    static SDL_Rect areaOf(const engine::EditBox& box);

    bool active_ = false;
    // Compared with the focused box only, never followed: a box may be gone.
    const engine::EditBox* box_ = nullptr;
    SDL_Rect area_{};
};
