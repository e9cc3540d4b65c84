#include "tests/support/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <csignal>
#include <cstdio>
#include <random>
#include <stdexcept>

#include <fmt/format.h>

namespace kavo_test {

namespace {

void add_ext(X509* x, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The certificate is passed as both issuer and subject because it signs itself.
  X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (ext == nullptr) throw std::runtime_error("test certificate: extension refused");
  // X509_add_ext stores a copy, so the extension made here must still be freed.
  X509_add_ext(x, ext, -1);
  X509_EXTENSION_free(ext);
}

// Writes the certificate when `cert` is given, otherwise the key, without a passphrase so that
// loading it asks for none.
void write_pem(const std::filesystem::path& path, X509* cert, EVP_PKEY* key) {
  BIO* out = BIO_new_file(path.c_str(), "w");
  if (out == nullptr) throw std::runtime_error("test certificate: cannot write " + path.string());
  const int ok = cert != nullptr ? PEM_write_bio_X509(out, cert)
                                 : PEM_write_bio_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
  BIO_free(out);
  if (ok != 1) throw std::runtime_error("test certificate: PEM write failed");
}

}  // namespace

TestCert make_test_cert(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* x = X509_new();
  if (key == nullptr || x == nullptr) throw std::runtime_error("test certificate: out of memory");
  // The version field counts from zero: 2 means X.509 v3, which extensions require.
  X509_set_version(x, 2);
  // The mask keeps 31 bits, so the serial is never negative.
  ASN1_INTEGER_set(X509_get_serialNumber(x), static_cast<long>(std::random_device{}() & 0x7FFFFFFF));
  X509_gmtime_adj(X509_getm_notBefore(x), -3600);
  X509_gmtime_adj(X509_getm_notAfter(x), 86400);
  X509_set_pubkey(x, key);
  X509_NAME* name = X509_get_subject_name(x);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(x, name);
  // Being its own CA lets a client load this same certificate as its trust root.
  add_ext(x, NID_basic_constraints, "critical,CA:TRUE");
  // Clients check an IP address against this entry, not against the common name.
  add_ext(x, NID_subject_alt_name, "IP:127.0.0.1");
  // The signature covers the fields set above, so signing has to come after them.
  if (X509_sign(x, key, EVP_sha256()) == 0) throw std::runtime_error("test certificate: signing failed");
  TestCert cert{(dir / "cert.pem").string(), (dir / "key.pem").string()};
  write_pem(cert.cert_file, x, nullptr);
  write_pem(cert.key_file, nullptr, key);
  X509_free(x);
  EVP_PKEY_free(key);
  return cert;
}

std::string http_response(int status, std::string_view body, bool with_length, std::string_view extra_headers) {
  std::string head = fmt::format("HTTP/1.1 {} X\r\nContent-Type: application/json\r\nConnection: close\r\n", status);
  if (with_length) head += fmt::format("Content-Length: {}\r\n", body.size());
  // Copied as is before the blank line, so each extra header must bring its own CRLF.
  head += extra_headers;
  head += "\r\n";
  head += body;
  return head;
}

LoopbackServer::LoopbackServer(ServerOptions options) : options_(std::move(options)) {
  // A client that hangs up mid-answer (a refused body) must end that write, not the test.
  std::signal(SIGPIPE, SIG_IGN);
  listen_fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port; getsockname below reads back which one.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (listen_fd_ < 0 || ::bind(listen_fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listen_fd_, 8) != 0 || ::getsockname(listen_fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    throw std::runtime_error("loopback server: cannot listen on 127.0.0.1");
  }
  port_ = ntohs(addr.sin_port);
  if (options_.tls != nullptr) {
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (ctx == nullptr || SSL_CTX_use_certificate_file(ctx, options_.tls->cert_file.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx, options_.tls->key_file.c_str(), SSL_FILETYPE_PEM) != 1) {
      throw std::runtime_error("loopback server: TLS set-up failed");
    }
    ssl_ctx_ = ctx;
  }
  // Started last, because the thread reads the socket and TLS context without a lock.
  thread_ = std::thread([this] { run(); });
}

LoopbackServer::~LoopbackServer() {
  stop_.store(true);
  // The join comes before the close and free below, as the thread uses both until it ends.
  if (thread_.joinable()) thread_.join();
  if (listen_fd_ >= 0) ::close(listen_fd_);
  if (ssl_ctx_ != nullptr) SSL_CTX_free(static_cast<SSL_CTX*>(ssl_ctx_));
}

std::string LoopbackServer::url(std::string_view path) const {
  return fmt::format("{}://127.0.0.1:{}{}", options_.tls != nullptr ? "https" : "http", port_, path);
}

std::vector<std::string> LoopbackServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackServer::run() {
  const auto deadline = std::chrono::steady_clock::now() + options_.lifetime;
  std::vector<int> held;  // stalled connections, closed when the server stops
  while (!stop_.load() && std::chrono::steady_clock::now() < deadline) {
    pollfd p{listen_fd_, POLLIN, 0};
    // The 50 ms timeout bounds how long an idle loop misses the stop flag. The limit counts
    // connections accepted in total, not those open at once.
    if (::poll(&p, 1, 50) <= 0 || connections_.load() >= options_.max_connections) continue;
    const int fd = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    connections_.fetch_add(1);
    if (options_.stall) {
      held.push_back(fd);
      continue;
    }
    serve(fd);
    ::close(fd);
  }
  for (const int fd : held) ::close(fd);
}

void LoopbackServer::serve(int fd) {
  // Without these timeouts a silent client would block the thread, and with it the destructor's
  // join.
  timeval tv{2, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
  SSL* ssl = nullptr;
  if (ssl_ctx_ != nullptr) {
    ssl = SSL_new(static_cast<SSL_CTX*>(ssl_ctx_));
    SSL_set_fd(ssl, fd);
    if (SSL_accept(ssl) != 1) {  // e.g. the client refused our certificate
      SSL_free(ssl);
      // OpenSSL's error queue belongs to the thread, which goes on to serve other connections.
      ERR_clear_error();
      return;
    }
  }
  const auto read_some = [&](char* buf, int n) { return ssl != nullptr ? SSL_read(ssl, buf, n) : ::read(fd, buf, n); };
  std::string head;
  char buf[2048];
  // The size is checked before each read, so a head can pass 16384 by up to 2047 bytes. Body bytes
  // that arrive in the same read are kept too.
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
    const auto n = read_some(buf, sizeof buf);
    if (n <= 0) break;
    head.append(buf, static_cast<std::size_t>(n));
  }
  {
    // Recorded before any hold, so a test can see the request while its reply is still waiting.
    std::lock_guard lock(mutex_);
    requests_.push_back(head);
  }
  if (options_.hold_reply) {
    while (!released_.load() && !stop_.load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::size_t sent = 0;
  // A write may take only part of the data, so the loop goes on from what was sent.
  while (sent < options_.response.size()) {
    const char* p = options_.response.data() + sent;
    const int n = static_cast<int>(options_.response.size() - sent);
    const auto w = ssl != nullptr ? SSL_write(ssl, p, n) : ::write(fd, p, static_cast<std::size_t>(n));
    if (w <= 0) break;
    sent += static_cast<std::size_t>(w);
  }
  if (ssl != nullptr) {
    SSL_shutdown(ssl);
    SSL_free(ssl);
    ERR_clear_error();
  }
}

}  // namespace kavo_test
