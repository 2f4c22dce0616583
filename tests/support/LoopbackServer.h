#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace cp::test {

using namespace std::chrono_literals;

// A remote configuration server on a free loopback port, run in this process: "/config" serves values,
// "/broken" a 500, "/slow" answers after 3 s (or at the end), "/drip" sends a byte every 100 ms for 30 s,
// "/huge" sends 3 MB, "/deep" nests 200,000 arrays. Every answer ends by itself, and at once when the server
// goes.
class LoopbackServer {
 public:
  LoopbackServer() {
    server.Get("/config", [this](const httplib::Request&, httplib::Response& response) {
      ++hits;
      response.set_content(R"({"InterstitialConfig": "{\"time_interval\":30}", "Other": 5})",
                           "application/json");
    });
    server.Get("/broken",
               [](const httplib::Request&, httplib::Response& response) { response.status = 500; });
    server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
      std::unique_lock lock(mutex);
      released.wait_for(lock, 3s, [this] { return release; });
      response.set_content("{}", "application/json");
    });
    // One byte every 100 ms: each read is quick, the whole answer never comes.
    server.Get("/drip", [this](const httplib::Request&, httplib::Response& response) {
      response.set_chunked_content_provider("application/json", [this](size_t, httplib::DataSink& sink) {
        for (int i = 0; i < 300 && !Released(); ++i) {
          if (!sink.write(" ", 1)) return false;
          std::this_thread::sleep_for(100ms);
        }
        sink.done();
        return true;
      });
    });
    // 3 MB of spaces, as fast as the loopback takes them.
    server.Get("/huge", [this](const httplib::Request&, httplib::Response& response) {
      response.set_chunked_content_provider("application/json", [this](size_t, httplib::DataSink& sink) {
        const std::string block(64 * 1024, ' ');
        for (int i = 0; i < 48 && !Released(); ++i)
          if (!sink.write(block.data(), block.size())) return false;
        sink.done();
        return true;
      });
    });
    // Values nested 200,000 arrays deep (400 KB).
    server.Get("/deep", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(
          "{\"InterstitialConfig\": " + std::string(200000, '[') + std::string(200000, ']') + "}",
          "application/json");
    });
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    for (int i = 0; i < 400 && !server.is_running(); ++i) std::this_thread::sleep_for(5ms);
  }
  ~LoopbackServer() {
    {
      std::lock_guard lock(mutex);
      release = true;
    }
    released.notify_all();
    server.stop();
    thread.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  std::atomic<int> hits = 0;

 private:
  bool Released() {
    std::lock_guard lock(mutex);
    return release;
  }

  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::mutex mutex;
  std::condition_variable released;
  bool release = false;
};

}  // namespace cp::test
