/*
 * Keeps SDL's text input in step with the engine's focused edit box and turns typing into calls on
 * that box. follow() compares the focused box with the one it last saw and starts, stops or moves
 * the input; handle() and touchBegan() ask the engine for the focused box each time and do not use
 * the remembered pointer.
 */
#include "TextInput.h"

#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/GLView.h"

#include <cmath>
#include <string>

namespace {

// A single-line box takes a pasted line break as a space, not as the end of the input.
std::string clipboardLine()
{
    // Copied into a string before SDL's buffer is freed; a null result counts as empty text.
    char* raw = SDL_GetClipboardText();
    std::string text = raw != nullptr ? raw : "";
    SDL_free(raw);
    for (char& c : text) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return text;
}

} // namespace

SDL_Rect TextInput::areaOf(const engine::EditBox& box)
{
    const engine::GLView* view = engine::Director::getInstance()->getView();
    const engine::Rect world = box.getWorldRect();
    // World y grows upwards and view y downwards, so the top left corner takes the largest world
    // y.
    const engine::Vec2 topLeft = view->convertWorldToView(engine::Vec2(world.getMinX(), world.getMaxY()));
    const engine::Vec2 bottomRight = view->convertWorldToView(engine::Vec2(world.getMaxX(), world.getMinY()));
    return SDL_Rect{int(std::lround(topLeft.x)), int(std::lround(topLeft.y)), int(std::lround(bottomRight.x - topLeft.x)),
                    int(std::lround(bottomRight.y - topLeft.y))};
}

void TextInput::follow()
{
    engine::EditBox* focused = engine::EditBox::getFocused();
    if (focused == nullptr) {
        if (active_) {
            SDL_StopTextInput();
            active_ = false;
        }
        box_ = nullptr;
        return;
    }
    if (!active_ || focused != box_) {
        SDL_StartTextInput();
        active_ = true;
        box_ = focused;
        // Forgetting the old area makes the new box's place be sent even where both boxes share
        // the same rectangle.
        area_ = SDL_Rect{};
    }
    // The box may slide with its dialog.
    SDL_Rect area = areaOf(*focused);
    if (area.x != area_.x || area.y != area_.y || area.w != area_.w || area.h != area_.h) {
        area_ = area;
        SDL_SetTextInputRect(&area_);
    }
}

bool TextInput::handle(const SDL_Event& event)
{
    engine::EditBox* box = engine::EditBox::getFocused();
    if (box == nullptr) {
        return false;
    }
    switch (event.type) {
    case SDL_TEXTINPUT:
        box->insertText(event.text.text);
        return true;
    case SDL_TEXTEDITING:
        box->setComposition(event.edit.text);
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return handleKey(*box, event.key);
    // Mouse events go on to the game even while a box is focused.
    default:
        return false;
    }
}

bool TextInput::handleKey(engine::EditBox& box, const SDL_KeyboardEvent& key)
{
    // Escape is the back key, which acts on release: while editing it ends the editing only.
    if (key.type == SDL_KEYUP) {
        // If the press ended the editing, the release would find no focused box and go on as a
        // back key.
        if (key.keysym.sym == SDLK_ESCAPE) {
            box.pressReturn();
        }
        return true;
    }
    const size_t cursor = box.getCursorPosition();
    switch (key.keysym.sym) {
    case SDLK_BACKSPACE:
        box.deleteBackward();
        break;
    case SDLK_DELETE:
        box.deleteForward();
        break;
    case SDLK_LEFT:
        // The position is unsigned, so 0 - 1 would wrap to a huge value.
        box.setCursorPosition(cursor > 0 ? cursor - 1 : 0);
        break;
    case SDLK_RIGHT:
        box.setCursorPosition(cursor + 1);
        break;
    case SDLK_HOME:
        box.setCursorPosition(0);
        break;
    case SDLK_END:
        box.setCursorPosition(box.getText().size());
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        box.pressReturn();
        break;
    case SDLK_v:
        // A plain v does nothing here, since its character arrives as SDL_TEXTINPUT.
        if ((key.keysym.mod & KMOD_CTRL) != 0) {
            box.insertText(clipboardLine());
        }
        break;
    default:
        break;
    }
    // Keys without a use here are still taken, so they do not reach the game during editing.
    return true;
}

void TextInput::touchBegan(const engine::Vec2& world)
{
    engine::EditBox* box = engine::EditBox::getFocused();
    // The host calls this before it dispatches the touch, so the box gets its return before
    // whatever was touched reacts.
    if (box != nullptr && !box->getWorldRect().containsPoint(world)) {
        box->pressReturn();
    }
}
