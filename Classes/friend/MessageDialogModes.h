#pragma once

// The message dialog's modes, the first argument of setData; its list shows the same three.
constexpr int MESSAGE_DIALOG_SYSTEM = 1;
constexpr int MESSAGE_DIALOG_CONVERSATION = 2;
constexpr int MESSAGE_DIALOG_HAND_RESULT = 3;
