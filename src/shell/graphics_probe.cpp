/*
 * Reduces the results of a graphics probe to one growing number and names the windowing system.
 * The report is read step by step, and the first step that failed fixes the number and logs its
 * message.
 */
#include "shell/graphics_probe.h"

#include <QGuiApplication>

#include <cstdio>
#include <optional>

namespace {

void Log(std::vector<std::string>* log, const char* text) {
    if (log) {
        log->push_back(text);
    }
#ifndef NDEBUG
    std::fputs(text, stderr);
#endif
}

}  // namespace

std::uint32_t VersionFromReport(const rm::gl::GraphicsStackReport& report,
                                std::vector<std::string>* log) {
    if (!report.display) {
        Log(log, "Couldn't open an OpenGL display\r\n");
        return 0;
    }
    // A 3.3 core context is enough to go on, even when the default context gave no version.
    if (report.defaultMajor == 0 && !report.core33) {
        Log(log, "Couldn't create an OpenGL context\r\n");
        return 0;
    }
    // Major and minor make one number to compare: 2.1 gives 201 and so 0x200, while 3.2 gives 302
    // and so 0x500.
    const int version = report.defaultMajor * 100 + report.defaultMinor;
    std::uint32_t result = version >= 302   ? 0x500
                           : version >= 300 ? 0x300
                           : version >= 200 ? 0x200
                                            : 0x100;
    if (!report.core33) {
        Log(log, "Couldn't create an OpenGL 3.3 core context\r\n");
        return result;
    }
    // From here the result holds the last step passed, whatever the default context's version was.
    result = 0x600;
    if (!report.renderer) {
        Log(log, "Couldn't set up the renderer\r\n");
        return result;
    }
    result = 0x601;
    if (!report.rendered) {
        Log(log, "Couldn't render a test frame\r\n");
        return result;
    }
    return 0x700;
}

std::uint32_t PlatformFromName(const QString& platformName) {
    if (platformName == "xcb") {
        return 1;
    }
    if (platformName.startsWith("wayland")) {
        return 2;
    }
    return 0;
}

void ProbeDirectXVersion(std::uint32_t* version, std::uint32_t* platform) {
    *version = 0;
    *platform = qGuiApp ? PlatformFromName(QGuiApplication::platformName()) : 0;
    // The stack does not change while the program runs: probed once.
    static std::optional<std::uint32_t> probed;
    // The optional tells "not probed yet" from a result of 0, so a failed probe is not repeated
    // either. No log is passed, so release builds drop the messages.
    if (!probed) {
        probed = VersionFromReport(rm::gl::ProbeGraphicsStack());
    }
    *version = *probed;
}
