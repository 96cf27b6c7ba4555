#pragma once

#include "common/BaseDialog.h"

class BaseButton;
class DynamicImage;
class PosterData;

// A lobby poster: the picture alone, an invisible action area over its centre and an invisible close
// corner at its top right. The dialog asks to be shown once its picture is on screen.
class PostDialog : public BaseDialog {
public:
    static PostDialog* create();

    ~PostDialog() override;
    bool init() override;
    void show() override;
    void hide() override;
    void layout() override;

    void setPosterData(const PosterData& poster);
    void picDownloadedCallback();
    void insideCallback();
    void closeCallback();

    int getPosterType() const { return posterType_; }
    DynamicImage* getPicture() const { return picture_; }
    BaseButton* getActionButton() const { return actionButton_; }
    BaseButton* getCloseButton() const { return closeButton_; }

private:
    PostDialog() = default;
    bool initItems();

    BaseButton* actionButton_ = nullptr; // in the menu
    BaseButton* closeButton_ = nullptr;
    DynamicImage* picture_ = nullptr;    // in the animation node
    int posterType_ = 0;
};
