// The bytes of the two databases the client keeps, as found at open: the settings store and the
// analytics event store. The first byte picks the file; the rest is its contents. Each input is
// read, written once and read again, as a start of the app would.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "fuzz/FuzzFiles.h"
#include "stats/EventStore.h"

namespace {

struct Setup {
    Setup()
    {
        engine::Log::setSink([](const std::string&) {});
    }
    std::string folder = fuzzfiles::makeFolder();
};

void writeFile(const std::string& folder, const std::string& name, const std::string& bytes)
{
    // What the last input left (a corrupt file set aside, a log beside it) is not this one's business.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::remove(entry.path());
    }
    fuzzfiles::writeFile(folder + "/" + name, bytes);
}

void openSettings(const std::string& path)
{
    engine::UserDefault settings(path);
    (void)settings.getStringForKey("pending_purchase_verify");
    (void)settings.getInt64ForKey("user_id");
    (void)settings.getBoolForKey("music", true);
    settings.setStringForKey("fuzz", "written");
    if (settings.getStringForKey("fuzz") != "written") {
        std::abort(); // whatever the file held, the store still keeps what is set
    }
}

void openEvents(const std::string& folder)
{
    EventStore store(folder);
    (void)store.getEventsCached();
    (void)store.getEventsToSend();
    (void)store.getFirstEventToSend();
    store.addEventCached("{\"event\":\"fuzz\"}");
    (void)store.getEventsCached();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Setup setup;
    if (size == 0) {
        return 0;
    }
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        writeFile(setup.folder, engine::UserDefault::kFileName, bytes);
        openSettings(setup.folder + "/" + engine::UserDefault::kFileName);
    } else {
        writeFile(setup.folder, EventStore::FILE_NAME, bytes);
        openEvents(setup.folder);
    }
    return 0;
}
