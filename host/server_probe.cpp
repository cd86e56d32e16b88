#include "server_probe.h"

#include <QTcpSocket>
#include <QtEndian>

#include <array>

namespace sentara::host {
namespace {

// The protocol's request to talk over TLS: its length (8) and its code,
// both 32-bit big-endian. The server answers 'S' or 'N' (a very old one an
// error message) before anything else.
std::array<char, 8> EncryptionQuestion()
{
    std::array<char, 8> bytes{};
    qToBigEndian<quint32>(8, bytes.data());
    qToBigEndian<quint32>(80877103, bytes.data() + 4);
    return bytes;
}

} // namespace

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
    connect(socket_, &QTcpSocket::connected, this, &ServerProbe::Ask);
    connect(socket_, &QTcpSocket::readyRead, this, [this] { Finish(Outcome::Answered); });
    connect(socket_, &QTcpSocket::errorOccurred, this, &ServerProbe::Failed);
    deadline_.start(timeout);
    starting_ = true;
    socket_->connectToHost(host, static_cast<quint16>(port));
    starting_ = false;
}

void ServerProbe::Cancel()
{
    pending_ = false;
    ++dropped_;
    deadline_.stop();
    if (socket_ == nullptr)
        return;
    // Signals of a socket being torn down must not reach Finish.
    socket_->disconnect(this);
    socket_->abort();
    socket_->deleteLater();
    socket_ = nullptr;
}

void ServerProbe::Ask()
{
    const std::array<char, 8> question = EncryptionQuestion();
    socket_->write(question.data(), static_cast<qint64>(question.size()));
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
    if (!starting_) {
        emit Finished(outcome, reason);
        return;
    }
    // The system refused inside connectToHost (a broadcast address, no
    // route): the caller, still inside Start, hears of it from the event
    // loop like of every other outcome. A Cancel or Start before then
    // drops it.
    pending_ = true;
    QTimer::singleShot(0, this, [this, outcome, reason, attempt = dropped_] {
        if (attempt != dropped_)
            return;
        pending_ = false;
        emit Finished(outcome, reason);
    });
}

} // namespace sentara::host
