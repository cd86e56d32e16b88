/*
 * Sentara exercise module: the host interface.
 *
 * The module is a shared library (liborv_Sentara.so) that a host program loads
 * with dlopen() and drives through the eight functions below. The host sees
 * two fixed-layout records: SCRIPT_INIT, which says what the module is, and
 * TRN_RESULTS, which reports one training. Everything else stays inside.
 *
 * All functions must be called on the host's user-interface thread (the one
 * that runs the QApplication event loop). Texts are 8-bit Windows-1250.
 *
 * A host uses the module like this:
 *
 *     SCRIPT_INIT info;
 *     GetScriptInfo(&info);                      // any time, even before init
 *     if (InitializeScriptForms(app, screen) == 0) {
 *         SetCallbackFunction(on_results);       // results of each training
 *         QWidget *panel = GetPanelAddress();    // embed the settings panel
 *         ...
 *         ShowExerForm(patient_id, training_no); // blocks until the training ends
 *         ...
 *     }
 *     FinalizeScriptForms();                      // before the host ends
 *
 * Every function returns normally: errors raised inside the module are caught
 * at this boundary, shown to the user in a message box and reported as -1.
 */
#ifndef SENTARA_PLUGIN_H
#define SENTARA_PLUGIN_H

#include <stdint.h>

#ifdef __cplusplus
#define SENTARA_EXTERN_C extern "C"
#define SENTARA_ALIGN8 alignas(8)
#else
#define SENTARA_EXTERN_C
#define SENTARA_ALIGN8 _Alignas(8)
#endif

#define SENTARA_EXPORT SENTARA_EXTERN_C __attribute__((visibility("default")))

/*
 * What the module is: three NUL-padded Windows-1250 texts, 160 bytes.
 * Every byte after each text's terminator is zero.
 */
typedef struct SCRIPT_INIT {
    char Category[50]; /* offset   0: "Ekspresja" */
    char Title[80];    /* offset  50: the module's full title */
    char Ident[30];    /* offset 130: the module identifier */
} SCRIPT_INIT;

/*
 * The totals of one training. Times are days since 1899-12-30 as IEEE doubles
 * (one second is 1/86400); durations use the same unit.
 *
 * On a 32-bit build the record is exactly 112 bytes, with the two text
 * references at 84 and 88, Percent at 96 and UsrBreak at 104. On a 64-bit build
 * the text references are native pointers, so the record widens naturally:
 * Script at 88, Props at 96, Percent at 104, UsrBreak at 112, 120 bytes in all.
 * The offsets of both layouts are pinned by static assertions below.
 */
typedef struct TRN_RESULTS {
    double StartTime;    /* moment the training started */
    double WorkTime;     /* wall time from start to closing, pauses included */
    double PauseTime;    /* total time spent paused */
    int32_t HostArg1;    /* first argument of ShowExerForm, unchanged */
    int32_t HostArg2;    /* second argument of ShowExerForm, unchanged */
    int32_t LevelStart;  /* lowest 1-based level at the start of any block; 100 when none */
    int32_t LevelStop;   /* 1-based level of the last task recorded */
    int32_t Correct;     /* tasks judged correct */
    int32_t Incorrect;   /* tasks judged incorrect */
    int32_t Total;       /* tasks recorded */
    int32_t TimeExp;     /* tasks whose reaction time ran out */
    int32_t Pauses;      /* pauses taken during tasks */
    int32_t Replays;     /* extra spoken presentations */
    int32_t Corrections; /* corrections, each task's count capped */
    float Score;         /* mean block score, -100 .. 100 */
    /* Reactions, in whole seconds, of the tasks whose reaction time did not
     * run out, over the whole training: */
    float MinReaction;   /* the shortest recorded, also above 60; 60 when none */
    float MaxReaction;   /* the longest recorded; 0 when none */
    float AvgReaction;   /* the mean of the tasks judged correct (each task
                            counts once, whatever its pass); 0 when none */
    const char *Script;  /* always NULL (empty) in this module */
    const char *Props;   /* settings as "key=value; " pairs, or NULL when empty */
    SENTARA_ALIGN8 double Percent; /* 99.0 when enough tasks were done, else 0.0 */
    uint8_t UsrBreak;    /* 1 when the training was ended with Esc */
} TRN_RESULTS;

