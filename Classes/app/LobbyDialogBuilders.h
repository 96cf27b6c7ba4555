#pragma once

// The lobby side's half of its dialog managers: how each lobby dialog is made and how the managers
// reach the dialogs they drive. Installed at start, before any lobby is built; installing again
// changes nothing.
class LobbyDialogBuilders {
public:
    static void install();
};
