/*
 * Makes loopback TCP ports that fail a client in two ways: one refuses it, the other leaves it
 * waiting.
 */
#include "local_ports.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sentara::host::testing {
namespace {

// A socket bound to a free port of the loopback address, and that address.
int BoundSocket(sockaddr_in& address)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    address = sockaddr_in{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The zeroed address asks for port 0, so the kernel picks a free one; getsockname then writes
    // the real number back into address.
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size), 0);
    return fd;
}

} // namespace

int RefusingPort()
{
    sockaddr_in address;
    ::close(BoundSocket(address));
    return ntohs(address.sin_port);
}

SilentPort::SilentPort()
{
    sockaddr_in address;
    listener_ = BoundSocket(address);
    // Linux queues one connection more than the backlog, so 0 leaves room for just the filler,
    // which is never accepted.
    EXPECT_EQ(::listen(listener_, 0), 0);
    port_ = ntohs(address.sin_port);
    filler_ = ::socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_EQ(::connect(filler_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

SilentPort::~SilentPort()
{
    ::close(filler_);
    ::close(listener_);
}

} // namespace sentara::host::testing
