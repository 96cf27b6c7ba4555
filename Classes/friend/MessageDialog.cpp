#include "friend/MessageDialog.h"

void MessageDialog::show()
{
    showImmediately();
}

void MessageDialog::hide()
{
    hideImmediately();
}
