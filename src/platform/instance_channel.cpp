#include "platform/instance_channel.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

InstanceChannel::InstanceChannel(QObject* parent)
    : QObject(parent)
    , server_(new QLocalServer(this))
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        // The connection itself is the whole message.
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromServer();
            emit startedAgain();
        }
    });
}

QString InstanceChannel::PathBeside(const QString& lockPath)
{
    return QFileInfo(lockPath).absolutePath() + QStringLiteral("/chimewell.socket");
}

bool InstanceChannel::Listen(const QString& path)
{
    if (path.isEmpty())
        return false;
    QLocalServer::removeServer(path);
    return server_->listen(path);
}

bool InstanceChannel::TellRunningCopy(const QString& path, int timeoutMs)
{
    if (path.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    // Wait for the running copy to take the connection and close it, so
    // that this start ends only once the message has arrived.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
}
