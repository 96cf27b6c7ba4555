// Strings the Java side hands to the natives, as the UTF-16 units a Java string holds (any units,
// unpaired surrogates included), through the conversion the natives use and on into what each one
// feeds: the purchase verification request, the analytics events of a channel, the device id kept in
// the settings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "fuzz/FuzzFiles.h"
#include "model/StoreModel.h"
#include "net/Command.h"
#include "net/GeneralRequestTask.h"
#include "net/RequestController.h"
#include "platform/Utf.h"
#include "resources/ServerInterfaces.h"
#include "stats/UpdateChannelEvent.h"
#include "stats/UpdateChannelOnlineEvent.h"
#include "utils/LocalDataManager.h"

namespace {

struct Setup {
    Setup()
    {
        engine::Log::setSink([](const std::string&) {});
        engine::FileUtils::getInstance()->setWritablePath(fuzzfiles::makeFolder() + "/");
        RequestController::getInstance()->stopWorker();
    }
};

std::string javaString(const uint8_t* data, size_t size)
{
    std::u16string units;
    for (size_t i = 0; i + 1 < size; i += 2) {
        units.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    }
    return platform::Utf::toUtf8(units);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Setup setup;
    const size_t half = size / 2 & ~static_cast<size_t>(1);
    const std::string first = javaString(data, half);
    const std::string second = javaString(data + half, size - half);

    GeneralRequestTask batch(RequestController::BATCH_COMMAND);
    batch.addCommand(new Command(StoreModel::getInstance(), ServerInterfaces::Classes::PHP_PURCHASE,
                                 ServerInterfaces::Functions::FUNCTION_VERIFY_PURCHASE,
                                 nlohmann::ordered_json{{"originalData", first}, {"signature", second}}));
    (void)RequestController::getInstance()->generateRequest(&batch);

    (void)UpdateChannelEvent(first).dump();
    (void)UpdateChannelOnlineEvent(second).dump();

    LocalDataManager::getInstance()->saveDeviceID(first);
    if (LocalDataManager::getInstance()->readDeviceID() != first) {
        std::abort(); // the id reads back as it was kept
    }
    return 0;
}
