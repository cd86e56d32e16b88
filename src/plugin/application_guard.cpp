#include "plugin/application_guard.h"

#include "platform/runtime_folder.h"

#include <QApplication>

#include <cstdlib>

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
    if (IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY"))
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
