// Small HTTP and HTTPS servers on 127.0.0.1 for tests of network clients. Each serves a
// bounded number of connections on its own thread and stops by itself after its lifetime
// (or when destroyed); nothing listens on any other address.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace kavo_test {

// A throwaway self-signed certificate for the address 127.0.0.1, made at run time, as PEM
// files in `dir`: the server's certificate doubles as the only authority a client trusts.
struct TestCert {
  std::string cert_file;
  std::string key_file;
};
TestCert make_test_cert(const std::filesystem::path& dir);

// A whole HTTP/1.1 response. Without a length the end of the body is the connection's end.
std::string http_response(int status, std::string_view body, bool with_length = true,
                          std::string_view extra_headers = {});

struct ServerOptions {
  const TestCert* tls = nullptr;  // plain TCP when none
  bool stall = false;             // accept connections and never send a byte
  bool hold_reply = false;        // read each request, then answer only once released
  std::string response;           // sent after each request's head
  int max_connections = 4;
  std::chrono::milliseconds lifetime{20000};
};

class LoopbackServer {
 public:
  explicit LoopbackServer(ServerOptions options);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  // "https://127.0.0.1:PORT/path" (or http for a plain server).
  std::string url(std::string_view path = "/version.json") const;
  int connections() const { return connections_.load(); }
  // The request heads read so far.
  std::vector<std::string> requests() const;
  // Lets a held reply go (and every later one).
  void release() { released_.store(true); }

 private:
  void run();
  void serve(int fd);

  ServerOptions options_;
  int listen_fd_ = -1;
  int port_ = 0;
  void* ssl_ctx_ = nullptr;
  std::atomic<bool> stop_{false};
  std::atomic<bool> released_{false};
  std::atomic<int> connections_{0};
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace kavo_test
