#include "app/printer/access_rules.hh"

namespace tenji {
namespace {

// IPP operation codes (RFC 8011, PWG 5100.11).
constexpr int kCancelJob = 0x0008;
constexpr int kHoldJob = 0x000C;
constexpr int kReleaseJob = 0x000D;
constexpr int kEnablePrinter = 0x0022;
constexpr int kDisablePrinter = 0x0023;
constexpr int kCancelCurrentJob = 0x002D;

bool Administrator(const ClientFacts& client) {
  if (client.listener == Listener::LocalSocket) return client.trustedPeer;
  return client.loggedIn;
}

}  // namespace

Verdict DecideAccess(Request request, const ClientFacts& client, const std::string& jobOwner,
                     bool loginKnown) {
  if (request == Request::Look) return Verdict::Allow;
  if (Administrator(client)) return Verdict::Allow;
  if (request == Request::OwnJob && !client.user.empty() && client.user == jobOwner)
    return Verdict::Allow;
  // The local socket's peer is known: no login makes another user an administrator there.
  if (client.listener == Listener::LocalSocket || !loginKnown) return Verdict::Forbidden;
  if (client.listener == Listener::Network && !client.encrypted) return Verdict::NeedTls;
  return Verdict::NeedLogin;
}

Request RequestOfOperation(int operation, bool printerLevel) {
  if (operation == kCancelJob || operation == kHoldJob || operation == kReleaseJob)
    return Request::OwnJob;
  // PAPPL checks these two as a printer's own, like printing; they stop or start the queue.
  if (operation == kEnablePrinter || operation == kDisablePrinter || operation == kCancelCurrentJob)
    return Request::Change;
  return printerLevel ? Request::Look : Request::Change;
}

}  // namespace tenji
