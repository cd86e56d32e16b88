/*
 * A stand-in exercise module for the host's tests. It exports the eight
 * functions of the public header; ShowExerForm reports a fixed record at
 * once instead of running a training. It has no windows.
 *
 * Build switches make the broken variants the tests need:
 *   FAKE_INIT_FAILS            InitializeScriptForms returns -1
 *   FAKE_WITHOUT_SET_CALLBACK  SetCallbackFunction is not exported
 *
 * When FAKE_MODULE_LOG names a file, every call appends a line to it, so a
 * test can check the order in which the host called the module. While the
 * file FAKE_INIT_REFUSE_IF names exists, or the file FAKE_INIT_NEEDS names
 * does not, InitializeScriptForms fails.
 */
#include "sentara/plugin.h"

#include "fake_module_values.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int initialized;
static ResultsCallback callback;
static char props[256];

static void note(const char* call)
{
    const char* path = getenv("FAKE_MODULE_LOG");
    if (path == NULL)
        return;
    FILE* log = fopen(path, "a");
    if (log == NULL)
        return;
    fprintf(log, "%s\n", call);
    fclose(log);
}

SENTARA_EXPORT int InitializeScriptForms(void* application, void* screen)
{
    (void)application;
    (void)screen;
    note("InitializeScriptForms");
#ifdef FAKE_INIT_FAILS
    return -1;
#else
    /* A module that refuses its files: while the file FAKE_INIT_REFUSE_IF
       names exists, initialising fails. */
    const char* refuse = getenv("FAKE_INIT_REFUSE_IF");
    if (refuse != NULL) {
        FILE* marker = fopen(refuse, "rb");
        if (marker != NULL) {
            fclose(marker);
            return -1;
        }
    }
    /* Like a module without its archive: fails while FAKE_INIT_NEEDS names
       a file that is not there. */
    const char* needed = getenv("FAKE_INIT_NEEDS");
    if (needed != NULL) {
        FILE* file = fopen(needed, "rb");
        if (file == NULL)
            return -1;
        fclose(file);
    }
    initialized = 1;
    return 0;
#endif
}

SENTARA_EXPORT int ShowExerForm(int32_t first, int32_t second)
{
    char line[64];
    snprintf(line, sizeof line, "ShowExerForm %d %d", (int)first, (int)second);
    note(line);
    if (!initialized)
        return -1;

    TRN_RESULTS results;
    memset(&results, 0, sizeof results);
    results.StartTime = FAKE_START_TIME;
    results.WorkTime = FAKE_WORK_TIME;
    results.PauseTime = FAKE_PAUSE_TIME;
    results.HostArg1 = first;
    results.HostArg2 = second;
    results.LevelStart = FAKE_LEVEL_START;
    results.LevelStop = FAKE_LEVEL_STOP;
    results.Correct = FAKE_CORRECT;
    results.Incorrect = FAKE_INCORRECT;
    results.Total = FAKE_TOTAL;
    results.TimeExp = FAKE_TIME_EXP;
    results.Pauses = FAKE_PAUSES;
    results.Replays = FAKE_REPLAYS;
    results.Corrections = FAKE_CORRECTIONS;
    results.Score = FAKE_SCORE;
    results.MinReaction = FAKE_MIN_REACTION;
    results.MaxReaction = FAKE_MAX_REACTION;
    results.AvgReaction = FAKE_AVG_REACTION;
    results.Script = NULL;
    strcpy(props, FAKE_PROPS);
    results.Props = props;
    results.Percent = FAKE_PERCENT;
    results.UsrBreak = FAKE_USR_BREAK;
    if (callback != NULL)
        callback(&results);

    /* The record and its texts are valid only during the callback: spoil
       them, so a host that kept the pointer instead of copying shows it. */
    memset(props, 'X', sizeof props - 1);
    props[sizeof props - 1] = '\0';
    return 0;
}

SENTARA_EXPORT void* GetExerFormAddress(void)
{
    return NULL;
}

SENTARA_EXPORT void* GetPropFormAddress(void)
{
    return NULL;
}

SENTARA_EXPORT void* GetPanelAddress(void)
{
    return NULL;
}

SENTARA_EXPORT void FinalizeScriptForms(void)
{
    note("FinalizeScriptForms");
    initialized = 0;
    callback = NULL;
}

SENTARA_EXPORT void GetScriptInfo(SCRIPT_INIT* info)
{
    if (info == NULL)
        return;
    memset(info, 0, sizeof *info);
    strcpy(info->Category, FAKE_CATEGORY);
    strcpy(info->Title, FAKE_TITLE);
    strcpy(info->Ident, FAKE_IDENT);
}

#ifndef FAKE_WITHOUT_SET_CALLBACK
SENTARA_EXPORT int SetCallbackFunction(ResultsCallback procedure)
{
    note(procedure != NULL ? "SetCallbackFunction set" : "SetCallbackFunction cleared");
    callback = procedure;
    return 0;
}
#endif
