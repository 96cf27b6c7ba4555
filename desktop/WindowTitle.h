#pragma once

#include <SDL.h>

// The host window's name and class, for the user and for window tools alike.
class WindowTitle {
public:
    // Call before the video subsystem starts: the class is read then.
    static void setClass(const char* name);
    static void apply(SDL_Window* window, const char* title);
};
