// The avatar filler of VespraUtil. It stands on the remote-picture node, which sits above the
// foundation, so it is built with the toolkit rather than with the rest of the class.
#include "utils/VespraUtil.h"

#include "net/DynamicImage.h"
#include "resources/TextureConstants.h"
#include "utils/StringConverter.h"

void VespraUtil::showHeadIcon(DynamicImage* image, const std::string& icon, const std::string& facebookId,
                              int facebookPictureFlag) {
    if (image == nullptr) {
        return;
    }
    switch (getHeadIconType(icon, facebookId)) {
    case 1:
        image->normalAvatarInit(TextureConstants::image::en::head::HEAD_99);
        image->setFBImgData(facebookId, facebookPictureFlag);
        break;
    case 0: image->normalAvatarInit(getNormalHeadIconStr(StringConverter::toInt(icon)).c_str()); break;
    case 2: image->setCustomImgData(icon); break;
    default: break;
    }
}
