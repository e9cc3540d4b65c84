// The libcurl transport against servers this test starts on 127.0.0.1: https only, the
// certificate checked, bodies capped, redirects kept to https, and an abort that cuts a
// stalled transfer off.
#include "kavo/update/curl_transport.h"
#include "kavo/update/update_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "tests/kavo/update/update_folder.h"
#include "tests/support/loopback_server.h"

namespace ku = kavo::update;
using kavo_test::http_response;
using kavo_test::LoopbackServer;
using kavo_test::ServerOptions;

namespace {

constexpr const char* kDoc = R"({"ctkavo":{"version":"0.58.0","note":"Faster tuning"}})";

// Gives each test a fresh certificate made in its own folder. The TLS servers are handed a pointer
// to the fixture's cert, so they must not outlive it; as locals of the test bodies they are gone
// first.
class CurlTransport : public kavo_test::UpdateFolder {
 protected:
  void SetUp() override {
    // The base goes first, because the certificate is written below its dir_.
    UpdateFolder::SetUp();
    cert = kavo_test::make_test_cert(dir_ / "cert");
  }
  ServerOptions tls(std::string response) const {
    ServerOptions o;
    o.tls = &cert;
    o.response = std::move(response);
    return o;
  }
  // With trust false, ca_file keeps its default, so nothing vouches for the certificate the test
  // has just made.
  std::optional<std::string> fetch(const std::string& url, bool trust = true) const {
    ku::CurlOptions o;
    if (trust) o.ca_file = cert.cert_file;
    return ku::curl_fetch(url, o);
  }
  // Runs the whole update check, cache file and real clock included, where fetch() exercises the
  // transfer alone.
  void check(const std::string& url, bool trust) const {
    ku::CurlOptions o;
    if (trust) o.ca_file = cert.cert_file;
    ku::update_check("ctkavo", ku::update_cache_path("ctkavo"), url, ku::curl_transport(o), &ku::system_seconds);
  }

  kavo_test::TestCert cert;
};

TEST_F(CurlTransport, ReadsTheDocumentFromATrustedServer) {
  LoopbackServer server(tls(http_response(200, kDoc)));
  EXPECT_EQ(fetch(server.url()), kDoc);
  const auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].starts_with("GET /version.json HTTP/1.1\r\n")) << requests[0];
  EXPECT_NE(requests[0].find("\r\nUser-Agent: CT KAVO/0.57.0 (Linux)\r\n"), std::string::npos) << requests[0];
}

TEST_F(CurlTransport, RefusesAnUntrustedCertificateAndWritesNothing) {
  LoopbackServer server(tls(http_response(200, kDoc)));
  EXPECT_EQ(fetch(server.url(), false), std::nullopt);
  check(server.url(), false);
  EXPECT_FALSE(std::filesystem::exists(vendor_dir()));
  // One connection from the fetch and one from the check: a connection counts even when its
  // handshake fails.
  EXPECT_EQ(server.connections(), 2);
  EXPECT_TRUE(server.requests().empty());  // no request ever went over the connection
  // The same server and address now succeed, which shows that trust alone made the difference. The
  // refused check left no cache behind that could hold this one back.
  check(server.url(), true);
  EXPECT_NE(read_cache().value_or("").find(R"("latest":"0.58.0","note":"Faster tuning")"), std::string::npos);
}

TEST_F(CurlTransport, PlainHttpMakesNoConnection) {
  ServerOptions plain;
  plain.response = http_response(200, kDoc);
  LoopbackServer server(plain);
  EXPECT_EQ(fetch(server.url()), std::nullopt);
  check(server.url(), true);
  // Leaves time for a stray connection to be counted before zero is taken as the answer.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(server.connections(), 0);
  EXPECT_FALSE(std::filesystem::exists(vendor_dir()));
}

