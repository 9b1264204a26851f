/*
 * A WebViewPort for tests whose commands each append one text line to calls, and whose queries
 * return public fields that a test sets beforehand. The widget is a bare drawing area. Navigation
 * moves location only when navigateSetsLocation is set. createRelatedView logs the call and
 * returns a fresh view with its own empty log.
 */
#pragma once

#include <atkmm/object.h>
#include <gtkmm/drawingarea.h>

#include <string>
#include <vector>

#include "web/WebViewPort.h"

namespace vindel::testing {

// A scripted web view: records what the window asks of it and lets a test
// fire the engine's events by hand.
class FakeWebView : public WebViewPort {
 public:
  // Read by screen readers as the page it stands for.
  FakeWebView() { area_.get_accessible()->set_role(Atk::ROLE_DOCUMENT_WEB); }
  Gtk::Widget& widget() override { return area_; }
  // Unless navigateSetsLocation is set, LocationURL keeps returning whatever the test stored.
  void Navigate(const std::string& address) override {
    calls.push_back("Navigate " + address);
    if (navigateSetsLocation) location = address;
  }
  bool GoBack() override {
    calls.push_back("GoBack");
    return canGoBack;
  }
  bool GoForward() override {
    calls.push_back("GoForward");
    return canGoForward;
  }
  void Stop() override { calls.push_back("Stop"); }
  void Refresh() override { calls.push_back("Refresh"); }
  // The command is logged by its enum's integer value, so an enum value of 3 logs "ExecWB 3".
  bool ExecWB(PageCommand command) override {
    calls.push_back("ExecWB " + std::to_string(static_cast<int>(command)));
    return execSucceeds;
  }
  void GrabFocus() override { calls.push_back("GrabFocus"); }
  std::string LocationURL() const override { return location; }
  std::string LocationName() const override { return title; }
  bool Busy() const override { return busy; }
  std::string lastError() const override { return error; }
  // The flags are added as words: Find("x", true, true) logs "Find x case back".
  void Find(const std::string& text, bool matchCase, bool backwards) override {
    calls.push_back("Find " + text + (matchCase ? " case" : "") + (backwards ? " back" : ""));
  }
  void FindFinish() override { calls.push_back("FindFinish"); }
  // Zoom changes are not logged; tests read zoomLevel and zoomTextOnly instead.
  void setZoom(double level, bool textOnly) override {
    zoomLevel = level;
    zoomTextOnly = textOnly;
  }
  double zoom() const override { return zoomLevel; }
  void leaveFullScreen() override { calls.push_back("leaveFullScreen"); }
  // The new view keeps its own log, so its calls never appear in this view's calls.
  std::unique_ptr<WebViewPort> createRelatedView() override {
    calls.push_back("createRelatedView");
    return std::make_unique<FakeWebView>();
  }

  // Compares whole entries, so "Find x" does not match a logged "Find x case".
  bool contains(const std::string& call) const {
    for (const auto& c : calls)
      if (c == call) return true;
    return false;
  }

  // Entries are kept in call order, and nothing in this class clears them.
  std::vector<std::string> calls;
  std::string location;
  std::string title;
  bool busy = false;
  bool canGoBack = false;
  bool canGoForward = false;
  bool execSucceeds = true;
  bool navigateSetsLocation = false;
  double zoomLevel = 1.0;
  bool zoomTextOnly = false;
  std::string error;

 private:
  Gtk::DrawingArea area_;
};

}  // namespace vindel::testing
