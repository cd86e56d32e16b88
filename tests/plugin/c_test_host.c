/*
 * A host written in plain C: loads the module with dlopen, finds the eight
 * exports by name and checks the parts of the contract a host relies on
 * before any training runs.
 *
 *   plugin_c_host LIBRARY expect-init-failure   (no archive next to the host)
 *   plugin_c_host LIBRARY expect-init-success   (the sample archive is there)
 */
#include "sentara/plugin.h"

#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

static int failures = 0;

#define CHECK(cond, ...)                                   \
    do {                                                   \
        if (!(cond)) {                                     \
            fprintf(stderr, "FAILED %s:%d: ", __FILE__, __LINE__); \
            fprintf(stderr, __VA_ARGS__);                  \
            fputc('\n', stderr);                           \
            ++failures;                                    \
        }                                                  \
    } while (0)

typedef int (*InitializeFn)(void *, void *);
typedef int (*ShowFn)(int32_t, int32_t);
typedef void *(*AddressFn)(void);
typedef void (*FinalizeFn)(void);
typedef void (*InfoFn)(SCRIPT_INIT *);
typedef int (*SetCallbackFn)(ResultsCallback);

struct Module {
    InitializeFn initialize;
    ShowFn show;
    AddressFn exerForm, propForm, panel;
    FinalizeFn finalize;
    InfoFn info;
    SetCallbackFn setCallback;
};

static void *lookup(void *library, const char *name)
{
    void *symbol = dlsym(library, name);
    CHECK(symbol != NULL, "export %s not found: %s", name, dlerror());
    return symbol;
}

static void on_results(const TRN_RESULTS *results) { (void)results; }

/* Each field holds its text followed only by zero bytes. */
static void check_field(const char *field, size_t size, const char *text)
{
    size_t length = strlen(text);
    CHECK(memcmp(field, text, length) == 0, "field should start with \"%s\"", text);
    for (size_t i = length; i < size; ++i)
        CHECK(field[i] == 0, "byte %zu after \"%s\" is %d, not 0", i, text, field[i]);
}

static void check_script_info(const struct Module *m)
{
    SCRIPT_INIT info;
    memset(&info, 0, sizeof info);
    m->info(&info);
    check_field(info.Category, sizeof info.Category, "Ekspresja");
    check_field(info.Title, sizeof info.Title, "Talvero");
    check_field(info.Ident, sizeof info.Ident, "Sentara");

    /* A buffer full of garbage is overwritten completely. */
    memset(&info, 0x5A, sizeof info);
    m->info(&info);
    check_field(info.Category, sizeof info.Category, "Ekspresja");
    check_field(info.Ident, sizeof info.Ident, "Sentara");

    m->info(NULL); /* must simply return */
}

static void check_before_initialise(const struct Module *m)
{
    CHECK(m->show(1, 2) == -1, "ShowExerForm before InitializeScriptForms must fail");
    CHECK(m->exerForm() == NULL, "no exercise window before init");
    CHECK(m->propForm() == NULL, "no settings form before init");
    CHECK(m->panel() == NULL, "no panel before init");
    m->finalize(); /* nothing to destroy: must be harmless */
}

static void check_cycle(const struct Module *m, int expectSuccess)
{
    int result = m->initialize(NULL, NULL);
    if (!expectSuccess) {
        CHECK(result == -1, "InitializeScriptForms without an archive returned %d", result);
    } else {
        CHECK(result == 0, "InitializeScriptForms with the sample archive returned %d", result);
        CHECK(m->setCallback(on_results) == 0, "SetCallbackFunction returns 0");
        CHECK(m->setCallback(NULL) == 0, "SetCallbackFunction(NULL) returns 0");
        CHECK(m->exerForm() != NULL, "exercise window exists after init");
        CHECK(m->propForm() != NULL, "settings form exists after init");
        CHECK(m->panel() != NULL, "panel exists after init");
    }
    m->finalize();
    CHECK(m->exerForm() == NULL, "exercise window gone after finalise");
    CHECK(m->propForm() == NULL, "settings form gone after finalise");
    CHECK(m->panel() == NULL, "panel gone after finalise");
    m->finalize(); /* second call does nothing */
    CHECK(m->show(1, 2) == -1, "ShowExerForm after finalise must fail");
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s LIBRARY expect-init-failure|expect-init-success\n", argv[0]);
        return 2;
    }
    void *library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == NULL) {
        fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror());
        return 1;
    }
    struct Module m;
    m.initialize = (InitializeFn)lookup(library, "InitializeScriptForms");
    m.show = (ShowFn)lookup(library, "ShowExerForm");
    m.exerForm = (AddressFn)lookup(library, "GetExerFormAddress");
    m.propForm = (AddressFn)lookup(library, "GetPropFormAddress");
    m.panel = (AddressFn)lookup(library, "GetPanelAddress");
    m.finalize = (FinalizeFn)lookup(library, "FinalizeScriptForms");
    m.info = (InfoFn)lookup(library, "GetScriptInfo");
    m.setCallback = (SetCallbackFn)lookup(library, "SetCallbackFunction");
    if (failures == 0) {
        check_script_info(&m);
        check_before_initialise(&m);
        check_cycle(&m, strcmp(argv[2], "expect-init-success") == 0);
    }
    dlclose(library);
    if (failures != 0) {
        fprintf(stderr, "%d check(s) failed\n", failures);
        return 1;
    }
    printf("all checks passed\n");
    return 0;
}
