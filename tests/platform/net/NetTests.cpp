/*
 * Exercises HttpsGet and HttpsWebRequests against loopback sockets and checks which outcome each
 * situation ends in. A listener that never answers gives the timeout and cancel cases, and a port
 * just released gives the failed connection. The certificate and body tests need a real TLS
 * server, so their fixture has openssl make a certificate, starts a child process that serves a
 * temporary folder, and waits until it accepts connections before a test body runs. Files put in
 * that folder are then fetched back by URL, and the child is stopped and reaped in TearDown before
 * the folder goes away.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/net/Net.h"
#include "platform/net/WebRequests.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// A loopback socket that accepts connections into its backlog and never says a word.
class SilentListener {
public:
    SilentListener() {
        _socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // sin_port is still 0 from the value initialization, so the kernel picks an unused port;
        // getsockname below reads back which one.
        bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        // accept is never called: the kernel completes the TCP handshake for queued clients by
        // itself, so a client connects and then waits for a TLS answer that does not come.
        listen(_socket, 8);
        socklen_t size = sizeof(address);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        _port = ntohs(address.sin_port);
    }
    ~SilentListener() { close(_socket); }
    // A copy would close the same descriptor a second time.
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    [[nodiscard]] int Port() const { return _port; }

private:
    int _socket = -1;
    int _port = 0;
};

// Binds a listener just long enough to learn a port number. The probe closes as it goes out of
// scope, so nothing of ours listens there once the caller has the number.
int FreePort() {
    SilentListener probe;
    return probe.Port();
}

// Tests the TCP connection only and drops it at once; no TLS is spoken, so true means that the
// server accepts, not that it has served anything.
bool CanConnect(int port) {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    bool ok = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(s);
    return ok;
}

// Returns the child's pid to the parent, which has to wait for it. The child never returns from
// here: it either becomes the program or leaves through _exit.
pid_t Spawn(const std::vector<std::string>& args, const std::filesystem::path& folder) {
    pid_t pid = fork();
    if (pid == 0) {
        // Only the child changes folder, so relative names in args, such as cert.pem, resolve
        // there while the test program stays where it was.
        if (chdir(folder.c_str()) != 0) {
            // _exit skips the exit handlers and the stdio buffers copied from the parent, which
            // would otherwise run or be flushed twice.
            _exit(126);
        }
        std::vector<char*> argv;
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        // execvp finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execvp(argv[0], argv.data());
        // Reached only when execvp fails, for example when the program is not on the PATH.
        // RunToEnd then returns 127.
        _exit(127);
    }
    return pid;
}

// Gives the exit code, or -1 when a signal ended the child, so a caller can treat everything but 0
// as failure.
int RunToEnd(const std::vector<std::string>& args, const std::filesystem::path& folder) {
    pid_t pid = Spawn(args, folder);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class NetTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetQuiet(true); }
    void TearDown() override { Log::SetQuiet(false); }
};

TEST_F(NetTest, RefusesAnythingButAnHttpsUrlWithoutSendingIt) {
    // The entry built with length 27 holds 18 characters, a NUL and 8 more. Without the length the
    // string would end at the NUL and become a well-formed URL.
    const std::string urls[] = {
        "http://127.0.0.1:1/config.json",
        "HTTP://127.0.0.1:1/",
        "ftp://127.0.0.1/file",
        "file:///etc/passwd",
        "127.0.0.1/config.json",
        "",
        "not a url",
        "https://",
        "https:///path",
        "https:/127.0.0.1/",
        "https:127.0.0.1",
        "https://127.0.0.1\\@evil/",
        "https://127.0.0.1/a\tb",
        "https://exa mple.com/",
        std::string("https://127.0.0.1/\0http://x", 27),
        "gopher://127.0.0.1/",
    };
    for (const std::string& url : urls) {
        HttpsResponse response = HttpsGet(url, 1000ms);

        EXPECT_EQ(response.outcome, HttpsOutcome::Refused) << url;
        EXPECT_FALSE(response.error.empty());
        EXPECT_EQ(response.status, 0);
    }
}

TEST_F(NetTest, RefusesATimeoutThatIsNotPositive) {
    // The URL itself is well formed, so the timeout alone is the reason for the refusal.
    EXPECT_EQ(HttpsGet("https://127.0.0.1:1/", 0ms).outcome, HttpsOutcome::Refused);
    EXPECT_EQ(HttpsGet("https://127.0.0.1:1/", -5ms).outcome, HttpsOutcome::Refused);
}

TEST_F(NetTest, NothingListeningIsAFailure) {
    HttpsResponse response = HttpsGet("https://127.0.0.1:" + std::to_string(FreePort()) + "/", 2000ms);

    EXPECT_EQ(response.outcome, HttpsOutcome::Failed);
    EXPECT_TRUE(response.body.empty());
}

TEST_F(NetTest, ASilentServerTimesOut) {
    SilentListener server;

    // The TCP connection succeeds, so the 60 ms run out while waiting for the TLS handshake.
    HttpsResponse response = HttpsGet("https://127.0.0.1:" + std::to_string(server.Port()) + "/", 60ms);

    EXPECT_EQ(response.outcome, HttpsOutcome::TimedOut) << response.error;
}

TEST_F(NetTest, TheCancelFlagEndsAWaitingRequest) {
    SilentListener server;
    std::atomic<bool> cancel{false};
    HttpsGetOptions options;
    options.cancel = &cancel;
    std::thread canceller([&] {
        std::this_thread::sleep_for(20ms);
        cancel = true;
    });

    // The 30 s timeout is far beyond the 20 ms after which the flag is set, so the flag is what
    // ends the wait.
    HttpsResponse response =
        HttpsGet("https://127.0.0.1:" + std::to_string(server.Port()) + "/", 30s, options);
    // Destroying a thread that was not joined ends the program, and the thread still refers to
    // cancel.
    canceller.join();

    EXPECT_EQ(response.outcome, HttpsOutcome::Cancelled);
}

TEST_F(NetTest, AnAlreadyCancelledRequestDoesNotStart) {
    std::atomic<bool> cancel{true};
    HttpsGetOptions options;
    options.cancel = &cancel;

    EXPECT_EQ(HttpsGet("https://127.0.0.1:1/", 30s, options).outcome, HttpsOutcome::Cancelled);
}

// An HTTPS server on loopback with a self-signed certificate for 127.0.0.1, serving its folder.
class LoopbackHttpsTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        const std::filesystem::path folder = _temp.Path();
        int made =
            RunToEnd({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                      "-nodes", "-keyout", "key.pem", "-out", "cert.pem", "-subj", "/CN=127.0.0.1", "-addext",
                      "subjectAltName=IP:127.0.0.1", "-days", "2"},
                     folder);
        // A skip in SetUp leaves out the test body but TearDown still runs, with _server at -1.
        if (made != 0) {
            GTEST_SKIP() << "no openssl command to make a loopback HTTPS server";
        }
        _port = FreePort();
        // With -WWW the server answers requests with files from its working folder, which is why
        // it is started in the temporary one.
        _server = Spawn({"openssl", "s_server", "-accept", "127.0.0.1:" + std::to_string(_port), "-cert",
                         "cert.pem", "-key", "key.pem", "-WWW", "-quiet"},
                        folder);
        // Waits up to 300 times 5 ms, about 1.5 s, for the child to start listening.
        for (int i = 0; i < 300 && !CanConnect(_port); ++i) {
            std::this_thread::sleep_for(5ms);
        }
        ASSERT_TRUE(CanConnect(_port));
    }
    void TearDown() override {
        // The check matters: kill with -1 would signal every process this user may signal.
        if (_server > 0) {
            kill(_server, SIGTERM);
            waitpid(_server, nullptr, 0);
        }
        NetTest::TearDown();
    }

    // The temporary stream closes at the end of the statement, so the file is complete before a
    // request can ask for it.
    void Serve(const std::string& name, const std::string& body) {
        std::ofstream(_temp.Path() / name, std::ios::binary) << body;
    }
    [[nodiscard]] std::string Url(const std::string& name, const std::string& host = "127.0.0.1") const {
        return "https://" + host + ":" + std::to_string(_port) + "/" + name;
    }
    // The certificate is self-signed, so naming it as the CA file is enough to make it trusted.
    // The default cap is 1 MiB.
    [[nodiscard]] HttpsGetOptions Trusting(std::size_t maxBytes = 1 << 20) const {
        HttpsGetOptions options;
        options.caFile = (_temp.Path() / "cert.pem").string();
        options.maxBytes = maxBytes;
        return options;
    }

    testing_support::TempFolder _temp;
    pid_t _server = -1;
    int _port = 0;
};

TEST_F(LoopbackHttpsTest, AnUntrustedCertificateIsRefused) {
    Serve("config.json", "{}");

    HttpsResponse response = HttpsGet(Url("config.json"), 5s);

    EXPECT_EQ(response.outcome, HttpsOutcome::Failed);
    EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
    EXPECT_TRUE(response.body.empty());
}

TEST_F(LoopbackHttpsTest, ATrustedServerGivesTheBody) {
    Serve("config.json", R"({"bots": 7})");

    HttpsResponse response = HttpsGet(Url("config.json"), 5s, Trusting());

    EXPECT_TRUE(response.Ok()) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, R"({"bots": 7})");
}

TEST_F(LoopbackHttpsTest, TheHostNameMustMatchTheCertificate) {
    Serve("config.json", "{}");

    HttpsResponse response = HttpsGet(Url("config.json", "localhost"), 5s, Trusting());

    EXPECT_EQ(response.outcome, HttpsOutcome::Failed) << response.error;
    EXPECT_NE(response.error.find("localhost"), std::string::npos) << response.error;
}

TEST_F(LoopbackHttpsTest, TheBodyCapIsInclusive) {
    Serve("exact.bin", std::string(5000, 'a'));
    Serve("big.bin", std::string(100000, 'b'));

    // 5000 bytes under a cap of 5000 arrive whole; 100000 bytes end as TooLarge, and no partial
    // body is handed out.
    HttpsResponse exact = HttpsGet(Url("exact.bin"), 5s, Trusting(5000));
    HttpsResponse big = HttpsGet(Url("big.bin"), 5s, Trusting(5000));

    EXPECT_TRUE(exact.Ok()) << exact.error;
    EXPECT_EQ(exact.body.size(), 5000u);
    EXPECT_EQ(big.outcome, HttpsOutcome::TooLarge) << big.error;
    EXPECT_TRUE(big.body.empty());
}

TEST_F(NetTest, WebRequestRefusesPlainHttpAndAbortEndsAWaitingOne) {
    HttpsWebRequests web;
    std::unique_ptr<IWebRequest> refused = web.Get("http://example.invalid/mycountry", 2000ms);
    for (int i = 0; i < 200 && !refused->IsDone(); ++i) {
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(refused->IsDone());
    EXPECT_EQ(refused->Response().outcome, HttpsOutcome::Refused);

    SilentListener server;
    std::unique_ptr<IWebRequest> waiting =
        web.Get("https://127.0.0.1:" + std::to_string(server.Port()) + "/cmpregions", 10000ms);
    EXPECT_FALSE(waiting->IsDone());
    waiting->Abort();
    // Polls for about 1 s at most, well short of the 10 s timeout, so the end must come from
    // Abort.
    for (int i = 0; i < 200 && !waiting->IsDone(); ++i) {
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(waiting->IsDone());
    EXPECT_EQ(waiting->Response().outcome, HttpsOutcome::Cancelled);
}

}  // namespace
}  // namespace platform
