#pragma once

// The built-in avatars are the icons "0" to "10"; any other icon is a photo of the user's own.
namespace BuiltInHeads {
constexpr int COUNT = 11;
constexpr int LAST = COUNT - 1;
} // namespace BuiltInHeads
