// Puts one of every toolkit widget on one screen and saves it as a PNG, to be looked at by eye.
// Usage: widget_gallery <asset folder> <output.png>
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/BaseButton.h"
#include "common/BaseDialog.h"
#include "common/BaseStakeLoading.h"
#include "common/BaseTab.h"
#include "common/CoinNode.h"
#include "common/HeadIconNode.h"
#include "common/IconCharMapLabelNode.h"
#include "common/LoadingNode.h"
#include "common/LoadingTextNode.h"
#include "common/NumberChangableNode.h"
#include "common/OnOffBtn.h"
#include "common/ProgressBar.h"
#include "common/SelectImgButton.h"
#include "common/SelectedButton.h"
#include "common/SliderNode.h"
#include "common/TabelViewMenu.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/GLView.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "resources/TextureConstants.h"
#include "utils/LabelData.h"
#include "utils/LayoutUtil.h"
#include "utils/VespraUtil.h"

namespace {

namespace en = TextureConstants::image::en;
using engine::Node;
using engine::Size;
using engine::Vec2;

const char* const kFont = TextureConstants::fonts::SWISSB;

// A small panel that shows at once, to see the shade, the panel and a button on it.
class GalleryDialog : public BaseDialog {
public:
    // Hands the new object to createWith together with the call that initialises it, so init()
    // runs on a fully constructed GalleryDialog and its overrides are in effect.
    static GalleryDialog* create() {
        return engine::createWith(new GalleryDialog(), [](GalleryDialog& d) { return d.init(); });
    }
    // The order matters: the base comes first, the animation node is set up before the panel is
    // put into it, and layout() comes last because it uses both panel_ and button_. If the base
    // fails, both pointers stay null and layout() is not called from here.
    bool init() override {
        if (!BaseDialog::init()) {
            return false;
        }
        // The same 220 by 150 as the panel below, so the panel fills the animated area; change the
        // two sizes together.
        setAnimationNode(Size(220, 150), Vec2(1, 0));
        panel_ = VespraUtil::createScale9Sprite(en::loginscene::BLACK, 220, 150, engine::Rect(1, 1, 1, 1));
        addToAnimationNode(panel_, 0);
        const LabelData style("Dialog", kFont, 18, -1);
        button_ = BaseButton::create(en::btn::GREEN_A, en::btn::GREEN_B, nullptr, &style, 0, Size(120, 50));
        addBtn(button_);
        layout();
        return true;
    }
    // Lets the base place its own parts first, then centres the panel and the button in their
    // parents. Both must exist and be attached by then.
    void layout() override {
        BaseDialog::layout();
        LayoutUtil::layoutParentCenter(panel_);
        LayoutUtil::layoutParentCenter(button_);
    }
    // Going straight to the immediate versions keeps the saved picture from depending on how far
    // an opening animation has come after the thirty frames that main() runs.
    void show() override { showImmediately(); }
    void hide() override { hideImmediately(); }

private:
    Node* panel_ = nullptr;
    BaseButton* button_ = nullptr;
};

// Writes the counter's displayed value into its label.
struct CounterLabel {
    // The untyped pointer must point to an int64_t; a sender with a narrower type would make this
    // read past its value. The label has to be set before the first call, as it is used without a
    // null check.
    void write(void* value) { label->setString(std::to_string(*static_cast<int64_t*>(value))); }
    engine::Label* label = nullptr;
};

// Lives at file scope because the counter keeps calling it on frames that run after build() has
// returned; a local there would be gone by then. It only points to the label, which belongs to the
// layer's tree.
CounterLabel counterLabel;

class Gallery {
public:
    // Makes the one menu that holds the gallery's buttons and centres it after adding it, as
    // centring needs a parent. The order values build up from here: menu 1, captions 2 and the
    // dialog 10, with the other widgets at the default.
    explicit Gallery(engine::Layer* layer) : layer_(layer), menu_(VespraUtil::createMenu()) {
        layer_->addChild(menu_, 1);
        LayoutUtil::layoutParentCenter(menu_);
    }

    // A widget with its name above it, at a point of the screen.
    void add(Node* widget, const std::string& name, const Vec2& at) {
        // With the anchor in the middle, the given point is the widget's centre whatever its size.
        // The caption is placed from the widget's box at once, so scale, text and size must be
        // final before this call; that is why build() scales its widgets first.
        widget->setAnchorPoint(Vec2(0.5f, 0.5f));
        widget->setPosition(at);
        layer_->addChild(widget);
        caption(name, widget);
    }
    // Same as add(), but the button goes under the shared menu and keeps the anchor it was created
    // with. It needs its parent and position before the caption reads its box.
    void addButton(BaseButton* button, const std::string& name, const Vec2& at) {
        button->setPosition(at);
        menu_->addChild(button);
        caption(name, button);
    }

private:
    // Measures the widget once and does not follow it later: moving or scaling the widget
    // afterwards leaves its name behind.
    void caption(const std::string& name, Node* widget) {
        engine::Label* label = VespraUtil::createLabel(LabelData(name, kFont, 13, 0xFFFF80));
        layer_->addChild(label, 2);
        // The menu covers the layer exactly, so both parents share one space.
        const engine::Rect box = widget->getBoundingBox();
        // Centred over the box and 10 above its top edge: a widget 60 high centred at y 420 ends
        // at 450, which puts its caption at 460.
        label->setPosition(box.getMidX(), box.getMaxY() + 10);
    }

