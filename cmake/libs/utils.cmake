# Classes/utils: the row rules (with the card record, Classes/model/Poker), the crash, photo and
# purchase bridges to the app's Java side, the settings, and the number, time, JSON, layout and label
# helpers.
quintara_library(utils
  SOURCES
    Classes/utils/ExceptionHandler.cpp
    Classes/utils/PhotoPicker.cpp
    Classes/utils/LocalDataManager.cpp
    Classes/utils/CodingUtil.cpp
    Classes/utils/CurrentTimeMillis.cpp
    Classes/utils/JSONHelper.cpp
    Classes/utils/MD5.cpp
    Classes/utils/Random.cpp
    Classes/utils/Screen.cpp
    Classes/utils/StopAllActUtil.cpp
    Classes/utils/StringConverter.cpp
    Classes/utils/TextFill.cpp
    Classes/model/Poker.h
    Classes/utils/PokerRow.cpp
    Classes/utils/RowStrength.cpp
    Classes/utils/PokerRules.cpp
    Classes/utils/FantasyPokerTypeData.cpp
    Classes/utils/LabelData.cpp
    Classes/utils/LayoutUtil.cpp
    Classes/utils/ObserverUtil.cpp
    Classes/utils/OSUtil.cpp
    Classes/utils/TimeUtil.cpp
    Classes/utils/JavaNatives.cpp
    Classes/utils/AudioManager.cpp
    Classes/utils/VespraUtil.cpp
    Classes/utils/BuyUtil.cpp
  PUBLIC_DEPS q_resources q_platform q_engine nlohmann_json::nlohmann_json)
