/*
 * Defines the platform-neutral side of Facebook: requests that a platform class implements, and
 * one slot for each outcome. A caller registers its listeners first and then makes a request; the
 * platform side later calls the matching on... method, which runs the listener in that slot. No
 * lock guards the slots or the friend lists, so registering, firing and reading belong on one
 * thread.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

// The game's only way to Facebook. The account's details are asked of the platform on every call;
// the platform's outcomes come back through one listener per slot (the last registration wins).
class FacebookUtil {
public:
    using Listener = std::function<void()>;

    // The shared instance, defined in the platform's source. It stays owned by that source.
    static FacebookUtil* getInstance();

    virtual std::string getToken() = 0;
    virtual std::string getID() = 0;
    virtual std::string getName() = 0;
    virtual std::string getGender() = 0;
    virtual std::string getPictureUrl() = 0;
    // The friend getters return a reference to a stored list, not a copy. Asking again may
    // overwrite it, so copy the list if it must outlast the next call.
    virtual std::vector<std::string>& getFriendIDs() = 0;
    virtual std::vector<std::string>& getFriendNames() = 0;
    virtual std::vector<std::string>& getFriendGenders() = 0;
    virtual std::vector<std::string>& getFriendPictureUrls() = 0;
    virtual void login() = 0;
    virtual void logout() = 0;
    virtual void postShareDialog(const std::string& name, const std::string& caption, const std::string& description,
                                 const std::string& link, const std::string& picture) = 0;
    virtual void postShareDialogWithLogin(const std::string& name, const std::string& caption,
                                          const std::string& description, const std::string& link,
                                          const std::string& picture) = 0;
    virtual void postAppRequest(const std::string& title, const std::string& message, bool allUsers) = 0;
    virtual void postAppRequestWithLogin(const std::string& title, const std::string& message, bool allUsers) = 0;

    // Registering replaces the slot's listener, and an empty function clears it. An object
    // captured by a listener must outlive the registration or clear the slot before it goes.
    void registerOnLoginSucceedListener(Listener listener) { onLoginSucceed_ = std::move(listener); }
    void registerOnLoginFailedListener(Listener listener) { onLoginFailed_ = std::move(listener); }
    void registerOnSessionClosedListener(Listener listener) { onSessionClosed_ = std::move(listener); }
    void registerOnShareSucceedListener(Listener listener) { onShareSucceed_ = std::move(listener); }
    void registerOnShareFailedListener(Listener listener) { onShareFailed_ = std::move(listener); }
    void registerOnShareCancelledListener(Listener listener) { onShareCancelled_ = std::move(listener); }
    void registerOnPostAppRequestSucceedListener(Listener listener) { onAppRequestSucceed_ = std::move(listener); }
    void registerOnPostAppRequestFailedListener(Listener listener) { onAppRequestFailed_ = std::move(listener); }
    void registerOnPostAppRequestCancelledListener(Listener listener) { onAppRequestCancelled_ = std::move(listener); }

    // Public because the platform side fires them from outside the class. They share the signature
    // void() so that the Android bridge can pass any of them as a member pointer.
    void onLoginSucceed() { fire(onLoginSucceed_); }
    void onLoginFailed() { fire(onLoginFailed_); }
    void onSessionClosed() { fire(onSessionClosed_); }
    void onShareSucceed() { fire(onShareSucceed_); }
    void onShareFailed() { fire(onShareFailed_); }
    void onShareCancelled() { fire(onShareCancelled_); }
    void onPostAppRequestSucceed() { fire(onAppRequestSucceed_); }
    void onPostAppRequestFailed() { fire(onAppRequestFailed_); }
    void onPostAppRequestCancelled() { fire(onAppRequestCancelled_); }

protected:
    FacebookUtil() = default;
    // Protected, so nobody can delete the shared instance through this type.
    virtual ~FacebookUtil() = default;

    // Storage behind the references the friend getters return; the platform class fills it.
    std::vector<std::string> friendIds_;
    std::vector<std::string> friendNames_;
    std::vector<std::string> friendGenders_;
    std::vector<std::string> friendPictureUrls_;

private:
    static void fire(const Listener& listener)
    {
        // Calling an empty std::function throws std::bad_function_call; with this test an outcome
        // nobody listens for is simply dropped.
        if (listener) {
            listener();
        }
    }

    Listener onLoginSucceed_;
    Listener onLoginFailed_;
    Listener onSessionClosed_;
    Listener onShareSucceed_;
    Listener onShareFailed_;
    Listener onShareCancelled_;
    Listener onAppRequestSucceed_;
    Listener onAppRequestFailed_;
    Listener onAppRequestCancelled_;
};
