#pragma once

// The two lessons; the same numbers are the type of the completion report and the suffix of the
// locally stored finished key.
constexpr int TUTORIAL_TYPE_PINEAPPLE = 1;
constexpr int TUTORIAL_TYPE_FANTASY = 2;
