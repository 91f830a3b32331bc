/*
 * Feeds route tables in the Linux text formats to the IPv4 and IPv6 parsers and checks the
 * reachability they report. A default route counts only if it is up and does not reject, and the
 * interface it uses separates the local area from carrier data.
 */
#include "app/reachability.h"

#include <gtest/gtest.h>

#include <string>

namespace toyroom::app {
namespace {

using scene::Reachability;

// Put in front of every IPv4 case, so the parser has to pass over it.
constexpr const char* kHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

TEST(ReachabilityTest, Ipv4DefaultRoute) {
  struct Case {
    const char* name;
    std::string rows;
    Reachability expected;
  };
  // A default route has zeros as destination and mask. Flags are hex bits: 1 is up, 2 is through a
  // gateway, 200 is reject. So 0003 is usable, 0002 is down and 0201 is up but rejects. Wi-Fi wins
  // over the modem although its metric of 600 is the higher one.
  const Case cases[] = {
      {"a default route over Wi-Fi",
       "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n"
       "wlan0\t0001A8C0\t00000000\t0001\t0\t0\t600\t00FFFFFF\t0\t0\t0\n",
       Reachability::kViaLocalArea},
      {"only the local network, no default route",
       "eth0\t0001A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n", Reachability::kNotReachable},
      {"a default route that is down",
       "eth0\t00000000\t0101A8C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", Reachability::kNotReachable},
      {"a rejecting default route", "eth0\t00000000\t00000000\t0201\t0\t0\t0\t00000000\t0\t0\t0\n",
       Reachability::kNotReachable},
      {"a mobile modem", "rmnet_data0\t00000000\t01000A0A\t0003\t0\t0\t0\t00000000\t0\t0\t0\n",
       Reachability::kViaCarrierData},
      {"a modem and Wi-Fi: Wi-Fi wins",
       "wwan0\t00000000\t01000A0A\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
       "wlan0\t00000000\t0101A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0\n",
       Reachability::kViaLocalArea},
      {"no rows at all", "", Reachability::kNotReachable},
      {"a broken row", "eth0\t00000000\tzz\n", Reachability::kNotReachable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FromRouteTable(kHeader + c.rows), c.expected);
  }
  EXPECT_EQ(FromRouteTable(""), Reachability::kNotReachable) << "no table at all";
}

TEST(ReachabilityTest, Ipv6DefaultRoute) {
  const std::string zero(32, '0');
  // Destination and prefix length are zero, which makes it the default route; flags 00000003 mean
  // up and through a gateway.
  const std::string defaultVia = zero + " 00 " + zero + " 00 fd000000000000000000000000000001 " +
                                 "00000400 00000002 00000000 00000003     eth0\n";
  // Also a zero destination and prefix, but the 200 bit in its flags rejects.
  const std::string loopbackReject =
      zero + " 00 " + zero + " 00 " + zero + " ffffffff 00000001 00000000 00200200       lo\n";
  // Prefix length 40 is hex for 64 bits, so this row covers one network only.
  const std::string prefixOnly = "fd000000000000000000000000000000 40 " + zero + " 00 " + zero +
                                 " 00000100 00000001 00000000 00000001     eth0\n";
  EXPECT_EQ(FromIpv6RouteTable(prefixOnly + defaultVia + loopbackReject),
            Reachability::kViaLocalArea);
  EXPECT_EQ(FromIpv6RouteTable(prefixOnly + loopbackReject), Reachability::kNotReachable)
      << "the loopback's reject route is no way out";
}

}  // namespace
}  // namespace toyroom::app
