#include "plugin/application_guard.h"

#include "platform/runtime_folder.h"

#include <QApplication>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace sentara {
namespace {

// QApplication keeps references to argc and argv for its whole life.
int applicationArgc = 1;
char applicationName[] = "orv_Sentara";
char* applicationArgv[] = {applicationName, nullptr};

bool IsSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// True when Qt can start one of the platforms `choice` names (its
// QT_QPA_PLATFORM: names separated by ";", each perhaps with ":options").
// The X11 and Wayland platforms need their display; Qt ends the whole
// process when the last choice cannot start.
bool SomePlatformCanStart(std::string_view choice)
{
    while (!choice.empty()) {
        const std::size_t end = std::min(choice.find(';'), choice.size());
        std::string_view name = choice.substr(0, end);
        name = name.substr(0, std::min(name.find(':'), name.size()));
        choice.remove_prefix(std::min(end + 1, choice.size()));
        if (name == "xcb") {
            if (IsSet("DISPLAY"))
                return true;
        } else if (name.starts_with("wayland")) {
            if (IsSet("WAYLAND_DISPLAY"))
                return true;
        } else if (!name.empty()) {
            return true;  // offscreen, minimal, vnc, eglfs, linuxfb, ...
        }
    }
    return false;
}

} // namespace

ApplicationGuard::ApplicationGuard() = default;

ApplicationGuard::~ApplicationGuard() = default;

std::string ApplicationGuard::WhyNoWindows()
{
    if (QCoreApplication* existing = QCoreApplication::instance()) {
        if (qobject_cast<QApplication*>(existing) != nullptr)
            return {};
        return "orv_Sentara: the host's application object is not a QApplication, and the exercise windows "
               "need one: create a QApplication instead of a QCoreApplication or QGuiApplication (or none, "
               "and the module makes its own)";
    }
    // Qt chooses its platform from QT_QPA_PLATFORM, or else connects to the
    // display of the session.
    if (IsSet("QT_QPA_PLATFORM")) {
        const std::string choice = std::getenv("QT_QPA_PLATFORM");
        if (SomePlatformCanStart(choice))
            return {};
        return "orv_Sentara: no display for QT_QPA_PLATFORM=" + choice
               + ": its platform needs DISPLAY (xcb) or WAYLAND_DISPLAY (wayland), and neither is set; start the "
                 "host in a graphical session, or set QT_QPA_PLATFORM=offscreen to run without a screen";
    }
    if (IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"))
        return {};
    return "orv_Sentara: no display to show the exercise windows on: none of DISPLAY, WAYLAND_DISPLAY and "
           "QT_QPA_PLATFORM is set; start the host in a graphical session, or set QT_QPA_PLATFORM=offscreen "
           "to run without a screen";
}

void ApplicationGuard::Ensure()
{
    if (QCoreApplication::instance() != nullptr)
        return;
    // A host without a session's runtime folder would get Qt's warning
    // about it on its standard error at every start.
    EnsureRuntimeFolder();
    own_ = std::make_unique<QApplication>(applicationArgc, applicationArgv);
}

void ApplicationGuard::Release()
{
    if (own_ == nullptr)
        return;
    // Deletions the windows left queued go before the application.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    own_.reset();
}

void ApplicationGuard::Abandon()
{
    (void)own_.release();
}

bool ApplicationGuard::ApplicationExists()
{
    return QCoreApplication::instance() != nullptr;
}

} // namespace sentara
