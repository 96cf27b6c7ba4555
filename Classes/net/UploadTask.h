/*
 * Carries what UploadManager needs for one avatar upload: the file at the path is posted to the
 * URL, with the client, version, user id and session id as form fields. Nothing here is locked,
 * and the worker reads the values while it builds the form, so the setters belong before the task
 * is handed to addUploadTask, which also takes over its deletion.
 */
#pragma once

#include <string>
#include <utility>

// One avatar upload: the endpoint, the photo file and the form fields that identify the user.
class UploadTask final {
public:
    UploadTask(std::string url, std::string filePath, std::string userID, std::string sessionID,
               std::string client, std::string version);

    virtual std::string getUrl() const { return url_; }
    virtual void setUrl(std::string url) { url_ = std::move(url); }
    virtual std::string getFilePath() const { return filePath_; }
    virtual void setFilePath(std::string filePath) { filePath_ = std::move(filePath); }
    virtual std::string getUserID() const { return userID_; }
    virtual void setUserID(std::string userID) { userID_ = std::move(userID); }
    virtual std::string getSessionID() const { return sessionID_; }
    virtual void setSessionID(std::string sessionID) { sessionID_ = std::move(sessionID); }
    virtual std::string getClient() const { return client_; }
    virtual void setClient(std::string client) { client_ = std::move(client); }
    virtual std::string getVersion() const { return version_; }
    virtual void setVersion(std::string version) { version_ = std::move(version); }

private:
    std::string url_;
    std::string filePath_;
    std::string userID_;
    std::string sessionID_;
    std::string client_;
    std::string version_;
};