/*
 * The host's results procedure. It is called once per ShowExerForm, from
 * inside it, while the exercise window closes. The record and both texts it
 * points to are valid only until the procedure returns: copy what you keep.
 */
typedef void (*ResultsCallback)(const TRN_RESULTS *results);

/*
 * Creates the settings form and the exercise window, opens the resource
 * archive "orv_Sentara.dat" in the folder of the running program and loads
 * the exercise material from it. Where the process may run on more than one
 * processor, the archive and the material are read on a second thread while
 * the settings form is built; that thread has ended when this function
 * returns. Both windows belong to the calling thread.
 *
 * Call once, before any other function but GetScriptInfo. `application` is the
 * host's QApplication* and `screen` its QScreen*; either may be NULL. With no
 * application object in the process the module makes its own QApplication,
 * so a plain C host works too; FinalizeScriptForms deletes it again.
 *
 * The module needs a QApplication and, when it makes its own, a display
 * (DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM, e.g. "offscreen"). In a
 * process without them (a host whose application object is a QCoreApplication
 * or QGuiApplication, a plain host started without a display) it returns -1
 * and writes one line to standard error saying what is missing; the host
 * keeps running, and FinalizeScriptForms and the exit stay clean.
 *
 * Called during a training (from the results callback, or from any event
 * while ShowExerForm runs) it changes nothing and returns -1.
 *
 * Returns 0 on success; -1 when the archive cannot be opened, when it holds
 * no material (no entry "orv_Sentaraekst.txt", or one without a single whole
 * item: the day log says which), or when creating the windows failed (the
 * reason is shown in a message box). After -1 only FinalizeScriptForms may
 * be called.
 */
SENTARA_EXPORT int InitializeScriptForms(void *application, void *screen);

/*
 * Runs one training: shows the full-screen exercise window modally and
 * returns when it has closed. The two values come back unchanged as HostArg1
 * and HostArg2 of the results. The registered callback is called once,
 * before this function returns.
 *
 * Returns 0 after the window has closed; -1 at once when there is no
 * exercise window (before InitializeScriptForms or after FinalizeScriptForms)
 * or when a training is already running. It also returns -1 when the training
 * ended through an error rather than by its own rules, wherever the error
 * arose (the reason is shown in a message box and the window is closed); the
 * callback has still been called exactly once, with what the training
 * recorded up to the error.
 */
SENTARA_EXPORT int ShowExerForm(int32_t first, int32_t second);

/* The exercise window (a QWidget*), or NULL before InitializeScriptForms or
 * after FinalizeScriptForms. Owned by the module. */
SENTARA_EXPORT void *GetExerFormAddress(void);

/* The settings form (a QWidget*), or NULL before InitializeScriptForms or
 * after FinalizeScriptForms. Owned by the module. */
SENTARA_EXPORT void *GetPropFormAddress(void);

/*
 * The settings panel "Panel_Sentara" (a QWidget*), or NULL when there is no
 * settings form. The host may re-parent it into its own window and show it
 * there. FinalizeScriptForms destroys it wherever it is, so the host must not
 * delete it itself and must not use it afterwards.
 */
SENTARA_EXPORT void *GetPanelAddress(void);

/*
 * Destroys the settings form and the exercise window, and the QApplication
 * the module made itself (a host's own stays). Safe to call more than once
 * and after a failed InitializeScriptForms; a second call does nothing.
 *
 * Called during a training (from the results callback, or from any event
 * while ShowExerForm runs) it takes effect when ShowExerForm returns: the
 * training goes on to its end, and the windows stay valid until then.
 *
 * The library stays in the process once loaded: dlclose() does not unload
 * it, so a host may exit with or without dlclose(). A module that was never
 * finalised leaves its windows to the end of the process.
 */
SENTARA_EXPORT void FinalizeScriptForms(void);

/* Copies the module's 160-byte description into *info. Does nothing when
 * info is NULL. Needs no other call first. */
SENTARA_EXPORT void GetScriptInfo(SCRIPT_INIT *info);

/*
 * Registers the results procedure (NULL removes it), replacing any earlier
 * one. Needs a successful InitializeScriptForms first; called before it, or
 * after FinalizeScriptForms, it is ignored. Always returns 0.
 */
SENTARA_EXPORT int SetCallbackFunction(ResultsCallback callback);

