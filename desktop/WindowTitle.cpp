#include "WindowTitle.h"

#include <SDL_syswm.h>

void WindowTitle::setClass(const char* name)
{
    SDL_SetHint(SDL_HINT_APP_NAME, name);
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", name, 0);
}

void WindowTitle::apply(SDL_Window* window, const char* title)
{
    SDL_SetWindowTitle(window, title);
#if defined(SDL_VIDEO_DRIVER_X11)
    // SDL writes WM_NAME as UTF-8 text, which tools that match names (xdotool search --name) cannot
    // read; a plain string they can.
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        XStoreName(info.info.x11.display, info.info.x11.window, title);
        XFlush(info.info.x11.display);
    }
#endif
}
