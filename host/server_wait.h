// Waiting for a PostgreSQL server before the client library is asked to
// connect to it, in the therapist's words. The program's start uses it for
// the database it opens first, before any window of its own exists; the
// database dialog words its outcome the same way.
#pragma once

#include "database_error.h"
#include "database_location.h"
#include "server_probe.h"

#include <QString>

#include <chrono>

namespace sentara::host {

// The port of the location's server; 0 there means the client library's
// default, 5432.
int ServerPort(const DatabaseLocation& location);

// Whether the client library, asked now, answers at once: the server
// answered, or the address said no and the library words why. Otherwise
// (the name unknown, nothing answered) it would only wait again.
bool ClientLibraryAnswersAtOnce(ServerProbe::Outcome outcome);

// Why no server was found, worded as the store words a connection that
// failed ("Nie można otworzyć bazy …: serwer nie odpowiedział w ciągu 10 s.
// Brak połączenia z serwerem bazy …"). `outcome` is NotFound (with the
// network's `reason`) or Silent (after `timeout`).
QString NoServerText(const DatabaseLocation& location, ServerProbe::Outcome outcome, const QString& reason,
                     std::chrono::milliseconds timeout);

// Probes the server of `location` while a small window, shown once the wait
// lasts longer than a moment, names the server and offers "Anuluj". True
// when the server answered or the address said no at once (the client
// library then says why in its own words, at once); false with `error`
// when the name is unknown, nothing answered within `timeout`, or the
// therapist stopped waiting. A database file needs no wait: true at once.
bool WaitForServerAtStart(const DatabaseLocation& location, QString& error,
                          std::chrono::milliseconds timeout = std::chrono::seconds(kConnectTimeoutSeconds));

} // namespace sentara::host
