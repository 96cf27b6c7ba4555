#pragma once

// Hands the lobby's and the table's smaller managers their way back up to the controllers that reach
// them, which they do not include: the lobby's and table's controllers, the dialog managers' quit,
// the auto-ready button. Once at start; each link calls getInstance() when it runs, so a controller
// is made when it was before.
class ControllerLinks {
public:
    static void install();
};
