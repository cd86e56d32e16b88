#include "server_probe.h"

#include <QTcpSocket>

namespace sentara::host {

ServerProbe::ServerProbe(QObject* parent) : QObject(parent)
{
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] { Finish(Outcome::Silent); });
}

ServerProbe::~ServerProbe()
{
    Cancel();
}

void ServerProbe::Start(const QString& host, int port, std::chrono::milliseconds timeout)
{
    Cancel();
    socket_ = new QTcpSocket(this);
    connect(socket_, &QTcpSocket::connected, this, [this] { Finish(Outcome::Answered); });
    connect(socket_, &QTcpSocket::errorOccurred, this, &ServerProbe::Failed);
    deadline_.start(timeout);
    socket_->connectToHost(host, static_cast<quint16>(port));
}

void ServerProbe::Cancel()
{
    deadline_.stop();
    if (socket_ == nullptr)
        return;
    // Signals of a socket being torn down must not reach Finish.
    socket_->disconnect(this);
    socket_->abort();
    socket_->deleteLater();
    socket_ = nullptr;
}

void ServerProbe::Failed(QAbstractSocket::SocketError error)
{
    if (error == QAbstractSocket::HostNotFoundError)
        Finish(Outcome::NotFound, socket_->errorString());
    else if (error == QAbstractSocket::SocketTimeoutError)
        Finish(Outcome::Silent);
    else
        Finish(Outcome::Unreachable);
}

void ServerProbe::Finish(Outcome outcome, const QString& reason)
{
    Cancel();
    emit Finished(outcome, reason);
}

} // namespace sentara::host
