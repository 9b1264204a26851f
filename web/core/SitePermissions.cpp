/*
 * Keeps per-site permission answers in a settings section, and queues permission requests so the
 * user sees one question at a time. SitePermissions stores each answer under the key "<site>
 * <kind>" as a truth text, and an empty value means forgotten. PermissionAsker answers from the
 * store when it can and queues the rest, showing the front request through its Display. Its decide
 * method stores the answer, settles every queued duplicate and moves on. pageChanged refuses what
 * is still queued without storing it.
 */
#include "web/core/SitePermissions.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace vindel {
namespace {

// Kinds are found by exact, case-sensitive name. permissionQuestion relies on each question
// holding "%s".
constexpr PermissionKind kKinds[] = {
    {"geolocation", "«%s» vil vite hvor du er.", "Posisjon"},
    {"notifications", "«%s» vil vise varsler på skrivebordet.", "Varsler"},
    {"camera", "«%s» vil bruke kameraet ditt.", "Kamera"},
    {"microphone", "«%s» vil bruke mikrofonen din.", "Mikrofon"},
    {"camera-microphone", "«%s» vil bruke kameraet og mikrofonen din.", "Kamera og mikrofon"},
    {"screen", "«%s» vil se det som er på skjermen din.", "Skjermen"},
    {"clipboard", "«%s» vil lese det du har kopiert.", "Utklippstavlen"},
    {"pointer-lock", "«%s» vil låse musepekeren til siden.", "Musepekeren"},
    {"device-info", "«%s» vil vite hvilke kameraer og mikrofoner du har.",
     "Kameraer og mikrofoner"},
    {"website-data", "«%s» vil bruke sine data mens du er på et annet nettsted.", "Nettstedsdata"},
};
// Unknown kinds get this entry by reference; like the table, it has static storage, so the
// reference stays valid.
constexpr PermissionKind kOther{"other", "«%s» ber om en tillatelse.", "Annet"};

// A key of the section is "<site> <kind>"; a site holds no blank.
std::string keyOf(const std::string& site, const std::string& kind) { return site + " " + kind; }

}  // namespace

const PermissionKind& permissionKind(const std::string& kind) {
  auto it = std::find_if(std::begin(kKinds), std::end(kKinds),
                         [&](const PermissionKind& k) { return kind == k.kind; });
  return it == std::end(kKinds) ? kOther : *it;
}

std::string permissionQuestion(const std::string& site, const std::string& kind) {
  const std::string pattern = permissionKind(kind).question;
  const auto at = pattern.find("%s");
  // The site is spliced in by hand rather than through printf, so a "%" in a site name is inserted
  // as it stands.
  return pattern.substr(0, at) + site + pattern.substr(at + 2);
}

std::optional<bool> SitePermissions::answer(const std::string& site,
                                            const std::string& kind) const {
  const std::string key = keyOf(site, kind);
  auto stored = settings_.text({keys::kTillatelserSection, key.c_str()});
  // forget writes an empty value, so empty counts as no answer and the site is asked again.
  if (!stored || stored->empty()) return std::nullopt;
  return parseTruth(*stored);
}

StoreResult SitePermissions::remember(const std::string& site, const std::string& kind,
                                      bool allowed) const {
  const std::string key = keyOf(site, kind);
  return settings_.write({keys::kTillatelserSection, key.c_str()}, truthText(allowed));
}

StoreResult SitePermissions::forget(const std::string& site, const std::string& kind) const {
  const std::string key = keyOf(site, kind);
  return settings_.write({keys::kTillatelserSection, key.c_str()}, "");
}

std::vector<SiteAnswer> SitePermissions::all() const {
  std::vector<SiteAnswer> answers;
  for (const auto& [key, value] : settings_.section(keys::kTillatelserSection)) {
    const auto blank = key.find(' ');
    const auto allowed = parseTruth(value);
    // Keys with no blank, and values parseTruth cannot read, are left out of the list.
    if (blank == std::string::npos || !allowed) continue;
    answers.push_back({key.substr(0, blank), key.substr(blank + 1), *allowed});
  }
  // Sorted by site, then kind, so the list does not depend on the store's order.
  std::sort(answers.begin(), answers.end(), [](const SiteAnswer& a, const SiteAnswer& b) {
    return a.site != b.site ? a.site < b.site : a.kind < b.kind;
  });
  return answers;
}

void PermissionAsker::request(Request request) {
  // A remembered answer is given at once, without queuing and without touching the display.
  if (auto known = permissions_.answer(request.site, request.kind)) {
    request.answer(*known);
    return;
  }
  // The same question while it is being asked waits for the same answer.
  queue_.push_back(std::move(request));
  // Only a request that finds the queue empty shows a question. Later ones wait, so a repeat of
  // the question being asked gets the same answer.
  if (queue_.size() == 1) showNext();
}

void PermissionAsker::decide(bool allow) {
  if (queue_.empty()) return;
  const Request asked = std::move(queue_.front());
  queue_.pop_front();
  // The answer is stored before any callback runs.
  permissions_.remember(asked.site, asked.kind, allow);
  asked.answer(allow);
  // Requests of the same kind from the same site have their answer now.
  std::deque<Request> rest;
  // For example, with camera@a, geolocation@b and camera@a queued, allowing answers both camera@a
  // requests, and geolocation@b is shown next.
  for (auto& waiting : queue_) {
    if (waiting.site == asked.site && waiting.kind == asked.kind)
      waiting.answer(allow);
    else
      rest.push_back(std::move(waiting));
  }
  // When nothing is left, showNext tells the display it is done.
  queue_ = std::move(rest);
  showNext();
}

void PermissionAsker::pageChanged() {
  // A moved-from deque is left in an unspecified state, hence the clear(). Refusals are not
  // remembered, so the next page asks again.
  auto unanswered = std::move(queue_);
  queue_.clear();
  for (auto& request : unanswered) request.answer(false);
  display_.done();
}

void PermissionAsker::showNext() {
  if (queue_.empty()) {
    display_.done();
    return;
  }
  // Called after each change to the queue's front; it asks about the front request.
  display_.ask(permissionQuestion(queue_.front().site, queue_.front().kind));
}

}  // namespace vindel
