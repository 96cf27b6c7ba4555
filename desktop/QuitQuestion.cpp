/*
 * Draws a yes/no panel as the director's overlay and answers it straight from SDL events. ask()
 * builds the nodes and keeps the outermost one; while that pointer is set, handle() takes the
 * input and passes a click on a button to answer(). "No" removes the overlay and clears the
 * pointers, while "Yes" calls the exit and leaves the panel up.
 */
#include "QuitQuestion.h"

#include "DesktopJvm.h"

#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace {

const char* const kFont = "arial";
const engine::Size kPanel(440, 200);
const engine::Size kButton(150, 54);

engine::DrawNode* box(const engine::Size& size, const engine::Color4B& fill, const engine::Color4B& border)
{
    engine::DrawNode* drawn = engine::DrawNode::create();
    drawn->drawPolygon({engine::Vec2(0, 0), engine::Vec2(size.width, 0), engine::Vec2(size.width, size.height),
                        engine::Vec2(0, size.height)},
                       fill, border.a > 0 ? 2.0f : 0.0f, border);
    // contains() tests clicks against this size, so it must match the drawn polygon.
    drawn->setContentSize(size);
    return drawn;
}

bool contains(const engine::Node& node, const engine::Vec2& world)
{
    const engine::Size& size = node.getContentSize();
    return engine::Rect(0, 0, size.width, size.height).containsPoint(node.convertToNodeSpace(world));
}

} // namespace

QuitQuestion::~QuitQuestion()
{
    // Null when nothing was asked or after a "No", which has already given the reference back.
    if (panel_ != nullptr) {
        panel_->release();
    }
}

engine::Node* QuitQuestion::button(const char* text, float x, float y)
{
    engine::DrawNode* made = box(kButton, engine::Color4B(70, 110, 170, 255), engine::Color4B(230, 230, 230, 255));
    made->setPosition(x, y);
    if (engine::Label* label = engine::Label::createWithSystemFont(text, kFont, 26)) {
        label->setPosition(kButton.width / 2, kButton.height / 2);
        made->addChild(label);
    }
    return made;
}

void QuitQuestion::ask()
{
    // A second panel would overwrite panel_ and lose the reference held on the first.
    if (isAsked()) {
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    engine::Node* shade = box(visible, engine::Color4B(0, 0, 0, 150), engine::Color4B(0, 0, 0, 0));
    shade->setPosition(origin);
    engine::Node* panel = box(kPanel, engine::Color4B(40, 40, 48, 255), engine::Color4B(230, 230, 230, 255));
    // Relative to the shade, which already stands at the visible origin, so the origin is not
    // added again.
    panel->setPosition((visible.width - kPanel.width) / 2, (visible.height - kPanel.height) / 2);
    shade->addChild(panel);
    if (engine::Label* text = engine::Label::createWithSystemFont("Quit Quintara?", kFont, 30)) {
        text->setPosition(kPanel.width / 2, kPanel.height - 60);
        panel->addChild(text);
    }
    // Equal gaps left, between and right: (440 - 300) / 3 is about 46.7, which puts "No" at about
    // 243.3.
    const float gap = (kPanel.width - 2 * kButton.width) / 3;
    yes_ = button("Yes", gap, 28);
    no_ = button("No", 2 * gap + kButton.width, 28);
    panel->addChild(yes_);
    panel->addChild(no_);
    panel_ = shade;
    panel_->retain();
    director->setOverlay(panel_);
    engine::Log::print("desktop host: quit question");
}

bool QuitQuestion::handle(const SDL_Event& event)
{
    if (!isAsked() || event.type == SDL_WINDOWEVENT || event.type == SDL_QUIT) {
        return false;
    }
    // Answered on release: if the press took the question away, the release after it would reach
    // the game as a back key.
    if (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_ESCAPE) {
        answer(false);
    } else if (event.type == SDL_MOUSEBUTTONUP) {
        const engine::Vec2 world = engine::Director::getInstance()->getView()->convertViewToWorld(
            engine::Vec2(float(event.button.x), float(event.button.y)));
        if (contains(*yes_, world)) {
            answer(true);
        } else if (contains(*no_, world)) {
            answer(false);
        }
    }
    return true;
}

void QuitQuestion::answer(bool yes)
{
    engine::Log::print("desktop host: quit question answered %s", yes ? "yes" : "no");
    if (yes) {
        DesktopJvm::exitGame();
        return;
    }
    engine::Director::getInstance()->setOverlay(nullptr);
    panel_->release();
    // The buttons are the panel's children, so their pointers are dropped along with it.
    panel_ = yes_ = no_ = nullptr;
}
