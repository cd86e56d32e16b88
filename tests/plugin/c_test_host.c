/*
 * A host written in plain C: loads the module with dlopen, finds the eight
 * exports by name and checks the parts of the contract a host relies on
 * before any training runs.
 *
 *   plugin_c_host LIBRARY expect-init-failure [keep-loaded]   (no archive next to the host)
 *   plugin_c_host LIBRARY expect-init-success [keep-loaded]   (the sample archive is there)
 *   plugin_c_host LIBRARY expect-no-display [keep-loaded]     (run without DISPLAY,
 *       WAYLAND_DISPLAY and QT_QPA_PLATFORM: init fails with one line on
 *       standard error, and the host goes on)
 *
 * With keep-loaded the host returns from main without dlclose, as many hosts
 * do: the process must still end with status 0.
 */
#include "sentara/plugin.h"
#include "stderr_capture.h"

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

enum Expectation { INIT_FAILURE, INIT_SUCCESS, NO_DISPLAY };

/* Without a display the module must refuse before Qt could end the process,
 * and say so in exactly one line. */
static int initialise_without_display(const struct Module *m)
{
    StderrCapture capture;
    char text[4096];
    CHECK(stderr_capture_begin(&capture) == 0, "cannot catch standard error");
    int result = m->initialize(NULL, NULL);
    stderr_capture_end(&capture, text, sizeof text);
    CHECK(count_lines(text) == 1, "expected one line on standard error, got: %s", text);
    CHECK(strstr(text, "DISPLAY") != NULL && strstr(text, "QT_QPA_PLATFORM=offscreen") != NULL,
          "the line should say what is missing and how to provide it: %s", text);
    CHECK(m->initialize(NULL, NULL) == -1, "a second try without a display fails the same way");
    return result;
}

/* A start that works says nothing about a missing runtime folder, even
 * when XDG_RUNTIME_DIR is not set: the module makes a private one. */
static int initialise_quietly(const struct Module *m)
{
    StderrCapture capture;
    char text[4096];
    CHECK(stderr_capture_begin(&capture) == 0, "cannot catch standard error");
    int result = m->initialize(NULL, NULL);
    stderr_capture_end(&capture, text, sizeof text);
    fputs(text, stderr);
    CHECK(strstr(text, "XDG_RUNTIME_DIR") == NULL, "the start warned about the runtime folder: %s", text);
    return result;
}

static void check_cycle(const struct Module *m, enum Expectation expect)
{
    int result = expect == NO_DISPLAY ? initialise_without_display(m) : initialise_quietly(m);
    if (expect == NO_DISPLAY) {
        CHECK(result == -1, "InitializeScriptForms without a display returned %d", result);
        CHECK(m->exerForm() == NULL && m->propForm() == NULL && m->panel() == NULL,
              "no window without a display");
        CHECK(m->setCallback(on_results) == 0, "SetCallbackFunction returns 0");
    } else if (expect == INIT_FAILURE) {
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
    if (expect == INIT_SUCCESS) {
        /* Finalising deleted the module's own application object; a new
         * start makes another. */
        CHECK(m->initialize(NULL, NULL) == 0, "InitializeScriptForms after finalise must work again");
        CHECK(m->exerForm() != NULL, "exercise window exists after the second init");
        m->finalize();
    }
}

int main(int argc, char **argv)
{
    if (argc < 3 || argc > 4 || (argc == 4 && strcmp(argv[3], "keep-loaded") != 0)) {
        fprintf(stderr, "usage: %s LIBRARY expect-init-failure|expect-init-success|expect-no-display [keep-loaded]\n",
                argv[0]);
        return 2;
    }
    enum Expectation expect;
    if (strcmp(argv[2], "expect-init-success") == 0) {
        expect = INIT_SUCCESS;
    } else if (strcmp(argv[2], "expect-init-failure") == 0) {
        expect = INIT_FAILURE;
    } else if (strcmp(argv[2], "expect-no-display") == 0) {
        expect = NO_DISPLAY;
    } else {
        fprintf(stderr, "%s: unknown expectation %s\n", argv[0], argv[2]);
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
        check_cycle(&m, expect);
    }
    if (argc != 4)
        dlclose(library);
    if (failures != 0) {
        fprintf(stderr, "%d check(s) failed\n", failures);
        return 1;
    }
    printf("all checks passed\n");
    return 0;
}
