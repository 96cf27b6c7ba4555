#pragma once

// Hands the controllers below the screens what only the screens' side knows: how to make the login,
// lobby and table screens and the table's dialogs, the screen switcher's moves and the message box's
// actions. Once at start, before any controller needs them; setting them again changes nothing.
class ScreenBuilders {
public:
    static void install();
};
