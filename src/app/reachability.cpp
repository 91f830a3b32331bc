#include "app/reachability.h"

#include <array>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "runtime/content/content.h"

namespace toyroom::app {

using scene::Reachability;

namespace {

constexpr std::uint32_t kRouteUp = 0x0001;
constexpr std::uint32_t kRouteReject = 0x0200;

// Interface names that mobile modems get on Linux and Android.
constexpr std::array<std::string_view, 4> kCarrierPrefixes{"wwan", "rmnet", "ccmni", "ppp"};

Reachability ThroughInterface(std::string_view name) {
  for (std::string_view prefix : kCarrierPrefixes) {
    if (name.substr(0, prefix.size()) == prefix) return Reachability::kViaCarrierData;
  }
  return Reachability::kViaLocalArea;
}

std::optional<std::uint32_t> Hex(const std::string& text) {
  if (text.empty() || text.size() > 8) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : text) {
    std::uint32_t digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<std::uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<std::uint32_t>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<std::uint32_t>(c - 'A' + 10);
    } else {
      return std::nullopt;
    }
    value = value * 16 + digit;
  }
  return value;
}

bool Usable(std::string_view interface, std::optional<std::uint32_t> flags) {
  return interface != "lo" && flags && (*flags & kRouteUp) != 0 && (*flags & kRouteReject) == 0;
}

// Reachability is asked for rarely (an interstitial trigger becoming shown), so the whole
// table is read every time: a network that comes or goes is seen at once.
std::string ReadOrEmpty(const char* path) {
  return runtime::ReadFile(path).bytes.value_or("");
}

}  // namespace

Reachability FromRouteTable(std::string_view table) {
  // Iface Destination Gateway Flags RefCnt Use Metric Mask ...; the first line is the header.
  std::istringstream lines{std::string(table)};
  std::string line;
  std::getline(lines, line);
  Reachability best = Reachability::kNotReachable;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string interface, destination, gateway, flags, refs, use, metric, mask;
    if (!(fields >> interface >> destination >> gateway >> flags >> refs >> use >> metric >>
          mask)) {
      continue;
    }
    if (Hex(destination) != 0U || Hex(mask) != 0U || !Usable(interface, Hex(flags))) continue;
    const Reachability through = ThroughInterface(interface);
    // A local network wins over carrier data, as phones prefer it.
    if (through == Reachability::kViaLocalArea) return through;
    best = through;
  }
  return best;
}

Reachability FromIpv6RouteTable(std::string_view table) {
  // destination prefix source prefix next-hop metric refs use flags interface; no header.
  std::istringstream lines{std::string(table)};
  std::string line;
  Reachability best = Reachability::kNotReachable;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string destination, prefix, source, sourcePrefix, hop, metric, refs, use, flags, interface;
    if (!(fields >> destination >> prefix >> source >> sourcePrefix >> hop >> metric >> refs >>
          use >> flags >> interface)) {
      continue;
    }
    if (destination != std::string(32, '0') || prefix != "00") continue;
    if (!Usable(interface, Hex(flags))) continue;
    const Reachability through = ThroughInterface(interface);
    if (through == Reachability::kViaLocalArea) return through;
    best = through;
  }
  return best;
}

Reachability ProcReachability() {
  const Reachability v4 = FromRouteTable(ReadOrEmpty("/proc/net/route"));
  if (v4 == Reachability::kViaLocalArea) return v4;
  const Reachability v6 = FromIpv6RouteTable(ReadOrEmpty("/proc/net/ipv6_route"));
  if (v6 != Reachability::kNotReachable) return v6;
  return v4;
}

Reachability SystemReachability() {
#if defined(__linux__) && !defined(__ANDROID__)
  return ProcReachability();
#else
  return Reachability::kNotReachable;
#endif
}

}  // namespace toyroom::app