/* ---- layout checks ------------------------------------------------------ */
#ifdef __cplusplus
#define SENTARA_STATIC_ASSERT static_assert
#else
#define SENTARA_STATIC_ASSERT _Static_assert
#endif
#include <stddef.h>

SENTARA_STATIC_ASSERT(sizeof(SCRIPT_INIT) == 160, "SCRIPT_INIT is 160 bytes");
SENTARA_STATIC_ASSERT(offsetof(SCRIPT_INIT, Title) == 50, "Title at 50");
SENTARA_STATIC_ASSERT(offsetof(SCRIPT_INIT, Ident) == 130, "Ident at 130");

SENTARA_STATIC_ASSERT(offsetof(TRN_RESULTS, WorkTime) == 8, "WorkTime at 8");
SENTARA_STATIC_ASSERT(offsetof(TRN_RESULTS, PauseTime) == 16, "PauseTime at 16");
SENTARA_STATIC_ASSERT(offsetof(TRN_RESULTS, HostArg1) == 24, "HostArg1 at 24");
SENTARA_STATIC_ASSERT(offsetof(TRN_RESULTS, HostArg2) == 28, "HostArg2 at 28");
SENTARA_STATIC_ASSERT(offsetof(TRN_RESULTS, LevelStart) == 32, "LevelStart at 32");
SENTARA_STATIC_ASSERT(offsetof(TRN_RESULTS, LevelStop) == 36, "LevelStop at 36");
SENTARA_STATIC_ASSERT(offsetof(TRN_RESULTS, Correct) == 40, "Correct at 40");
SENTARA_STATIC_ASSERT(offsetof(TRN_RESULTS, Incorrect) == 44, "Incorrect at 44");
SENTARA_STATIC_ASSERT(offsetof(TRN_RESULTS, Total) == 48, "Total at 48");
SENTARA_STATIC_ASSERT(offsetof(TRN_RESULTS, TimeExp) == 52, "TimeExp at 52");
SENTARA_STATIC_ASSERT(offsetof(TRN_RESULTS, Pauses) == 56, "Pauses at 56");
SENTARA_STATIC_ASSERT(offsetof(TRN_RESULTS, Replays) == 60, "Replays at 60");
SENTARA_STATIC_ASSERT(offsetof(TRN_RESULTS, Corrections) == 64, "Corrections at 64");
SENTARA_STATIC_ASSERT(offsetof(TRN_RESULTS, Score) == 68, "Score at 68");
SENTARA_STATIC_ASSERT(offsetof(TRN_RESULTS, MinReaction) == 72, "MinReaction at 72");
SENTARA_STATIC_ASSERT(offsetof(TRN_RESULTS, MaxReaction) == 76, "MaxReaction at 76");
SENTARA_STATIC_ASSERT(offsetof(TRN_RESULTS, AvgReaction) == 80, "AvgReaction at 80");
#if UINTPTR_MAX == 0xffffffffu
SENTARA_STATIC_ASSERT(offsetof(TRN_RESULTS, Script) == 84, "Script at 84");
SENTARA_STATIC_ASSERT(offsetof(TRN_RESULTS, Props) == 88, "Props at 88");
SENTARA_STATIC_ASSERT(offsetof(TRN_RESULTS, Percent) == 96, "Percent at 96");
SENTARA_STATIC_ASSERT(offsetof(TRN_RESULTS, UsrBreak) == 104, "UsrBreak at 104");
SENTARA_STATIC_ASSERT(sizeof(TRN_RESULTS) == 112, "TRN_RESULTS is 112 bytes");
#else
SENTARA_STATIC_ASSERT(offsetof(TRN_RESULTS, Script) == 88, "Script at 88");
SENTARA_STATIC_ASSERT(offsetof(TRN_RESULTS, Props) == 96, "Props at 96");
SENTARA_STATIC_ASSERT(offsetof(TRN_RESULTS, Percent) == 104, "Percent at 104");
SENTARA_STATIC_ASSERT(offsetof(TRN_RESULTS, UsrBreak) == 112, "UsrBreak at 112");
SENTARA_STATIC_ASSERT(sizeof(TRN_RESULTS) == 120, "TRN_RESULTS is 120 bytes");
#endif

#undef SENTARA_STATIC_ASSERT

#endif /* SENTARA_PLUGIN_H */
