#pragma once

#include "common/BaseButton.h"

// The Edit, Cancel and Delete buttons of the list pages that have a delete mode (friends and
// messages), in their shared looks.
class DeleteModeButtons {
public:
    static BaseButton* createEdit(BaseButton::Callback callback);
    static BaseButton* createCancel(BaseButton::Callback callback);
    // Disabled, it shows its own picture carrying the caption with a grey outline.
    static BaseButton* createDelete(BaseButton::Callback callback);

    // In their bar (Edit's parent): Delete, or Edit in its place, 90 from the right, Cancel left of
    // Delete.
    static void layout(BaseButton* edit, BaseButton* cancel, BaseButton* remove);
    // Edit shown, Cancel and Delete hidden, or the other way round.
    static void show(BaseButton* edit, BaseButton* cancel, BaseButton* remove, bool deleteMode);
};
