#include "plugin/application_guard.h"

#include <QApplication>

namespace sentara {
namespace {

// QApplication keeps references to argc and argv for its whole life.
int applicationArgc = 1;
char applicationName[] = "orv_Sentara";
char* applicationArgv[] = {applicationName, nullptr};

} // namespace

ApplicationGuard::ApplicationGuard() = default;

ApplicationGuard::~ApplicationGuard() = default;

void ApplicationGuard::Ensure()
{
    if (QCoreApplication::instance() == nullptr)
        own_ = std::make_unique<QApplication>(applicationArgc, applicationArgv);
}

bool ApplicationGuard::ApplicationExists()
{
    return QCoreApplication::instance() != nullptr;
}

} // namespace sentara
