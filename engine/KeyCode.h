#pragma once

namespace engine {

// Key codes of the keyboard listeners. The host maps its own keys onto these (Escape becomes BACK).
enum class KeyCode : int {
    NONE = 0,
    BACK = 6,
};

} // namespace engine
