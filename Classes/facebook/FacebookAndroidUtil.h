#pragma once

#include "facebook/FacebookUtil.h"

// The Facebook bridge over the app's Java helper class "com/game/facebook/FacebookJNIHelper". A
// missing class or method gives empty text and empty lists; a login or logout that cannot be asked
// for is answered at once (login failed, session closed), so no screen waits for a reply that
// never comes.
class FacebookAndroidUtil : public FacebookUtil {
public:
    std::string getToken() override;
    std::string getID() override;
    std::string getName() override;
    std::string getGender() override;
    std::string getPictureUrl() override;
    std::vector<std::string>& getFriendIDs() override;
    std::vector<std::string>& getFriendNames() override;
    std::vector<std::string>& getFriendGenders() override;
    std::vector<std::string>& getFriendPictureUrls() override;
    void login() override;
    void logout() override;
    void postShareDialog(const std::string& name, const std::string& caption, const std::string& description,
                         const std::string& link, const std::string& picture) override;
    void postShareDialogWithLogin(const std::string& name, const std::string& caption,
                                  const std::string& description, const std::string& link,
                                  const std::string& picture) override;
    void postAppRequest(const std::string& title, const std::string& message, bool allUsers) override;
    void postAppRequestWithLogin(const std::string& title, const std::string& message, bool allUsers) override;
};
