#pragma once

// Java class of the avatar photo picker.
extern const char* const PhotoPicker_CLASS_NAME;

// The app's avatar photo picker: the Java side offers camera or gallery, saves the picture in the
// custom-icon folder and then reports it through the photo export.
class PhotoPicker {
public:
    static void showSelector();
};
