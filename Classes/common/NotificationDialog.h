#pragma once

#include <functional>
#include <string>

#include "common/BaseDialog.h"

namespace engine {
class Label;
class Ref;
class Scale9Sprite;
class Sprite;
} // namespace engine

class BaseButton;

// Notice types of the message box.
constexpr int NOTICE_NETWORK_ERROR = 0;
constexpr int NOTICE_RECONNECT_ERROR = 1;
constexpr int NOTICE_FORCE_UPDATE = 2;
constexpr int NOTICE_SUGGEST_UPDATE = 3;
constexpr int NOTICE_SERVER_INVALID = 4;
constexpr int NOTICE_SESSION_INVALID = 5;
constexpr int NOTICE_BIND_FB_CONFIRM = 6;
constexpr int NOTICE_COIN_EXCEED_MAX = 7;
constexpr int NOTICE_COIN_NOT_ENOUGH_ENTER_DESK = 8;
constexpr int NOTICE_RATE_NOW = 9;
constexpr int NOTICE_LOGOUT_CONFIRM = 10;
constexpr int NOTICE_BACK_TO_DESK = 11;
constexpr int NOTICE_CIPHER_WRONG = 12;
constexpr int NOTICE_DESK_NOT_EXIT = 13;
constexpr int NOTICE_WELCOME_BACK = 14;
constexpr int NOTICE_FORCE_QUIT_DESK = 15;
constexpr int NOTICE_DESK_FULL = 16;
constexpr int NOTICE_QUIT_DESK_LOOSER = 17;
constexpr int NOTICE_QUIT_DESK_OFFLINE = 18;
constexpr int NOTICE_CUSTOM = 19;

// The modal message box of a screen: a panel with a text, an optional icon and one of nine button
// sets. Setting a notice replaces the whole previous one (text, icon, buttons and actions), whether
// the box is hidden, shown or animating. A button without an action closes the box.
class NotificationDialog : public BaseDialog {
public:
    using Func = std::function<void()>;

    // The buttons, in the order their actions are searched.
    enum Button { OK, RECONNECT, CANCEL, UPDATE, LATER, YES, NO, STORE, RATE, BUTTON_COUNT };

    // What the notices' buttons ask of the controllers above the box; the app's start sets them.
    // A button whose action is not set logs and only closes the box.
    struct Actions {
        Func reconnectFromUser;
        Func exitMainGame;
        Func clientExitMainGame;
        Func loginContinue;
        Func loginStop;
        Func showHallStore;
        Func rate;
        Func logout;
        Func showGameStore;
    };

    static NotificationDialog* create();
    static void setActions(Actions actions);
    // The session-ended notice's OK takes the user back to login; the screen switcher sets how.
    static void setQuitToLogin(Func quit);
    ~NotificationDialog() override;
    bool init() override;

    void show() override;
    void hide() override;
    void layout() override;
    void onKeyReleased(engine::KeyCode key) override;

    // Preset notices 0 to 18; any other type changes nothing.
    void setStypeByType(int type);
    // The server's own text (type 19).
    void setCustom(std::string text);

    void setDialogInfo(const std::string& text, int buttonSet);
    void setDialogInfo(const std::string& text, int icon, int buttonSet);
    void setBtn(int buttonSet);
    void setIcon(int icon);
    void dealSpecial();

    void setOkFunc(Func func) { funcs_[OK] = std::move(func); }
    void setReconnectFunc(Func func) { funcs_[RECONNECT] = std::move(func); }
    void setCancelFunc(Func func) { funcs_[CANCEL] = std::move(func); }
    void setUpdateFunc(Func func) { funcs_[UPDATE] = std::move(func); }
    void setLaterFunc(Func func) { funcs_[LATER] = std::move(func); }
    void setYesFunc(Func func) { funcs_[YES] = std::move(func); }
    void setNoFunc(Func func) { funcs_[NO] = std::move(func); }
    void setStoreFunc(Func func) { funcs_[STORE] = std::move(func); }
    void setRateFunc(Func func) { funcs_[RATE] = std::move(func); }
    void clearAllFucs();

    void btnCallback(engine::Ref* sender);

    // The preset setters.
    void setNetworkError();
    void setReconnectError();
    void setForceUpdate();
    void setSuggestUpdate();
    void setServerInvalid();
    void setSessionInvalid();
    void setBindFbConfirm();
    void setCoinExceedMax();
    void setCoinNotEnoughEnterDesk();
    void setRateNow();
    void setLogoutConfirm();
    void setBackToDesk();
    void setCipherWrong();
    void setDeskNotExit();
    void setWelcomeBack();
    void setForceQuitDesk();
    void setDeskFull();
    void setQuitDeskLooser();
    void setQuitDeskOffLine();

    int getType() const { return type_; }
    bool isClosable() const { return closable_; }
    BaseButton* getButton(Button button) const { return buttons_[button]; }
    engine::Scale9Sprite* getBackground() const { return background_; }
    engine::Sprite* getIconSprite() const { return icon_; }
    engine::Label* getTextLabel() const { return text_; }

protected:
    NotificationDialog() = default;

private:
    void initItems();
    BaseButton* createButton(int textId, const char* normal, const char* selected);
    BaseButton* createStoreButton();
    // Closable flag and type first: dealSpecial reads the type.
    void begin(bool closable, int type);
    bool visible(Button button) const;

    Func funcs_[BUTTON_COUNT];
    engine::Scale9Sprite* background_ = nullptr;
    engine::Sprite* icon_ = nullptr;
    engine::Label* text_ = nullptr;
    BaseButton* buttons_[BUTTON_COUNT] = {};
    int type_ = NOTICE_NETWORK_ERROR;
    bool closable_ = true;
};
