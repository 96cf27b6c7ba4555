# Classes/resources: constants, picture and sound names, the UI text table and the picture loader.

# Where the system's web service, the social network's picture service and the support mail are.
set(QUINTARA_WEB_SERVICE_HOST "api.quintara.example" CACHE STRING "Host (and :port) of the web service")
set(QUINTARA_FB_PICTURE_BASE_URL "http://graph.facebook.com/" CACHE STRING "Base URL of Facebook profile pictures")
set(QUINTARA_SUPPORT_EMAIL "support@quintara.example" CACHE STRING "Address of the contact-us mail")

quintara_library(resources
  SOURCES
    Classes/resources/Constants.cpp
    Classes/resources/SoundFile.cpp
    Classes/resources/ResourceHolder.cpp
    Classes/resources/ResourceManager.cpp
    Classes/resources/RUtils.cpp
  PUBLIC_DEPS q_engine nlohmann_json::nlohmann_json)
set_source_files_properties(Classes/resources/Constants.cpp PROPERTIES COMPILE_DEFINITIONS
  "QUINTARA_WEB_SERVICE_HOST=\"${QUINTARA_WEB_SERVICE_HOST}\";QUINTARA_FB_PICTURE_BASE_URL=\"${QUINTARA_FB_PICTURE_BASE_URL}\";QUINTARA_SUPPORT_EMAIL=\"${QUINTARA_SUPPORT_EMAIL}\"")
