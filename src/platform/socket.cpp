#include "platform/socket.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <system_error>

namespace zv {

namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr milliseconds cancel_check_interval{50};

milliseconds time_until(steady_clock::time_point deadline) {
    return std::max(std::chrono::ceil<milliseconds>(deadline - steady_clock::now()), milliseconds{0});
}

bool wait_for(int descriptor, short events, milliseconds limit) {
    pollfd watched{descriptor, events, 0};
    return ::poll(&watched, 1, static_cast<int>(limit.count())) > 0;
}

bool should_retry(int error) {
    return error == EAGAIN || error == EINTR;
}

// Waits for a connect that is under way and returns its errno, 0 for success.
int finish_connecting(int descriptor, milliseconds limit, const cancel_check& cancelled) {
    const auto deadline = steady_clock::now() + limit;
    while (!wait_for(descriptor, POLLOUT, std::min(time_until(deadline), cancel_check_interval))) {
        if (cancelled && cancelled()) {
            return ECANCELED;
        }
        if (steady_clock::now() >= deadline) {
            return ETIMEDOUT;
        }
    }
    int error = 0;
    socklen_t size = sizeof error;
    return ::getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 ? error : errno;
}

} // namespace

bool tcp_socket::connect(const std::string& host, int port, milliseconds limit,
                         const cancel_check& cancelled) {
    close();
    const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found)) {
        error_number_ = 0;
        error_text_ = ::gai_strerror(error);
        return false;
    }
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> address(found, ::freeaddrinfo);

    descriptor_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (!is_open()) {
        return fail(errno);
    }
    // A turn is two short lines; the second must not wait for the first to be acknowledged.
    const int on = 1;
    ::setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    int error = ::connect(descriptor_, address->ai_addr, address->ai_addrlen) == 0 ? 0 : errno;
    if (error == EINPROGRESS) {
        error = finish_connecting(descriptor_, limit, cancelled);
    }
    if (error != 0) {
        close();
        return fail(error);
    }
    return true;
}

void tcp_socket::close() {
    if (is_open()) {
        ::close(descriptor_);
        descriptor_ = no_descriptor;
    }
}

bool tcp_socket::wait_readable(milliseconds limit) const {
    return is_open() && wait_for(descriptor_, POLLIN, limit);
}

std::optional<std::size_t> tcp_socket::receive(std::span<char> buffer) {
    const ssize_t size = ::recv(descriptor_, buffer.data(), buffer.size(), 0);
    if (size > 0) {
        return size;
    }
    if (size < 0 && should_retry(errno)) {
        return 0;
    }
    fail(size == 0 ? ENOTCONN : errno);
    return std::nullopt;
}

bool tcp_socket::send(std::string_view bytes, milliseconds limit) {
    if (!is_open()) {
        return fail(ENOTCONN);
    }
    while (!bytes.empty()) {
        pollfd watched{descriptor_, POLLOUT, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(limit.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return fail(ready == 0 ? ETIMEDOUT : errno);
        }
        const ssize_t size = ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (size >= 0) {
            bytes.remove_prefix(size);
        } else if (!should_retry(errno)) {
            return fail(errno);
        }
    }
    return true;
}

bool tcp_socket::fail(int error) {
    error_number_ = error;
    error_text_ = std::generic_category().message(error);
    return false;
}

} // namespace zv
