#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/core/Settings.h"

namespace vindel {

// What a page may ask the user for, with the words the window uses for it.
struct PermissionKind {
  const char* kind;      // the engine adapter's name for the request
  const char* question;  // "%s" is the site
  const char* label;     // in the list of remembered answers
};

// The kind's words; an unknown kind gets the general ones.
const PermissionKind& permissionKind(const std::string& kind);
// "«www.yr.no» vil vite hvor du er."
std::string permissionQuestion(const std::string& site, const std::string& kind);

// One remembered answer.
struct SiteAnswer {
  std::string site;
  std::string kind;
  bool allowed = false;
  bool operator==(const SiteAnswer&) const = default;
};

// The answers the user gave each site, kept in the settings store; a request
// never answered is asked about again.
class SitePermissions {
 public:
  explicit SitePermissions(Settings settings) : settings_(std::move(settings)) {}

  std::optional<bool> answer(const std::string& site, const std::string& kind) const;
  StoreResult remember(const std::string& site, const std::string& kind, bool allowed) const;
  StoreResult forget(const std::string& site, const std::string& kind) const;
  std::vector<SiteAnswer> all() const;

 private:
  Settings settings_;
};

// Asks the user about one request at a time and remembers the answer; what
// the user already answered for a site is answered without asking.
class PermissionAsker {
 public:
  class Display {
   public:
    virtual ~Display() = default;
    virtual void ask(const std::string& question) = 0;
    virtual void done() = 0;
  };
  struct Request {
    std::string site;
    std::string kind;
    std::function<void(bool allow)> answer;
  };

  PermissionAsker(Display& display, SitePermissions permissions)
      : display_(display), permissions_(std::move(permissions)) {}

  void request(Request request);
  // The user's answer to the question shown.
  void decide(bool allow);
  // Another page: what was not answered is refused, and not remembered.
  void pageChanged();
  bool asking() const { return !queue_.empty(); }

 private:
  void showNext();

  Display& display_;
  SitePermissions permissions_;
  std::deque<Request> queue_;
};

}  // namespace vindel
