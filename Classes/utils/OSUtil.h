#pragma once

#include <functional>
#include <string>

// Java class of the app's device services.
extern const char* const Utils_CLASS_NAME;

// The app's Java side for device and app facts, storage, vibration, store page, toasts, mail, the
// exit dialog, the offer wall and purchase reports. With no Java side every call does nothing and
// the getters give their defaults (empty text, version 1).
class OSUtil {
public:
    // Whom the support mail names.
    struct ContactUser {
        std::string name;
        std::string id;
    };

    static std::string getDeviceId();
    static std::string getExternalPath();
    // Asks the Java side to create the seven cache folders under the app folder.
    static void mkDir();
    static void vibrate();
    static void rate();
    // The six trailing numbers are accepted for the callers that pass them; the toast has no use
    // for them.
    static void showToast(const std::string& text, float duration, float = 0.0f, float = 0.0f, float = 0.0f,
                          float = 0.0f, float = 0.0f, float = 0.0f);
    // Opens the support mail with the device, app and user facts filled in.
    static void contactus();
    // Where the mail's user facts come from; set by the user record, which is above this class.
    // Until then the mail names nobody. Main thread only.
    static void setContactUserSource(std::function<ContactUser()> source);
    static std::string getModel();
    static std::string getFirmwareVersion();
    static int getAppVersion();
    static void readSDCard();
    static void saveSDCard();
    static void showExit();
    // Ends the engine's main loop, which ends the app.
    static void exitGame();
    static void showofferWall();
    static void setTapjoyUserId(const std::string& userId);
    static std::string getReferrer();
    static void setOfferWallUserId(const std::string& userId);
    static void showOfferWallDialog();
    static void appLovinPay(const std::string& priceInCents, const std::string& productId, int price);
    static void appsFlyerPurchase(const std::string& productId, int price);
};
