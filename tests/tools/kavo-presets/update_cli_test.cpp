// The update commands of kavo-presets against a TLS server of this test on 127.0.0.1, whose
// certificate only the tool's --ca trusts.
#include "tools/kavo-presets/presets_cli.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/kavo/update/update_folder.h"
#include "tests/support/loopback_server.h"

namespace {

struct CliResult {
  int status;
  std::string out;
  std::string err;
};

CliResult run_cli(std::vector<std::string_view> args) {
  CliResult r;
  r.status = kavo::tools::run_presets_cli(args, r.out, r.err);
  return r;
}

class UpdateCli : public kavo_test::UpdateFolder {};

TEST_F(UpdateCli, CheckPendingDismissAndPaths) {
  EXPECT_TRUE(run_cli({"paths"}).out.ends_with("\nupdate_cache\t" + cache_file().string() + "\n"));

  const auto cert = kavo_test::make_test_cert(dir_ / "cert");
  kavo_test::ServerOptions o;
  o.tls = &cert;
  o.response = kavo_test::http_response(200, R"({"ctkavo":{"version":"0.58.0","note":"Faster tuning"}})");
  kavo_test::LoopbackServer server(o);
  set_env("CTKAVO_UPDATE_URL", server.url().c_str());

  // Without the test's authority the certificate is refused, and nothing is written.
  EXPECT_EQ(run_cli({"update-check"}).status, 0);
  EXPECT_FALSE(std::filesystem::exists(cache_file()));
  EXPECT_EQ(run_cli({"update-pending"}).status, 1);

  EXPECT_EQ(run_cli({"update-check", "--ca", cert.cert_file}).status, 0);
  EXPECT_NE(read_cache().value_or("").find(R"("latest":"0.58.0","note":"Faster tuning","dismissed":"")"),
            std::string::npos);
  const auto pending = run_cli({"update-pending"});
  EXPECT_EQ(pending.status, 0);
  EXPECT_EQ(pending.out,
            "CT KAVO 0.58.0 is available: Faster tuning  \u00B7  Click here to get it from My purchases.\n");
  const auto same = run_cli({"update-pending", "0.58.0"});
  EXPECT_EQ(same.status, 1);
  EXPECT_EQ(same.out, "");

  EXPECT_EQ(run_cli({"update-dismiss"}).status, 0);
  EXPECT_NE(read_cache().value_or("").find(R"("dismissed":"0.58.0")"), std::string::npos);
  EXPECT_EQ(run_cli({"update-pending"}).status, 1);

  // A day has not passed: a second check sends nothing.
  EXPECT_EQ(run_cli({"update-check", "--ca", cert.cert_file}).status, 0);
  EXPECT_EQ(server.requests().size(), 1u);

  EXPECT_EQ(run_cli({"update-check", "--ca"}).status, 2);
  EXPECT_EQ(run_cli({"update-pending", "1", "2"}).status, 2);
}

}  // namespace
