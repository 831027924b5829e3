// SPDX-FileCopyrightText: 2026 The Korvane editor developers
// SPDX-License-Identifier: MIT

#include "platform/platform_failure.h"

#include <QDir>
#include <QLibraryInfo>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

#include "platform/translations.h"

namespace korvane {

#ifndef Q_OS_WIN
namespace {

// The exit status of a program that could open no window.
constexpr int kPlatformFailureStatus = 1;

QtMessageHandler qt_handler = nullptr;
const Translations *advice_language = nullptr;

// What the session offers when Qt can start no platform plugin.
struct DisplaySituation {
    bool wayland_display = false;  // WAYLAND_DISPLAY, or a Wayland session
    bool x_display = false;        // DISPLAY
    bool wayland_plugin_installed = true;
};

bool WaylandPluginInstalled() {
    // Where Qt itself looks for platform plugins (qt.conf may move it).
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("*qwayland*")}, QDir::Files).isEmpty();
}

DisplaySituation CurrentSituation() {
    DisplaySituation situation;
    situation.wayland_display =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
    situation.x_display = !qEnvironmentVariableIsEmpty("DISPLAY");
    situation.wayland_plugin_installed = WaylandPluginInstalled();
    return situation;
}

// One line for the user: what is missing and what to install or do.
QString PlatformFailureAdvice(const DisplaySituation &situation) {
    // Said while the application object is being made, so translated by
    // the translations themselves.
    const auto text = [](const char *english) {
        return advice_language->Text("korvane::PlatformFailure", english);
    };
    if (situation.wayland_display && !situation.wayland_plugin_installed) {
        return text(QT_TRANSLATE_NOOP(
            "korvane::PlatformFailure",
            "cannot open a window: this is a Wayland session and Qt's Wayland plugin is "
            "missing. Install the package qt6-wayland (sudo apt-get install qt6-wayland), "
            "or start the editor in an X11 session."));
    }
    if (!situation.wayland_display && !situation.x_display) {
        return text(QT_TRANSLATE_NOOP(
            "korvane::PlatformFailure",
            "cannot open a window: no display was found. Start the editor from a desktop "
            "session, where DISPLAY or WAYLAND_DISPLAY names the display."));
    }
    return text(QT_TRANSLATE_NOOP(
        "korvane::PlatformFailure",
        "cannot open a window: the display could not be reached (Qt says why above)."));
}

void Handler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    // Qt 6 hands back its own default handler when none was installed.
    if (qt_handler != nullptr) {
        qt_handler(type, context, message);
    }
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
        std::fprintf(stderr, "korvane-editor: %s\n",
                     qUtf8Printable(PlatformFailureAdvice(CurrentSituation())));
        std::fflush(stderr);
        std::_Exit(kPlatformFailureStatus);
    }
}

}  // namespace
#endif

void WatchForPlatformFailure(const Translations &translations) {
#ifndef Q_OS_WIN
    advice_language = &translations;
    qt_handler = qInstallMessageHandler(Handler);
#else
    static_cast<void>(translations);
#endif
}

void EndPlatformFailureWatch() {
#ifndef Q_OS_WIN
    qInstallMessageHandler(qt_handler);
    advice_language = nullptr;
#endif
}

}  // namespace korvane
