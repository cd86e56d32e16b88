/*
 * The fixed description and results of the fake exercise module, shared by
 * the module itself (C) and the tests that check what the host made of them.
 */
#ifndef FAKE_MODULE_VALUES_H
#define FAKE_MODULE_VALUES_H

#define FAKE_CATEGORY "Ekspresja"
/* "Ćwiczenie próbne" in CP1250 */
#define FAKE_TITLE "\xC6wiczenie pr\xF3" "bne"
#define FAKE_IDENT "Fake"

#define FAKE_START_TIME 45292.375 /* 2024-01-01 09:00 */
#define FAKE_WORK_TIME (125.0 / 86400.0)
#define FAKE_PAUSE_TIME (5.0 / 86400.0)
#define FAKE_LEVEL_START 3
#define FAKE_LEVEL_STOP 4
#define FAKE_CORRECT 5
#define FAKE_INCORRECT 2
#define FAKE_TOTAL 7
#define FAKE_TIME_EXP 1
#define FAKE_PAUSES 1
#define FAKE_REPLAYS 2
#define FAKE_CORRECTIONS 0
#define FAKE_SCORE 37.5f
#define FAKE_MIN_REACTION 2.0f
#define FAKE_MAX_REACTION 9.0f
#define FAKE_AVG_REACTION 4.25f
/* "SentaraCBKategoria=Przedmioty różne; SentaraCkLitera=1; " in CP1250 */
#define FAKE_PROPS "SentaraCBKategoria=Przedmioty r\xF3\xBFne; SentaraCkLitera=1; "
#define FAKE_PERCENT 99.0
#define FAKE_USR_BREAK 1

#endif
