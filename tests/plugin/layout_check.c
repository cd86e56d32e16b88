/* Compiled (not run) for 32 and 64 bits: the public header pins every offset
 * of both records with static assertions; this adds the whole-record sizes
 * as a host written in C sees them. */
#include "sentara/plugin.h"

#include <stddef.h>

#if UINTPTR_MAX == 0xffffffffu
_Static_assert(sizeof(TRN_RESULTS) == 112, "32-bit TRN_RESULTS");
_Static_assert(sizeof(void *) == 4, "compiled for 32 bits");
#else
_Static_assert(sizeof(TRN_RESULTS) == 120, "64-bit TRN_RESULTS");
#endif
_Static_assert(sizeof(SCRIPT_INIT) == 160, "SCRIPT_INIT");
_Static_assert(sizeof(((TRN_RESULTS *)0)->Score) == 4, "Score is a 32-bit float");
_Static_assert(sizeof(((TRN_RESULTS *)0)->UsrBreak) == 1, "UsrBreak is one byte");
