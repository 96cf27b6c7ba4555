#pragma once

// Which game a desk plays; the desk sets it and the seats read it.
constexpr int GAME_TYPE_PINEAPPLE = 1;
constexpr int GAME_TYPE_FOURTEEN = 2;
