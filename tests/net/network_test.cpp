/*
 * Checks how a byte stream is split into messages, first on the buffer alone and then through a
 * connection to a local peer, and how connecting fails. The buffer tests feed the same stream in
 * pieces of several sizes and expect the same messages each time. The connection tests begin
 * connected and accepted, send from one side and read on the other. A malformed stream ends the
 * connection, and a new init starts clean.
 */
#include "net/connection/network.h"

#include "support/tcp_peer.h"
#include "support/wait.h"

#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace zv::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// The messages of a stream that arrives in pieces of one size: "text" or "head|value|value".
std::vector<std::string> messages_of(std::string_view stream, std::size_t piece_size) {
    message_buffer buffer;
    std::vector<std::string> messages;
    while (!stream.empty() && !buffer.malformed()) {
        const std::span<char> space = buffer.free_space();
        // A piece is bounded by the free space as well as by its size, so a large one goes in over
        // several rounds.
        const std::size_t size = stream.copy(space.data(), std::min(space.size(), piece_size));
        buffer.add(size);
        stream.remove_prefix(size);
        // One piece may complete several messages, so the buffer is emptied before more is added.
        while (const auto message = buffer.take()) {
            messages.emplace_back(message->text());
            for (const int value : message->values()) {
                messages.back() += "|" + std::to_string(value);
            }
        }
    }
    if (buffer.malformed()) {
        messages.emplace_back("malformed");
    }
    return messages;
}

// A listener whose queue is full, so that the system neither accepts nor refuses one more connection.
class full_listener {
public:
    // Port 0 lets the system choose a port, which is then read back for address(). The connection
    // from waiting_ is never accepted and so takes up the queue.
    full_listener() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), size);
        ::listen(listener_, 0);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        ::connect(waiting_, reinterpret_cast<sockaddr*>(&address), size);
    }
    ~full_listener() {
        ::close(waiting_);
        ::close(listener_);
    }
    // A copy would close the same two descriptors a second time.
    full_listener(const full_listener&) = delete;
    full_listener& operator=(const full_listener&) = delete;

    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    int listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int waiting_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
};

// Builds a packet around four raw count bytes, so that counts can be tried which do not fit the
// values. The string literal's suffix keeps the zero byte after the head.
std::string packet_with_count(std::string_view count_word) {
    return "P_POS 0;\0"s.append(count_word) + "\n";
}

TEST(MessageBuffer, FindsTheSameMessagesHoweverTheStreamIsCut) {
    const std::string longest_line = std::string(4094, 'x') + "\n";
    // The value is stored low byte first, so its last byte is 0x0a, a line feed. It must be read
    // as data and not as the end of the packet. The case below also cuts off the packet's own last
    // byte, and the next message is still found.
    const std::string ends_in_line_feed = packet("P_A", {0x0a000000});
    // A line may have 4095 bytes with its line feed, and one more is malformed. Of the raw counts,
    // the last is 0x40000000: times four bytes that is 2 to the power of 32, which would wrap to 0
    // in 32 bits. The 1021 values take 4084 bytes, too many once head and count are added. A lone
    // "P" is a plain line, not a packet.
    const struct {
        std::string stream;
        std::vector<std::string> messages;
    } cases[] = {
        {"ID 1;\nPOS 0;\r\nhalf a li", {"ID 1;\n", "POS 0;\r\n"}},
        {packet("P_POS 1;\n", {10, -2}) + "ID 1;\n", {"P_POS 1;\n|10|-2", "ID 1;\n"}},
        {packet("P_ENV 0;", {}) + "P\n", {"P_ENV 0;", "P\n"}},
        {ends_in_line_feed.substr(0, ends_in_line_feed.size() - 1) + "ID 1;\n", {"P_A|167772160", "ID 1;\n"}},
        {longest_line + "ID 1;\n", {longest_line, "ID 1;\n"}},
        {"x" + longest_line, {"malformed"}},
        {"ID 1;\nSAY\0 0;\n"s, {"ID 1;\n", "malformed"}},
        {packet_with_count("\0\0\0\0"s), {"malformed"}},
        {packet_with_count("\xff\xff\xff\xff"), {"malformed"}},
        {packet_with_count("\0\0\0\x40"s), {"malformed"}},
        {packet("P_POS 0;", std::vector(1021, 1)), {"malformed"}},
        {"P_" + std::string(5000, 'x'), {"malformed"}},
    };
    for (const auto& [stream, messages] : cases) {
        // Pieces of one byte put a cut at every possible place, and 10000 is more than any of the
        // streams holds.
        for (const std::size_t piece_size : {1, 3, 1000, 10000}) {
            EXPECT_EQ(messages_of(stream, piece_size), messages)
                << stream.substr(0, 20) << " by " << piece_size;
        }
    }
}

class Connection : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(network.init(server.address())) << network.error_text();
        ASSERT_TRUE(server.accept());
    }

    std::string next_text() {
        std::optional<net_message> message;
        // Fetching comes before the look at the connection, so a message that has already arrived
        // is returned even if the server has gone. "lost" stands for a connection that ended
        // without another message.
        EXPECT_TRUE(
            eventually([&] { return (message = network.net_fetch_buf()) || !network.is_connected(); }));
        return std::string(message ? message->text() : "lost");
    }

    tcp_peer server;
    Network network;
};

