// Ports of this machine that behave as unreachable database servers do.
#pragma once

namespace sentara::host::testing {

// A port where nothing listens: bound once, then freed, so a connection
// is refused at once.
int RefusingPort();

// A port that takes no connection and says nothing, as a server switched
// off behind a firewall: it listens with a queue of one, and one
// connection fills that queue, so the next ones wait unanswered.
class SilentPort {
public:
    SilentPort();
    ~SilentPort();
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;
    int port() const { return port_; }

private:
    int listener_ = -1;
    int filler_ = -1;
    int port_ = 0;
};

} // namespace sentara::host::testing