    // Plain pointers that own nothing. The Gallery is a local in build() and has no destructor, so
    // the widgets stay in the layer when it goes away.
    engine::Layer* layer_;
    engine::Menu* menu_;
};

// Places the widgets in four rows, at y 540, 420, 280 and 130, then puts the dialog over them.
// Most are set to a telling state before being added, since add() captions them at their size of
// that moment.
void build(engine::Layer* layer) {
    Gallery gallery(layer);
    const LabelData white("OK", kFont, 20, -1);
    const LabelData outlined("Claim", kFont, 20, 0x203040, 2, -1, -1);

    gallery.addButton(BaseButton::create(en::btn::BLUE_A, en::btn::BLUE_B, nullptr, &white, 0, Size(110, 50)),
                      "BaseButton", Vec2(80, 540));
    // The inset rectangle starts at 20 and is 88 wide, so it spans 20 to 108 of the picture. That
    // middle part stretches to reach 170 by 56, while the borders outside it keep their size and
    // the corners stay undistorted.
    gallery.addButton(BaseButton::create9SpriteBtn(en::btn::GREEN_A, en::btn::GREEN_B, nullptr,
                                                   en::gamescene::playerinfo::COIN_ICON, &outlined, 170, 56,
                                                   engine::Rect(20, 20, 88, 88), 8, 12, 0, 0),
                      "9-slice, icon, outline", Vec2(240, 540));
    // The longer overload, with a third picture after the two used by the other buttons. Disabling
    // it before it is added means the saved frame shows that state.
    BaseButton* disabled = BaseButton::create(en::btn::BLUE_A, en::btn::BLUE_B, en::btn::BLUE_C, nullptr, &white, 0,
                                              Size(110, 50));
    disabled->setEnabled(false);
    gallery.addButton(disabled, "disabled", Vec2(410, 540));

    const LabelData tabSelected("Tab", kFont, 20, 0xFFCC00);
    BaseTab* tab = BaseTab::create(en::btn::BLUE_A, en::btn::BLUE_B, en::btn::GREEN_A, nullptr,
                                   LabelData("Tab", kFont, 20, -1), tabSelected);
    tab->setScale(0.5f);
    gallery.add(tab, "BaseTab", Vec2(530, 540));
    BaseTab* selectedTab = BaseTab::create(en::btn::BLUE_A, en::btn::BLUE_B, en::btn::GREEN_A, nullptr,
                                           LabelData("Tab", kFont, 20, -1), tabSelected);
    // The tab captioned as selected is the one given false, so mind the sense of this flag when
    // copying the call. The first tab keeps the state that create() leaves it in.
    selectedTab->setTabState(false);
    selectedTab->setScale(0.5f);
    gallery.add(selectedTab, "BaseTab selected", Vec2(620, 540));

    CoinNode* coin = CoinNode::create(en::gamescene::playerinfo::COIN_ICON, LabelData("12,345", kFont, 22, -1), 4,
                                      2, 0.25f);
    gallery.add(coin, "CoinNode", Vec2(90, 420));
    gallery.add(HeadIconNode::create(76), "HeadIconNode", Vec2(230, 420));
    // '0' is the first character of the number picture, the same start that charMapCells counts
    // its cells from.
    IconCharMapLabelNode* chips = IconCharMapLabelNode::create(
        en::gamescene::account::DETAIL_CHIPS, en::gamescene::account::CHIPS_NUM_POINT,
        en::gamescene::account::CHIPS_NUM, 18, 22, 0, 1, '0', -3, 0.3f);
    // The number is set before add(), so the caption is centred over the finished width.
    chips->setChipNum(1500);
    gallery.add(chips, "IconCharMapLabelNode", Vec2(380, 420));
    // The label must be in place before the callback is registered and a value is set, as
    // CounterLabel writes through it unchecked.
    counterLabel.label = VespraUtil::createLabel(LabelData("0", kFont, 24, -1));
    NumberChangableNode* counter = NumberChangableNode::create();
    // The counter goes straight into the layer, without a position or caption of its own; what the
    // gallery shows is the label it writes to.
    layer->addChild(counter);
    counter->setUpdateLabelCallback(&counterLabel, &CounterLabel::write);
    gallery.add(counterLabel.label, "NumberChangableNode", Vec2(530, 420));
    // Set last, once the callback is there to pass each displayed value on. The caption was
    // measured while the label still read "0", but it stays centred because the label grows evenly
    // around its middle anchor.
    counter->setValue(1000, true);
    ProgressBar* bar = ProgressBar::create(en::hallscene::SLIDER, en::btn::GREEN_A,
                                           LabelData("50 %", kFont, 16, -1));
    bar->setScale(0.6f);
    bar->setBarPercent(50);
    gallery.add(bar, "ProgressBar 50%", Vec2(680, 420));

    LoadingNode* spinner = LoadingNode::create(en::hallscene::LOADING, en::hallscene::LOADING_BG);
    spinner->setScale(0.5f);
    // Started before it is added; the movement comes from the frames main() runs after build(), so
    // the picture catches it partway.
    spinner->startLoading();
    gallery.add(spinner, "LoadingNode", Vec2(90, 280));
    LoadingTextNode* textLoading = LoadingTextNode::create(en::loginscene::LOADING, en::loginscene::LOADING_HEART,
                                                           LabelData("Loading...", kFont, 40, -1), 0.5f,
                                                           Size(160, 110));
    textLoading->startLoading();
    gallery.add(textLoading, "LoadingTextNode", Vec2(250, 280));
    BaseStakeLoading* stake = BaseStakeLoading::create();
    stake->setScale(0.6f);
    stake->startLoading();
    gallery.add(stake, "BaseStakeLoading", Vec2(420, 280));

    OnOffBtn* onOff = OnOffBtn::create(en::btn::GREEN_A, en::btn::GREEN_B, en::btn::BLUE_A, en::btn::BLUE_B, nullptr);
    onOff->setScale(0.5f);
    onOff->setState(true);
    gallery.add(onOff, "OnOffBtn (on)", Vec2(90, 130));
    SelectImgButton* toggle =
        SelectImgButton::create(en::btn::BLUE_A, en::btn::BLUE_B, en::btn::GREEN_A, en::btn::GREEN_B, nullptr, nullptr);
    toggle->setScale(0.5f);
    gallery.add(toggle, "SelectImgButton", Vec2(210, 130));
    // Each side gets its text twice, in two colours, so the picture can tell the two sides' states
    // apart.
    SelectedButton* selector = SelectedButton::create(en::btn::BLUE_A, LabelData("L", kFont, 20, -1),
                                                      LabelData("L", kFont, 20, 0xFFCC00), LabelData("R", kFont, 20, -1),
                                                      LabelData("R", kFont, 20, 0xFFCC00), nullptr, nullptr, 0.5f);
    gallery.add(selector, "SelectedButton", Vec2(360, 130));
    SliderNode* slider = SliderNode::create(120, 24);
    slider->refreshSlider(0.3f, 0.7f);
    gallery.add(slider, "SliderNode", Vec2(480, 130));
    TabelViewMenu* cellMenu = TabelViewMenu::create(Size(140, 60), false);
    BaseButton* cellButton = BaseButton::create(en::btn::BLUE_A, en::btn::BLUE_B, nullptr, &white, 0, Size(120, 50));
    // This button belongs to the cell menu, not to the gallery's shared one, so it has no caption
    // of its own. It is centred inside its parent and moves along when add() places that menu.
    cellMenu->addChild(cellButton);
    LayoutUtil::layoutParentCenter(cellButton);
    gallery.add(cellMenu, "TabelViewMenu", Vec2(600, 130));

    GalleryDialog* dialog = GalleryDialog::create();
    // Order 10 lifts the dialog above the captions at 2. It is added and centred before show(), so
    // it appears in its final place.
    layer->addChild(dialog, 10);
    LayoutUtil::layoutParentCenter(dialog);
    dialog->show();
}

} // namespace

