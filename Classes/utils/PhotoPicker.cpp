/*
 * Gathers the picker's localized texts into one JSON object and hands it to the Java side.
 */
#include "utils/PhotoPicker.h"

#include "platform/JavaCall.h"
#include "resources/RUtils.h"

#include <nlohmann/json.hpp>

const char* const PhotoPicker_CLASS_NAME = "com/tarnwick/jni/PhotoPicker";

void PhotoPicker::showSelector() {
    const RUtils* texts = RUtils::getInstance();
    nlohmann::ordered_json labels;
    labels["cancel"] = texts->getString(R::string::cancel_4);
    labels["takePhoto"] = texts->getString(R::string::from_camera);
    labels["pickPhoto"] = texts->getString(R::string::from_gallery);
    labels["noSdcard"] = texts->getString(R::string::no_sd_card);
    labels["choose"] = texts->getString(R::string::choose_your_avatar);
    labels["photoPickerNotFoundText"] = texts->getString(R::string::photo_picker_not_found);
    // The signature takes one String and returns nothing, so all six labels travel as a single
    // dumped object.
    platform::JavaCall::callVoid(PhotoPicker_CLASS_NAME, "showSelector", "(Ljava/lang/String;)V", {labels.dump()});
}
