/*
 * Chooses, call by call, between a replaceable platform and the Qt desktop. Each function is
 * tested separately, so a platform that sets only createServer still uses the real Initialize.
 */
#include "agent/agent.h"

#include <QGuiApplication>
#include <QStandardPaths>

#include "agent/desktop_server.h"

namespace agent {

namespace {

Platform& TestPlatform() {
    static Platform platform;
    return platform;
}

}  // namespace

bool Initialize() {
    if (TestPlatform().initialize) {
        return TestPlatform().initialize();
    }
    // qGuiApp is null until the application object exists.
    return qGuiApp != nullptr;
}

void Uninitialize() {
    if (TestPlatform().uninitialize) {
        TestPlatform().uninitialize();
    }
}

std::unique_ptr<Server> CreateServer() {
    if (TestPlatform().createServer) {
        return TestPlatform().createServer();
    }
    if (!qGuiApp) {
        return nullptr;
    }
    return std::make_unique<DesktopServer>(DefaultCharacterPath());
}

void SetPlatform(Platform platform) {
    TestPlatform() = std::move(platform);
}

QString DefaultCharacterPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Without a data folder the path stays empty instead of pointing at the filesystem root.
    return folder.isEmpty() ? QString() : folder + "/Genie.character";
}

}  // namespace agent
