// Any bytes as the server-config cache file, read at login: a file that is not a whole cache loads
// nothing and asks the server for the tables again.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "fuzz/FuzzFiles.h"
#include "model/ConfigModel.h"

namespace {

struct Setup {
    Setup()
    {
        engine::Log::setSink([](const std::string&) {});
        engine::FileUtils::getInstance()->setWritablePath(fuzzfiles::makeFolder());
        ConfigModel::getInstance()->init();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Setup setup;
    ConfigModel* model = ConfigModel::getInstance();
    {
        std::ofstream file(model->getCachePath(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    model->init(); // empties the tables, keeps the paths
    model->loadLocal();
    (void)model->getStakes();
    return 0;
}
