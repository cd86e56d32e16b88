// Whether a PostgreSQL server answers at an address, found out from the
// event loop. The client library's own connection attempt blocks: an
// address that drops packets (a server switched off, a wrong network), or
// a program there that takes the connection and never answers, keeps the
// window frozen for the whole connection timeout. The probe makes the same
// first step from the event loop, so the window keeps painting and its
// Cancel button works: it connects and asks, as the client library first
// does, whether the server speaks encryption. A server answers that one
// question with a single byte before it knows who asks; the probe then
// hangs up.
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
        Answered,     // something took the connection and answered the question
        Unreachable,  // the address said no (refused, no route, hung up): the client library says why
        NotFound,     // the name is not known in the network
        Silent,       // no connection, or no answer, within the time allowed
    };

    explicit ServerProbe(QObject* parent = nullptr);
    ~ServerProbe() override;

    // Starts a probe of host:port; one still running is dropped first.
    // Finished follows from the event loop once the outcome is known,
    // within `timeout`; never from inside Start, also when the system
    // refuses the address at once.
    void Start(const QString& host, int port, std::chrono::milliseconds timeout);
    // Drops a running probe: no Finished for it.
    void Cancel();
    // True from Start until Finished or Cancel.
    bool running() const { return socket_ != nullptr || pending_; }

signals:
    // `reason`: the network's words for NotFound, empty otherwise.
    void Finished(sentara::host::ServerProbe::Outcome outcome, const QString& reason);

private:
    void Finish(Outcome outcome, const QString& reason = {});
    void Ask();
    void Failed(QAbstractSocket::SocketError error);

    QTcpSocket* socket_ = nullptr;
    QTimer deadline_;
    bool starting_ = false;
    // An outcome known inside Start waits for the event loop; the count of
    // probes dropped tells it from a later probe's, or from a Cancel.
    bool pending_ = false;
    quint64 dropped_ = 0;
};

} // namespace sentara::host
