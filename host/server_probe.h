// Whether a database server can be reached at all, found out from the event
// loop. The client library's own connection attempt blocks: an address that
// drops packets (a server switched off, a wrong network) keeps the window
// frozen for the whole connection timeout. A TCP connection to the same
// address, made by the event loop, finds that out within the same time
// while the window keeps painting and its Cancel button works.
#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>

class QTcpSocket;

namespace sentara::host {

class ServerProbe : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Answered,     // something accepts connections there
        Unreachable,  // the address said no at once (refused, no route): the client library says why
        NotFound,     // the name is not known in the network
        Silent,       // nothing answered within the time allowed
    };

    explicit ServerProbe(QObject* parent = nullptr);
    ~ServerProbe() override;

    // Starts a probe of host:port; one still running is dropped first.
    // Finished follows once the outcome is known, within `timeout`.
    void Start(const QString& host, int port, std::chrono::milliseconds timeout);
    // Drops a running probe: no Finished for it.
    void Cancel();
    bool running() const { return socket_ != nullptr; }

signals:
    // `reason`: the network's words for NotFound, empty otherwise.
    void Finished(sentara::host::ServerProbe::Outcome outcome, const QString& reason);

private:
    void Finish(Outcome outcome, const QString& reason = {});
    void Failed(QAbstractSocket::SocketError error);

    QTcpSocket* socket_ = nullptr;
    QTimer deadline_;
};

} // namespace sentara::host
