/*
 * What a call writes to standard error, caught in a temporary file, for the
 * test hosts (plain C, so both kinds of host can use it).
 */
#ifndef SENTARA_TEST_STDERR_CAPTURE_H
#define SENTARA_TEST_STDERR_CAPTURE_H

#include <stdio.h>
#include <string.h>
#include <unistd.h>

typedef struct StderrCapture {
    FILE *file;
    int saved;
} StderrCapture;

/* From here on standard error goes into a temporary file. */
static inline int stderr_capture_begin(StderrCapture *capture)
{
    fflush(stderr);
    capture->file = tmpfile();
    capture->saved = dup(fileno(stderr));
    if (capture->file == NULL || capture->saved < 0)
        return -1;
    return dup2(fileno(capture->file), fileno(stderr)) < 0 ? -1 : 0;
}

/* Puts standard error back and copies what was written (NUL-terminated,
 * cut to the buffer) into `text`. */
static inline void stderr_capture_end(StderrCapture *capture, char *text, size_t size)
{
    fflush(stderr);
    dup2(capture->saved, fileno(stderr));
    close(capture->saved);
    rewind(capture->file);
    size_t length = fread(text, 1, size - 1, capture->file);
    text[length] = '\0';
    fclose(capture->file);
}

/* Lines of `text`: each ends with a line feed. */
static inline int count_lines(const char *text)
{
    int lines = 0;
    for (const char *p = text; *p != '\0'; ++p)
        lines += *p == '\n';
    return lines;
}

#endif
