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
// Reads both tables; not reachable when neither can be read (not Linux, no /proc).
scene::Reachability SystemReachability();

}  // namespace toyroom::app