// Returns 2 for a wrong argument count, 1 if the picture could not be saved and 0 on success. The
// second argument is the picture's own path, not a folder.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <asset folder> <output.png>\n", argv[0]);
        return 2;
    }
    engine::FileUtils::getInstance()->setAssetRoot(argv[1]);
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::create("widgets");
    // Frame and design size are equal, so the scale is 1 and the points in build() are pixels of
    // the saved picture.
    view->setFrameSize(1024, 614);
    view->setDesignResolutionSize(1024, 614, engine::ResolutionPolicy::NO_BORDER);
    director->setView(view);
    engine::Layer* layer = engine::Layer::create();
    engine::Scene* scene = VespraUtil::scene(layer);
    director->runWithScene(scene);
    // A pass with zero time makes the scene current before build() adds and starts the widgets, so
    // their half second begins only with the loop below.
    director->mainLoop(0);
    build(layer);
    // Half a second: the counter halfway, the spinners turned, the stake on its second frame.
    for (int frame = 0; frame < 30; ++frame) {
        // A fixed step, not measured time: thirty steps of 1/60 come to the same half second on
        // any machine. Changing the count changes where the counter and the spinners are caught.
        director->mainLoop(1.0f / 60);
    }
    // The frame is saved while the director still holds the scene. The result is kept in a
    // variable so that purge() runs on success and on failure, before the outcome is reported.
    const bool saved = director->saveFrameToPNG(argv[2]);
    director->purge();
    if (!saved) {
        std::fprintf(stderr, "could not write %s\n", argv[2]);
        return 1;
    }
    std::printf("wrote %s\n", argv[2]);
    return 0;
}
