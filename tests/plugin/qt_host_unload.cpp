// A Qt host that unloads the module before its own application object is
// destroyed: nothing the module left behind may be destroyed later, when its
// code is gone. Run where no archive lies next to it, so InitializeScriptForms
// fails and returns -1; a crash at exit shows as a failed test.
#include <sentara/plugin.h>

#include <QApplication>

#include <dlfcn.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror());
        return 1;
    }
    auto initialize = reinterpret_cast<int (*)(void*, void*)>(dlsym(library, "InitializeScriptForms"));
    auto finalize = reinterpret_cast<void (*)()>(dlsym(library, "FinalizeScriptForms"));
    if (initialize == nullptr || finalize == nullptr)
        return 1;
    const int result = initialize(&application, nullptr);
    finalize();
    dlclose(library);
    if (result != -1) {
        std::fprintf(stderr, "InitializeScriptForms without an archive returned %d\n", result);
        return 1;
    }
    return 0;
}
