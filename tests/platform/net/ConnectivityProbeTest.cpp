/*
 * Probes sockets on the loopback interface that are listening, closed or unresponsive, and checks
 * the code each probe reports. The fixture owns the queue that carries answers back and drains it
 * on the test's own thread, so a callback is expected inside a drain and nowhere else. Helper
 * sockets are declared before the probe that connects to them and so outlive it. The last two
 * tests need no peer: one covers unusable configurations, the other a scripted probe.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include "platform/core/ContinuationQueue.h"
#include "platform/core/Log.h"
#include "platform/net/ScriptedConnectivityProbe.h"
#include "platform/net/TcpConnectivityProbe.h"

namespace cp {
namespace {

using namespace std::chrono_literals;

// A TCP socket bound to a free port on 127.0.0.1; listening unless told otherwise. Nothing ever accepts.
class LoopbackSocket {
 public:
  explicit LoopbackSocket(std::optional<int> backlog) {
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The zeroed address asked bind for port 0, meaning a free one, so the number chosen has to be
    // read back.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    // An optional holding 0 still counts as set, so SilentListener gets a listening socket; only
    // nullopt leaves the port closed.
    if (backlog) {
      EXPECT_EQ(::listen(fd, *backlog), 0);
    }
  }
  ~LoopbackSocket() { Close(); }
  void Close() {
    if (fd >= 0) ::close(fd);
    // Marks the socket as closed, so the destructor does nothing after an explicit Close.
    fd = -1;
  }
  int port = 0;

 private:
  int fd = -1;
};

// A listener whose accept queue is full, so further connection attempts get no answer at all.
class SilentListener {
 public:
  SilentListener() : listener(0) {
    for (int i = 0; i < 3; ++i) {
      // Non-blocking, because a blocking connect would hang here once the accept queue is full.
      int client = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      address.sin_port = htons(uint16_t(listener.port));
      ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address);
      clients.push_back(client);
    }
    std::this_thread::sleep_for(50ms);  // let the handshakes that can complete do so
  }
  ~SilentListener() {
    for (int client : clients) ::close(client);
  }
  int Port() const { return listener.port; }

 private:
  LoopbackSocket listener;
  std::vector<int> clients;
};

class ConnectivityProbeTest : public ::testing::Test {
 protected:
  // Starts one probe and drains the main-thread queue, as frames would, until the result comes.
  std::optional<int> Probe(ConnectivityProbe& probe) {
    std::optional<int> result;
    probe.Start([&](int code) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      result = code;
    });
    // 1000 rounds of 10 ms allow about ten seconds, longer than the default 5 s timeout, so even a
    // timed-out probe can still deliver its answer.
    for (int frame = 0; frame < 1000 && !result; ++frame) {
      queue.Drain();
      if (!result) std::this_thread::sleep_for(10ms);
    }
    return result;
  }

  static TcpConnectivityProbe::Config Loopback(int port, std::chrono::milliseconds timeout = 5s) {
    return {"127.0.0.1", port, timeout};
  }

  ContinuationQueue queue;  // the main thread's, drained as frames would

  std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(ConnectivityProbeTest, ListeningPortIsReachable) {
  LoopbackSocket listener(8);
  TcpConnectivityProbe probe(queue, Loopback(listener.port));
  EXPECT_EQ(Probe(probe), ConnectivityProbe::kReachable);
}

TEST_F(ConnectivityProbeTest, ClosedPortIsRefused) {
  LoopbackSocket bound(std::nullopt);  // bound but not listening: the port is closed
  TcpConnectivityProbe probe(queue, Loopback(bound.port));
  EXPECT_EQ(Probe(probe), ConnectivityProbe::kRefused);
}

TEST_F(ConnectivityProbeTest, SilentHostTimesOut) {
  SilentListener silent;
  TcpConnectivityProbe probe(queue, Loopback(silent.Port(), 200ms));
  EXPECT_EQ(Probe(probe), ConnectivityProbe::kTimedOut);
}

TEST_F(ConnectivityProbeTest, ResultWaitsForTheMainThreadDrain) {
  LoopbackSocket listener(8);
  TcpConnectivityProbe probe(queue, Loopback(listener.port));
  bool called = false;
  probe.Start([&](int) { called = true; });
  std::this_thread::sleep_for(200ms);  // ample for a loopback connect to finish on the worker
  EXPECT_FALSE(called);
  // The drains made for this second probe also deliver the first one's answer, which is why called
  // is true afterwards.
  EXPECT_EQ(Probe(probe), ConnectivityProbe::kReachable);
  EXPECT_TRUE(called);
}

TEST_F(ConnectivityProbeTest, OverlappingProbesEachAnswer) {
  LoopbackSocket listener(8);
  TcpConnectivityProbe probe(queue, Loopback(listener.port));
  std::vector<int> results;
  for (int i = 0; i < 3; ++i) probe.Start([&](int code) { results.push_back(code); });
  // The bound turns a lost answer into a failed comparison instead of an endless loop.
  for (int frame = 0; frame < 1000 && results.size() < 3; ++frame) {
    queue.Drain();
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_EQ(results, (std::vector<int>{0, 0, 0}));
}

TEST_F(ConnectivityProbeTest, DestroyingTheProbeCutsShortAndDropsTheAnswer) {
  SilentListener silent;
  bool called = false;
  auto before = std::chrono::steady_clock::now();
  {
    TcpConnectivityProbe probe(queue, Loopback(silent.Port(), 120s));
    probe.Start([&](int) { called = true; });
    // Gives the worker time to be waiting in its connect when the scope ends and destroys the
    // probe.
    std::this_thread::sleep_for(50ms);
  }
  // Far below the probe's timeout: the destructor woke the worker rather than waiting it out.
  EXPECT_LT(std::chrono::steady_clock::now() - before, 60s);
  // The callback must not run even when the queue is drained after the probe's death.
  queue.Drain();
  EXPECT_FALSE(called);
}

TEST_F(ConnectivityProbeTest, UnconfiguredOrBadConfigAnswersDisabledInALaterDrain) {
  std::vector<std::string> errors;
  int sink = Log::AddSink([&](LogLevel, std::string_view text) { errors.emplace_back(text); });
  // In turn: no host, a port of zero, a port above 65535 and a timeout of zero.
  for (const auto& config :
       {TcpConnectivityProbe::Config{}, Loopback(0), Loopback(70000), Loopback(80, 0ms)}) {
    TcpConnectivityProbe probe(queue, config);
    bool called = false;
    probe.Start([&](int code) {
      called = true;
      EXPECT_EQ(code, ConnectivityProbe::kDisabled);
    });
    EXPECT_FALSE(called) << "never answered from inside Start";
    EXPECT_EQ(queue.Drain(), 1);
    EXPECT_TRUE(called);
  }
  // The sink writes to the local errors vector, so it has to go before that vector does.
  Log::RemoveSink(sink);
  EXPECT_EQ(errors.size(), 3u) << "the missing host is the default, not an error";
}

TEST_F(ConnectivityProbeTest, ScriptedProbeAnswersAtTheNextDrain) {
  ScriptedConnectivityProbe probe(queue, ConnectivityProbe::kRefused);
  std::vector<int> results;
  probe.Start([&](int code) { results.push_back(code); });
  // The result is fixed when Start is called: the first probe still answers kRefused although this
  // change comes before the drain.
  probe.SetResult(ConnectivityProbe::kReachable);
  probe.Start([&](int code) { results.push_back(code); });
  EXPECT_TRUE(results.empty());
  queue.Drain();
  EXPECT_EQ(results, (std::vector<int>{ConnectivityProbe::kRefused, ConnectivityProbe::kReachable}));
  EXPECT_EQ(probe.StartCount(), 2);
}

}  // namespace
}  // namespace cp
