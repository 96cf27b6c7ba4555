/*
 * Joins build-time hosts and addresses with fixed paths by literal concatenation, so the macros
 * must expand to string literals.
 */
#include "resources/Constants.h"

namespace Constants {

const char* const SERVER_URL = "http://" QUINTARA_WEB_SERVICE_HOST "/vespra/gateway/json.php";
const char* const ICON_UPLOAD_URL = "http://" QUINTARA_WEB_SERVICE_HOST "/vespra/service/uploadIcon.php";
const char* const FB_DOWNLOAD_URL = QUINTARA_FB_PICTURE_BASE_URL;
const char* const SUPPORT_EMAIL_ADDRESS = QUINTARA_SUPPORT_EMAIL;

} // namespace Constants