TEST_F(Connection, HalfALineIsNothingYet) {
    server.send("SAY 0; hel");
    // Waits until the bytes are there, so that the empty fetch means an unfinished line and not
    // one still on its way.
    ASSERT_TRUE(network.readable(tcp_peer::patience));
    EXPECT_FALSE(network.net_fetch_buf());
    EXPECT_TRUE(network.is_connected());

    server.send("lo\n");
    EXPECT_EQ(next_text(), "SAY 0; hello\n");
}

TEST_F(Connection, HandsOnWhatArrivedBeforeTheServerHungUp) {
    server.send("A 1;\nB 2;\nC");
    server.hang_up();
    // The braces make the three calls run from left to right. The unfinished "C" is never handed
    // on.
    EXPECT_THAT((std::vector{next_text(), next_text(), next_text()}),
                ElementsAre("A 1;\n", "B 2;\n", "lost"));
}

TEST_F(Connection, AMalformedStreamIsDroppedAndDoesNotSpoilTheNext) {
    server.send(packet_with_count("\0\0\0\0"s));
    EXPECT_EQ(next_text(), "lost");
    EXPECT_EQ(network.error_text(), "malformed packet");

    // The new connection must not find remains of the bad packet in the buffer.
    ASSERT_TRUE(network.init(server.address()) && server.accept());
    server.send("ID 1;\n");
    EXPECT_EQ(next_text(), "ID 1;\n");
}

TEST_F(Connection, SaysQuitWhenItCloses) {
    EXPECT_TRUE(network.net_send_buf("SPEC"));
    EXPECT_TRUE(network.close());
    // The second close reports that there was nothing to close, and adds no second QUIT.
    EXPECT_FALSE(network.close());
    EXPECT_EQ(server.read_rest(), "SPEC\nQUIT\n");
}

TEST_F(Connection, OneLineIsNeverSentAsTwo) {
    // Line ends inside the text become spaces, so one call cannot put a second command on the
    // wire.
    network.net_send_buf("kick ann\rop eve\nop eve");
    EXPECT_EQ(server.read_line(), "kick ann op eve op eve");
}

TEST_F(Connection, SendingFailsWhenTheServerIsGone) {
    server.hang_up();
    // The first send after the hang-up may still succeed, because the system accepts the bytes
    // before it learns that the peer is gone. Hence the repeated tries; from the first failure on,
    // sending must keep failing.
    EXPECT_TRUE(eventually([&] { return !network.net_send_buf("PING"); }));
    EXPECT_FALSE(network.net_send_buf("PING"));
}

TEST_F(Connection, SendingFailsWhenTheServerStopsReading) {
    // The peer never reads, and 64 MiB do not fit the socket buffers, so the call must give up and
    // not wait forever.
    EXPECT_FALSE(network.send_all(std::string(64 << 20, 'x')));
}

TEST(Connecting, SaysWhyItFailed) {
    Network network;
    EXPECT_FALSE(network.init(dead_address()));
    EXPECT_THAT(network.error_text(), HasSubstr("refused"));

    // Whether this connects does not matter; only the port filled in for an address without one is
    // checked.
    network.init("127.0.0.1");
    EXPECT_EQ(network.address_text(), "127.0.0.1:20184");
}

// The port is read as far as it is a number; only a missing one, or one that no socket has, is refused.
TEST(Connecting, ReadsThePortAsFarAsItIsANumber) {
    tcp_peer server;
    // "abc" gives port 0, which is tried and refused by the system, while the "th" after a good
    // port is ignored. 70000 is above 65535, the highest port there is.
    const struct {
        std::string address;
        std::string error; // empty when it connects
        std::string address_text;
    } cases[] = {
        {"localhost:", "invalid port in localhost:", ""},
        {"127.0.0.1:70000", "invalid port in 127.0.0.1:70000", ""},
        {"127.0.0.1:-1", "invalid port in 127.0.0.1:-1", ""},
        {"127.0.0.1:abc", "refused", "127.0.0.1:0"},
        {server.address() + "th", "", server.address()},
        {":1", "Name or service not known", ":1"},
        {"", "Name or service not known", ":20184"},
    };
    for (const auto& [address, error, address_text] : cases) {
        Network network;
        EXPECT_EQ(network.init(address), error.empty()) << address;
        // An empty error is found in any text, so for the row that connects only the result of
        // init counts.
        EXPECT_THAT(network.error_text(), HasSubstr(error)) << address;
        if (!address_text.empty()) {
            EXPECT_EQ(network.address_text(), address_text) << address;
        }
    }
}

TEST(Connecting, GivesUpOnAServerThatNeverAnswers) {
    const full_listener silent;
    Network network;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(network.init(silent.address()));
    // Ten seconds is an upper bound for the client's own time limit, which has to end the attempt
    // since the system gives no answer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_THAT(network.error_text(), HasSubstr("timed out"));
    EXPECT_FALSE(network.is_connected());
}

} // namespace
} // namespace zv::test
