// ApplicationGuard: makes sure a Qt application object exists while the
// module's windows do. A Qt host already has one and shares it with the
// module (one per process); a plain C host has none, so the module makes its
// own and deletes it again when the module is finalised.
#pragma once

#include <memory>
#include <string>

class QApplication;

namespace sentara {

class ApplicationGuard {
public:
    ApplicationGuard();
    ~ApplicationGuard();
    ApplicationGuard(const ApplicationGuard&) = delete;
    ApplicationGuard& operator=(const ApplicationGuard&) = delete;

    // Empty when the module can show windows in this process; otherwise one
    // line saying what is missing and how to provide it. Windows need a
    // QApplication (a host's QCoreApplication or QGuiApplication cannot
    // serve them), and a module that makes its own needs a display: without
    // one Qt would end the whole process.
    static std::string WhyNoWindows();

    // Creates the module's own application object when the process has
    // none. Safe to call repeatedly.
    void Ensure();

    // Deletes the module's own application object, if it made one; a host's
    // stays. Only when no window of the module is left.
    void Release();

    // Gives up the module's own application object without deleting it: at
    // the end of the process Qt's own state is already gone, so deleting it
    // then would crash the exit.
    void Abandon();

    // True while an application object of any owner exists.
    static bool ApplicationExists();

private:
    std::unique_ptr<QApplication> own_;
};

} // namespace sentara
