// Main-thread cost of the message files: one "loadMessage" reply of 900 lines over 30 partners
// (with its file writes), and reading 200 conversation files of 30 lines at login. The folder lies
// on tmpfs, so the figures are the model's own work; BM_LoadMessageReplyOnDisk adds what the
// flushes of this machine's disk cost.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <system_error>
#include <string>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "model/MessageModel.h"
#include "model/UserModel.h"
#include "net/Command.h"
#include "resources/ServerInterfaces.h"
#include "utils/VespraUtil.h"
#include "support/TemporaryFolder.h"

using nlohmann::ordered_json;

namespace {

constexpr int kUser = 31337;

// The external path is fixed at its first use, so the disk run takes its own user below it.
struct Memory {
    Memory()
    {
        char pattern[] = "/dev/shm/quintara-message-bench-XXXXXX";
        if (::mkdtemp(pattern) != nullptr) {
            path = std::string(pattern) + "/";
        }
    }
    ~Memory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

const testsupport::TemporaryFolder& disk()
{
    static const testsupport::TemporaryFolder instance("quintara-message-bench");
    return instance;
}

void setUp(int userId)
{
    static const Memory memory;
    static const bool once = [] {
        engine::Log::setSink([](const std::string&) {});
        engine::FileUtils::getInstance()->setWritablePath(memory.path);
        return true;
    }();
    (void)once;
    UserModel::getInstance()->initUser(userId, "bench");
    std::error_code ignored;
    std::filesystem::remove_all(VespraUtil::getExternalPath() + "Messages", ignored);
    MessageModel::getInstance()->clearData();
}

ordered_json lines(int count, int partners)
{
    ordered_json rows = ordered_json::array();
    for (int i = 0; i < count; ++i) {
        rows.push_back({{"fromuid", 1000 + i % partners},
                        {"sendtime", 1700000000 + i},
                        {"message", "Good game, see you at the next table! #" + std::to_string(i)},
                        {"type", 0}});
    }
    return rows;
}

void loadMessageReply(benchmark::State& state)
{
    MessageModel* model = MessageModel::getInstance();
    const ordered_json reply = lines(900, 30);
    Command command(model, ServerInterfaces::Classes::PHP_SOCIAL, ServerInterfaces::Functions::FUNCTION_LOAD_MESSAFE,
                    ordered_json::object());
    for (auto _ : state) {
        model->processResult(ServerInterfaces::Functions::FUNCTION_LOAD_MESSAFE, reply, &command);
    }
}
void BM_LoadMessageReply(benchmark::State& state)
{
    setUp(kUser);
    loadMessageReply(state);
}
BENCHMARK(BM_LoadMessageReply)->Unit(benchmark::kMillisecond);

void BM_LoadMessageReplyOnDisk(benchmark::State& state)
{
    setUp(kUser);
    // The message folder of the user moves onto the disk through a link in place of it.
    const std::string messages = VespraUtil::getExternalPath() + "Messages";
    std::filesystem::create_directories(messages);
    std::filesystem::create_directory_symlink(disk().path(), messages + "/" + std::to_string(kUser));
    loadMessageReply(state);
}
BENCHMARK(BM_LoadMessageReplyOnDisk)->Unit(benchmark::kMillisecond);

void BM_ReadMsgFromLocal(benchmark::State& state)
{
    setUp(kUser);
    MessageModel* model = MessageModel::getInstance();
    Command command(model, ServerInterfaces::Classes::PHP_SOCIAL, ServerInterfaces::Functions::FUNCTION_LOAD_MESSAFE,
                    ordered_json::object());
    model->processResult(ServerInterfaces::Functions::FUNCTION_LOAD_MESSAFE, lines(200 * 30, 200), &command);
    for (auto _ : state) {
        model->readMsgFromLocal();
        benchmark::DoNotOptimize(model->getMessageList().size());
    }
    if (model->getMessageList().size() != 200) {
        state.SkipWithError("the files were not all read");
    }
}
BENCHMARK(BM_ReadMsgFromLocal)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
