// A Qt host, in three ways of ending or starting:
//
//   plugin_qt_host LIBRARY unload            unloads the module before its own
//                                            application object is destroyed
//   plugin_qt_host LIBRARY keep-loaded       returns from main without dlclose
//   plugin_qt_host LIBRARY core-application  has only a QCoreApplication,
//                                            which cannot serve windows
//
// Nothing the module left behind may crash the exit. Run where no archive
// lies next to it, so InitializeScriptForms returns -1 in every way; with a
// QCoreApplication it must also say why, in one line on standard error.
#include <sentara/plugin.h>

#include "stderr_capture.h"

#include <QApplication>
#include <QCoreApplication>

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

int main(int argc, char** argv)
{
    const std::string mode = argc == 3 ? argv[2] : "";
    if (mode != "unload" && mode != "keep-loaded" && mode != "core-application") {
        std::fprintf(stderr, "usage: %s LIBRARY unload|keep-loaded|core-application\n", argv[0]);
        return 2;
    }
    int qtArgc = 1;
    std::unique_ptr<QCoreApplication> application;
    if (mode == "core-application")
        application = std::make_unique<QCoreApplication>(qtArgc, argv);
    else
        application = std::make_unique<QApplication>(qtArgc, argv);

    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror());
        return 1;
    }
    auto initialize = reinterpret_cast<int (*)(void*, void*)>(dlsym(library, "InitializeScriptForms"));
    auto finalize = reinterpret_cast<void (*)()>(dlsym(library, "FinalizeScriptForms"));
    auto exerForm = reinterpret_cast<void* (*)()>(dlsym(library, "GetExerFormAddress"));
    if (initialize == nullptr || finalize == nullptr || exerForm == nullptr)
        return 1;

    StderrCapture capture;
    char said[4096];
    if (stderr_capture_begin(&capture) != 0)
        return 1;
    const int result = initialize(application.get(), nullptr);
    stderr_capture_end(&capture, said, sizeof said);
    std::fputs(said, stderr);

    int failures = 0;
    if (result != -1) {
        std::fprintf(stderr, "InitializeScriptForms returned %d, not -1\n", result);
        ++failures;
    }
    if (mode == "core-application") {
        if (count_lines(said) != 1 || std::strstr(said, "QApplication") == nullptr) {
            std::fprintf(stderr, "expected one line naming the QApplication the module needs\n");
            ++failures;
        }
        if (exerForm() != nullptr) {
            std::fprintf(stderr, "a window was made without a QApplication\n");
            ++failures;
        }
    }
    finalize();
    if (mode == "unload")
        dlclose(library);
    return failures == 0 ? 0 : 1;
}
