#pragma once

constexpr int LAYER_ID_LOGO = 0;
constexpr int LAYER_ID_LOGIN = 1;
constexpr int LAYER_ID_HALL = 2;
constexpr int LAYER_ID_GAME = 3;

// The id of the screen shown now. VespraManager changes it on the main thread; the change-flag
// polling thread reads it. Kept here, below the screens, so that the thread reaches no controller.
class CurrentScreen {
public:
    static int get();
    static void set(int id);
};
