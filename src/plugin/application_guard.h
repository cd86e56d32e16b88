// ApplicationGuard: makes sure a Qt application object exists while the
// module's windows do. A Qt host already has one and shares it with the
// module (one per process); a plain C host has none, so the module makes its
// own and deletes it again when the library is unloaded.
#pragma once

#include <memory>

class QApplication;

namespace sentara {

class ApplicationGuard {
public:
    ApplicationGuard();
    ~ApplicationGuard();
    ApplicationGuard(const ApplicationGuard&) = delete;
    ApplicationGuard& operator=(const ApplicationGuard&) = delete;

    // Creates the module's own application object when the process has
    // none. Safe to call repeatedly.
    void Ensure();

    // True while an application object of any owner exists.
    static bool ApplicationExists();

private:
    std::unique_ptr<QApplication> own_;
};

} // namespace sentara
