#include "friend/FriendDialog.h"

void FriendDialog::show()
{
    showImmediately();
}

void FriendDialog::hide()
{
    hideImmediately();
}