TEST_F(CurlTransport, ErrorsCapsAndRedirects) {
  ServerOptions plain;
  plain.response = http_response(200, kDoc);
  LoopbackServer http_target(plain);
  // A body of exactly the limit must come back whole, and one byte more must fail.
  const std::string cap(ku::kMaxDocumentBytes, ' ');
  struct Case {
    std::string name;
    std::string response;
    std::optional<std::string> want;
  };
  // Without a length in the header, the excess can only be noticed as the bytes arrive. The
  // redirect row points at a server that would answer with a good document, so an empty result
  // there means the redirect was not followed.
  const std::vector<Case> cases = {
      {"status 500", http_response(500, kDoc), std::nullopt},
      {"status 404", http_response(404, kDoc), std::nullopt},
      {"64 KiB exactly", http_response(200, cap), cap},
      {"over 64 KiB with a length", http_response(200, cap + "x"), std::nullopt},
      {"over 64 KiB without a length", http_response(200, cap + cap, false), std::nullopt},
      {"redirect to http", http_response(302, "", true, "Location: " + http_target.url() + "\r\n"), std::nullopt},
  };
  for (const auto& c : cases) {
    LoopbackServer server(tls(c.response));
    EXPECT_EQ(fetch(server.url()), c.want) << c.name;
  }
  EXPECT_EQ(http_target.connections(), 0);

  // Redirects within https are followed, at most three of them.
  for (const auto& [hops, ok] : std::vector<std::pair<int, bool>>{{3, true}, {4, false}}) {
    LoopbackServer final_server(tls(http_response(200, kDoc)));
    // Each hop answers with the next hop's address: a chain of servers.
    std::vector<std::unique_ptr<LoopbackServer>> chain;
    // The chain is built from its end: each new server redirects to the one made before it, and
    // next ends up as the address to ask first. Three hops therefore take four requests. The
    // vector keeps every server running until the fetch is done.
    std::string next = final_server.url();
    for (int i = 0; i < hops; ++i) {
      chain.push_back(
          std::make_unique<LoopbackServer>(tls(http_response(301, "", true, "Location: " + next + "\r\n"))));
      next = chain.back()->url();
    }
    EXPECT_EQ(fetch(next).has_value(), ok) << hops;
  }
}

// The user hides the notice while the daily check waits for a server that answers late: the
// cache the check writes afterwards still holds the hide, so the notice stays hidden.
TEST_F(CurlTransport, AHideWhileTheCheckWaitsForALateAnswerSurvivesIt) {
  // Two days old, so that the daily check is due and really goes to the server.
  const std::uint64_t two_days_ago = static_cast<std::uint64_t>(ku::system_seconds()) - 2 * 86400;
  write_cache(ku::update_cache_text({two_days_ago, "0.58.0", "Faster tuning", ""}));
  ASSERT_EQ(ku::pending_update("ctkavo", "0.57.0"), (ku::PendingUpdate{"0.58.0", "Faster tuning"}));

  ServerOptions late = tls(http_response(200, kDoc));
  // The server takes the request but keeps its answer back until release(), which fixes the order
  // of events: request, hide, answer.
  late.hold_reply = true;
  LoopbackServer server(late);
  auto checked = std::async(std::launch::async, [&] { check(server.url(), true); });
  // Waits up to 10 s (500 times 20 ms) for the request, since a hide made before it would not test
  // the overlap.
  for (int i = 0; i < 500 && server.requests().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_EQ(server.requests().size(), 1u);  // the request is out, its answer not yet in

  // The hide lands in the cache file while the check is under way. A check that wrote back what it
  // had read before the request would lose it.
  ku::dismiss_update("ctkavo");
  EXPECT_EQ(ku::pending_update("ctkavo", "0.57.0"), std::nullopt);
  server.release();
  // Waits for the check to end, so the cache read below is the one it left.
  checked.get();

  const auto cache = ku::load_update_cache(read_cache().value_or(""));
  ASSERT_TRUE(cache) << cache.error();
  EXPECT_GT(cache->checked_at, two_days_ago);  // the check did write its cache
  EXPECT_EQ(cache->latest, "0.58.0");
  EXPECT_EQ(cache->dismissed, "0.58.0");
  EXPECT_EQ(ku::pending_update("ctkavo", "0.57.0"), std::nullopt);
}

TEST_F(CurlTransport, AnAbortCutsOffAStalledServer) {
  ServerOptions stall;
  stall.stall = true;
  LoopbackServer server(stall);
  // Declared before the future, so it is destroyed after it: the future from std::async waits for
  // its thread, and the fetch never reads a flag that is gone.
  std::atomic<bool> abort{false};
  ku::CurlOptions o;
  o.ca_file = cert.cert_file;
  o.abort = &abort;
  // The address is spelled out because this server has no TLS set, and a plain http address would
  // be refused before any connection.
  const std::string url = "https://127.0.0.1:" + std::to_string(server.port()) + "/version.json";
  auto result = std::async(std::launch::async, [&] { return ku::curl_fetch(url, o); });
  for (int i = 0; i < 100 && server.connections() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_EQ(server.connections(), 1);
  // Lets the fetch settle into waiting, so that the abort meets a transfer in progress and not one
  // just starting.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const auto raised = std::chrono::steady_clock::now();
  abort.store(true);
  ASSERT_EQ(result.wait_for(std::chrono::seconds(2)), std::future_status::ready);
  EXPECT_LT(std::chrono::steady_clock::now() - raised, std::chrono::seconds(2));
  // An aborted fetch reports the same empty result as a failed one.
  EXPECT_EQ(result.get(), std::nullopt);
}

}  // namespace
