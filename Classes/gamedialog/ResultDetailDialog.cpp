#include "gamedialog/ResultDetailDialog.h"

ResultDetailDialog* ResultDetailDialog::create()
{
    auto* dialog = new ResultDetailDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void ResultDetailDialog::show()
{
    showImmediately();
}

void ResultDetailDialog::hide()
{
    hideImmediately();
}

