#include "model/CurrentScreen.h"

#include <atomic>

namespace {

// Trivially destroyed: the polling thread may still read it during exit.
std::atomic<int>& screen()
{
    static std::atomic<int> id{LAYER_ID_LOGO};
    return id;
}

} // namespace

int CurrentScreen::get()
{
    return screen().load();
}

void CurrentScreen::set(int id)
{
    screen().store(id);
}
