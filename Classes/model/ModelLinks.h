#pragma once

// The calls the lower models make into the models above them (UserModelLinks, PlayerModelLinks,
// FriendModelLinks), each handed on to the model that owns it. Installed at the app's start; a
// forward makes the model it reaches on first use, as a direct call did.
class ModelLinks {
public:
    static void install();
};
