#pragma once

#include <string_view>

#include "scene/services.h"

namespace toyroom::app {

// Internet reachability from the kernel's routing tables: with a default route that is up
// the internet counts as reachable (through carrier data when the route leaves by a mobile
// modem's interface, otherwise through the local network). No packet is sent.

// `table` is the text of /proc/net/route (IPv4).
scene::Reachability FromRouteTable(std::string_view table);
// `table` is the text of /proc/net/ipv6_route.
scene::Reachability FromIpv6RouteTable(std::string_view table);
// The Linux backend: reads both tables; not reachable when neither can be read (no /proc).
scene::Reachability ProcReachability();
// The platform's answer, the device's default reader: the /proc tables on Linux. Android
// keeps an app from its routing tables, so there the answer waits for a backend that asks the
// system's connectivity service; until then it is "not reachable" (no interstitials, which
// need the internet, and nothing else changes).
scene::Reachability SystemReachability();

}  // namespace toyroom::app
